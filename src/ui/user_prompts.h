// Everything the editor asks of the person in front of it goes through here,
// so that tests can answer dialogs without a modal loop.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QWidget;

namespace tessaril {
namespace ui {

// How File > Load's dialog opens.
struct OpenDialogRequest {
    QString start;               // a file to offer (its folder, its name filled in) or a folder
    QStringList sidebarFolders;  // the emulators' state folders that exist
};

// The open dialog's filters, the default first.
QStringList StateFileFilters();

struct VersionsRequest;

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // The state file to open; empty when cancelled.
    virtual QString pickStateFile(QWidget* parent, const OpenDialogRequest& request);
    // The name to save the state as (File > Save As…), offered first as
    // start (a file: its folder, its name filled in); empty when cancelled.
    // Picking a file that exists is confirmed in the dialog.
    virtual QString pickSaveFile(QWidget* parent, const QString& start);
    // Message texts are plain text: a file name is shown as it is, whatever
    // markup it holds.
    virtual void showError(QWidget* parent, const QString& text);
    // An error with a way out: true when the player chose actionText
    // ("Save As…") rather than closing it.
    virtual bool offer(QWidget* parent, const QString& text, const QString& actionText);
    // A yes/no question whose safe answer (No) is the default.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& yesText);
    // RetroArch's network command port, starting at current; 0 when cancelled.
    virtual int askRetroArchPort(QWidget* parent, int current);
    // The version to restore, from the Versions window; nothing when closed.
    virtual std::optional<std::filesystem::path> pickVersion(QWidget* parent,
                                                             const VersionsRequest& request);
};

}  // namespace ui
}  // namespace tessaril
