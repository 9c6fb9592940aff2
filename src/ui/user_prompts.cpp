#include "ui/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tessaril::ui {

QString UserPrompts::pickStateFile(QWidget* parent, const QString& current) {
    return QFileDialog::getOpenFileName(parent, QString(), current,
                                        QStringLiteral("Zsnes States (*.zs*)"));
}

void UserPrompts::showError(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Tessaril Editor"), text);
}

bool UserPrompts::confirm(QWidget* parent, const QString& text, const QString& yesText) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tessaril Editor"), text,
                    QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(yesText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace tessaril::ui
