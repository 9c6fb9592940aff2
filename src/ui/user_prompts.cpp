/*
 * Implements UserPrompts with real Qt dialogs: file dialogs, message boxes, a port input and the
 * Versions window. Each runs modally through exec() and comes back as a plain result, with an
 * empty string, false, 0 or no value when cancelled. Every method is virtual, so a test double can
 * override them and answer without any window. Both file dialogs use StateFileFilters, whose
 * "Description (patterns)" form the Save As dialog parses back to choose a filter.
 */
#include "ui/user_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "ui/frm_versions.h"

namespace tessaril {
namespace ui {

QStringList StateFileFilters() {
    // Only the description is the player's language; the pattern is what
    // the dialog matches.
    return {QObject::tr("Zsnes States") + QStringLiteral(" (*.zs*)"),
            QObject::tr("Snes9x States") + QStringLiteral(" (*.0?? *.frz *.oops)"),
            QObject::tr("RetroArch States") + QStringLiteral(" (*.state *.state?)"),
            QObject::tr("All Files") + QStringLiteral(" (*)")};
}

QString UserPrompts::pickStateFile(QWidget* parent, const OpenDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OSdlg"));
    // The platforms' own dialogs (GTK, the portal, Windows) ignore sidebar
    // places, and the emulators' folders are the point of the sidebar here.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(StateFileFilters());
    // The Zsnes filter comes first in the list, so it is the one selected when the dialog opens.
    dialog.selectNameFilter(StateFileFilters().constFirst());

    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& folder : request.sidebarFolders) {
        const QUrl url = QUrl::fromLocalFile(folder);
        // A place already in the sidebar, such as one Qt lists by default, is not added a second
        // time.
        if (!places.contains(url)) {
            places << url;
        }
    }
    dialog.setSidebarUrls(places);

    const QFileInfo start(request.start);
    // A start that is not a directory, including a file that does not exist, is treated as a file:
    // its folder is opened and its name filled in. An empty start goes to setDirectory as it is.
    if (!request.start.isEmpty() && !start.isDir()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else {
        dialog.setDirectory(request.start);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // value(0) gives an empty string if nothing is selected, which matches the cancelled result.
    return dialog.selectedFiles().value(0);
}

QString UserPrompts::pickSaveFile(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveAsDlg"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QObject::tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(StateFileFilters());
    // The filter of the kind the state is, so that its name shows among its kin.
    const QFileInfo file(start);
    const auto kin = [&] {
        for (const QString& filter : StateFileFilters()) {
            const QString patterns = filter.section(QLatin1Char('('), 1).chopped(1);
            for (const QString& pattern : patterns.split(QLatin1Char(' '))) {
                if (QDir::match(pattern, file.fileName())) {
                    return filter;
                }
            }
        }
        return StateFileFilters().constLast();
    };
    dialog.selectNameFilter(kin());
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

namespace {

// A message whose one way on is yesText, the safe button (other) the
// default; true when the player took the way on.
bool AskWithWayOn(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                  const QString& yesText, QMessageBox::StandardButton other) {
    QMessageBox box(icon, QObject::tr("Tessaril Editor"), QString(), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* yes = box.addButton(yesText, QMessageBox::AcceptRole);
    // The other button is the default, so Enter does not take the way on. Closing the box by
    // Escape or its title bar leaves clickedButton different from yes, which gives false.
    box.setDefaultButton(box.addButton(other));
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

bool UserPrompts::offer(QWidget* parent, const QString& text, const QString& actionText) {
    return AskWithWayOn(parent, QMessageBox::Warning, text, actionText, QMessageBox::Close);
}

void UserPrompts::showError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Tessaril Editor"), QString(),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

bool UserPrompts::confirm(QWidget* parent, const QString& text, const QString& yesText) {
    return AskWithWayOn(parent, QMessageBox::Question, text, yesText, QMessageBox::Cancel);
}

int UserPrompts::askRetroArchPort(QWidget* parent, int current) {
    bool ok = false;
    const int port = QInputDialog::getInt(
        parent, QObject::tr("Connect to RetroArch"),
        QObject::tr("RetroArch's network command port (Settings > Network > Network Commands):"),
        current, 1, 65535, 1, &ok);
    // The range 1 to 65535 leaves 0 free to mean cancelled.
    return ok ? port : 0;
}

std::optional<std::filesystem::path> UserPrompts::pickVersion(QWidget* parent,
                                                              const VersionsRequest& request) {
    FrmVersions versions(request, parent);
    // The result of exec() is not used. chosen() alone tells whether a version was picked.
    versions.exec();
    return versions.chosen();
}

}  // namespace ui
}  // namespace tessaril
