// Answers the editor's dialogs in tests and remembers what it was asked.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/user_prompts.h"

namespace tessaril::testing {

class FakePrompts : public ui::UserPrompts {
public:
    QString pickStateFile(QWidget*, const ui::OpenDialogRequest& request) override {
        offeredFiles << request.start;
        sidebars << request.sidebarFolders;
        return nextPick;
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    bool confirm(QWidget*, const QString& text, const QString&) override {
        questions << text;
        return confirmAnswer;
    }

    QString nextPick;  // what the open-file dialog returns; empty = Cancel
    bool confirmAnswer = false;
    QStringList offeredFiles;     // where the dialog started: a file or a folder
    QList<QStringList> sidebars;  // the emulator folders its sidebar listed
    QStringList errors;
    QStringList questions;
};

}  // namespace tessaril::testing
