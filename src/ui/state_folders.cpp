/*
 * Turns the emulator folder table into real folders and picks where the open dialog starts.
 * CurrentFolderBases reads home, XDG_CONFIG_HOME and APPDATA from the environment.
 * EmulatorStateFolders joins each row of the chosen platform to its base. ExistingFolders and
 * StartFolder then filter those with an existence test the caller passes in, so tests can supply
 * made-up bases and a made-up check.
 */
#include "ui/state_folders.h"

#include <QDir>
#include <QSysInfo>

namespace tessaril {
namespace ui {

Platform CurrentPlatform() {
    return QSysInfo::kernelType() == QLatin1String("winnt") ? Platform::Windows : Platform::Linux;
}

FolderBases CurrentFolderBases() {
    FolderBases bases;
    bases.home = QDir::homePath();
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rule: a relative value is to be ignored.
    bases.configHome = QDir::isAbsolutePath(xdg) ? xdg : bases.home + QStringLiteral("/.config");
    // An unset APPDATA reads as an empty string, which makes EmulatorStateFolders skip every
    // AppData row.
    bases.appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    bases.root = QDir::rootPath();
    return bases;
}

QStringList EmulatorStateFolders(std::span<const EmulatorFolder> table, Platform platform,
                                 const FolderBases& bases) {
    QStringList folders;
    for (const EmulatorFolder& row : table) {
        if (row.platform != platform) {
            continue;
        }
        QString base;
        switch (row.base) {
            case FolderBase::Home:
                base = bases.home;
                break;
            case FolderBase::ConfigHome:
                base = bases.configHome;
                break;
            case FolderBase::AppData:
                base = bases.appData;
                break;
            case FolderBase::Root:
                base = bases.root;
                break;
        }
        // A base that is empty on this machine drops the row instead of producing a path relative
        // to the root.
        if (base.isEmpty()) {
            continue;
        }
        // cleanPath folds doubled or trailing separators: configHome "/home/p/.config" and
        // "retroarch/states" give "/home/p/.config/retroarch/states". Two rows that land on the
        // same folder keep only the first, in table order.
        const QString folder =
            QDir::cleanPath(base + QLatin1Char('/') + QString::fromLatin1(row.relative));
        if (!folders.contains(folder)) {
            folders << folder;
        }
    }
    return folders;
}

QStringList ExistingFolders(const QStringList& candidates, const FolderExists& exists) {
    QStringList found;
    for (const QString& folder : candidates) {
        if (exists(folder)) {
            found << folder;
        }
    }
    return found;
}

QString StartFolder(const QString& remembered, const QStringList& candidates, const QString& home,
                    const FolderExists& exists) {
    if (!remembered.isEmpty() && exists(remembered)) {
        return remembered;
    }
    for (const QString& folder : candidates) {
        if (exists(folder)) {
            return folder;
        }
    }
    return home;
}

}  // namespace ui
}  // namespace tessaril
