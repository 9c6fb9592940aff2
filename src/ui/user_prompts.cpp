#include "ui/user_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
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

int UserPrompts::askRetroArchPort(QWidget* parent, int current) {
    bool ok = false;
    const int port = QInputDialog::getInt(
        parent, QObject::tr("Connect to RetroArch"),
        QObject::tr("RetroArch's network command port (Settings > Network > Network Commands):"),
        current, 1, 65535, 1, &ok);
    return ok ? port : 0;
}

}  // namespace tessaril::ui
