// The About window: title, credits and two usage notes, white on black.
// Created for each showing and destroyed when closed.
#pragma once

#include <QDialog>

namespace tessaril {
namespace ui {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);

    // Sixteen lines, each ending with carriage return and line feed.
    static QString aboutText();
};

}  // namespace ui
}  // namespace tessaril
