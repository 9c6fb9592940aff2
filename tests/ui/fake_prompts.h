// Answers the editor's dialogs in tests and remembers what it was asked.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/user_prompts.h"

namespace tessaril::testing {

class FakePrompts : public ui::UserPrompts {
public:
    QString pickStateFile(QWidget*, const QString& current) override {
        offeredFiles << current;
        return nextPick;
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    bool confirm(QWidget*, const QString& text, const QString&) override {
        questions << text;
        return confirmAnswer;
    }

    QString nextPick;  // what the open-file dialog returns; empty = Cancel
    bool confirmAnswer = false;
    QStringList offeredFiles;  // the starting names the dialog was opened with
    QStringList errors;
    QStringList questions;
};

}  // namespace tessaril::testing
