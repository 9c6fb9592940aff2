#include "ui/messages.h"

#include <QCoreApplication>
#include <QStringList>

#include "state/state_image.h"
#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("FrmEditor", text);
}

// "…is not a save state this editor can edit: it is a bsnes or higan state."
QString NotEditable(const std::filesystem::path& state, const Failure& failure) {
    QString finding = QString::fromStdString(failure.reason);
    while (finding.endsWith(QLatin1Char('.'))) {
        finding.chop(1);
    }
    return Tr("%1 is not a save state this editor can edit: %2.")
        .arg(DisplayPath(failure.path.empty() ? state : failure.path), finding);
}

QString FileFailure(const std::filesystem::path& state, const Failure& failure,
                    const QString& doing) {
    switch (failure.kind) {
        case Failure::Kind::NotEditable:
            return NotEditable(state, failure);
        case Failure::Kind::File:
            return Tr("The state file %1 could not be %2.\n\n%3")
                .arg(DisplayPath(state), doing, FailedStep(failure));
        case Failure::Kind::Game:
        case Failure::Kind::Other:
            break;
    }
    return Tr("The state file %1 could not be %2.\n\n%3")
        .arg(DisplayPath(state), doing, QString::fromStdString(failure.reason));
}

}  // namespace

QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    return FileFailure(state, failure, Tr("loaded"));
}

QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    if (failure.kind != Failure::Kind::Game) {
        return FileFailure(state, failure, Tr("saved"));
    }
    const QString reason = QString::fromStdString(failure.reason);
    switch (failure.written) {
        case Failure::Written::Nothing:
            return Tr("Your edits could not be written into the game.\n\n%1").arg(reason);
        case Failure::Written::Everything:
            return Tr("Your edits are written into the game, but then something went "
                      "wrong.\n\n%1")
                .arg(reason);
        case Failure::Written::Unknown:
            break;
    }
    return Tr("Your edits were sent to the game, but whether it kept them is not known. They "
              "stay unsaved here: save again to be sure.\n\n%1")
        .arg(reason);
}

QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure) {
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(version, failure);
    }
    const QString why = failure.kind == Failure::Kind::File
                            ? FailedStep(failure)
                            : QString::fromStdString(failure.reason);
    return Tr("%1 could not be made the state %2.\n\n%3")
        .arg(DisplayPath(version), DisplayPath(state), why);
}

QString FailedStep(const Failure& failure) {
    const QString path = DisplayPath(failure.path);
    const QString reason = QString::fromStdString(failure.reason);
    if (failure.kind != Failure::Kind::File) {
        return reason;
    }
    if (failure.action == "create") {
        // Only a folder is named for a file that could not be made in it.
        return Tr("Could not create a new file in %1: %2").arg(path, reason);
    }
    const QString action = failure.action == "status" ? QStringLiteral("look at")
                                                      : QString::fromStdString(failure.action);
    return Tr("Could not %1 %2: %3").arg(action, path, reason);
}

QString ChangedOnDiskQuestion(const std::filesystem::path& state) {
    return Tr("The file %1 has changed on disk since it was loaded. "
              "Save your edits into it anyway?")
        .arg(DisplayName(state));
}

QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure) {
    return Tr("The backup %1 could not be written.\n\n%2\n\nSave without a backup?")
        .arg(DisplayPath(backup), FailedStep(failure));
}

QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses) {
    QStringList names;
    for (const std::uint32_t address : addresses) {
        const QString name = QString::fromStdString(FieldNameAt(address));
        if (!names.contains(name)) {
            names << name;
        }
    }
    return Tr("The game has changed %1 since the editor read it, and your edits change it too. "
              "Write your edits over the game's values?")
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace tessaril::ui
