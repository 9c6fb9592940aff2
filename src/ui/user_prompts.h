// Everything the editor asks of the person in front of it goes through here,
// so that tests can answer dialogs without a modal loop.
#pragma once

#include <QString>

class QWidget;

namespace tessaril::ui {

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // The state file to open, starting at current; empty when cancelled.
    virtual QString pickStateFile(QWidget* parent, const QString& current);
    virtual void showError(QWidget* parent, const QString& text);
    // A yes/no question whose safe answer (No) is the default.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& yesText);
    // RetroArch's network command port, starting at current; 0 when cancelled.
    virtual int askRetroArchPort(QWidget* parent, int current);
};

}  // namespace tessaril::ui
