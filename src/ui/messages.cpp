#include "ui/messages.h"

#include <QCoreApplication>

#include "state/state_file.h"
#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

QString Reason(const std::exception& error) {
    if (const auto* fileError = dynamic_cast<const StateFileError*>(&error)) {
        return QString::fromUtf8(fileError->reason());
    }
    return QString::fromStdString(error.what());
}

}  // namespace

QString FileFailure(const std::filesystem::path& state, const std::exception& error,
                    const QString& doing) {
    if (dynamic_cast<const UnsupportedStateError*>(&error) != nullptr) {
        QString finding = Reason(error);
        while (finding.endsWith(QLatin1Char('.'))) {
            finding.chop(1);
        }
        return QCoreApplication::translate("FrmEditor",
                                           "%1 is not a save state this editor can edit: %2.")
            .arg(DisplayPath(state), finding);
    }
    return QCoreApplication::translate("FrmEditor", "The state file %1 could not be %2.\n\n%3")
        .arg(DisplayPath(state), doing, FailedStep(error));
}

QString FailedStep(const std::exception& error) {
    const auto* fileError = dynamic_cast<const StateFileError*>(&error);
    if (fileError == nullptr) {
        return QString::fromStdString(error.what());
    }
    const QString path = DisplayPath(fileError->path());
    if (fileError->action() == "create") {
        // Only a folder is named for a file that could not be made in it.
        return QCoreApplication::translate("FrmEditor", "Could not create a new file in %1: %2")
            .arg(path, Reason(error));
    }
    const QString action = fileError->action() == "status"
                               ? QStringLiteral("look at")
                               : QString::fromStdString(fileError->action());
    return QCoreApplication::translate("FrmEditor", "Could not %1 %2: %3")
        .arg(action, path, Reason(error));
}

}  // namespace tessaril::ui
