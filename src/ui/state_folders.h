// Where the open dialog starts and which folders its sidebar offers: the
// folder of the last state opened or saved, else the emulators' own state
// folders, else home.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace tessaril {
namespace ui {

enum class Platform { Linux, Windows };

// What a folder of the table is relative to.
enum class FolderBase {
    Home,        // the player's home folder
    ConfigHome,  // $XDG_CONFIG_HOME, else ~/.config
    AppData,     // %APPDATA%
    Root,        // the system drive on Windows, / elsewhere
};

// Where one emulator keeps its states on one platform.
struct EmulatorFolder {
    const char* emulator;
    Platform platform;
    FolderBase base;
    const char* relative;
};

// One row per emulator and platform (and packaging: a Flatpak keeps its own
// tree). Adding an emulator is adding rows.
inline constexpr EmulatorFolder kEmulatorFolders[] = {
    {"RetroArch", Platform::Linux, FolderBase::ConfigHome, "retroarch/states"},
    {"RetroArch (Flatpak)", Platform::Linux, FolderBase::Home,
     ".var/app/org.libretro.RetroArch/config/retroarch/states"},
    {"Snes9x", Platform::Linux, FolderBase::Home, ".snes9x/snapshots"},
    {"Snes9x (GTK)", Platform::Linux, FolderBase::ConfigHome, "snes9x"},
    {"Snes9x (Flatpak)", Platform::Linux, FolderBase::Home,
     ".var/app/com.snes9x.Snes9x/config/snes9x"},
    {"ZSNES", Platform::Linux, FolderBase::Home, ".zsnes"},
    {"RetroArch", Platform::Windows, FolderBase::AppData, "RetroArch/states"},
    {"RetroArch (installer)", Platform::Windows, FolderBase::Root, "RetroArch-Win64/states"},
};

// The folders the table's bases stand for on this machine; an empty one
// drops its rows.
struct FolderBases {
    QString home;
    QString configHome;
    QString appData;
    QString root;
};

// This machine's platform and bases, from the environment.
Platform CurrentPlatform();
FolderBases CurrentFolderBases();

// The table's folders for platform, in table order, as absolute paths.
QStringList EmulatorStateFolders(std::span<const EmulatorFolder> table, Platform platform,
                                 const FolderBases& bases);

using FolderExists = std::function<bool(const QString&)>;

// The candidates that exist, in order: what the dialog's sidebar lists.
QStringList ExistingFolders(const QStringList& candidates, const FolderExists& exists);

// The folder the open dialog starts in: the remembered one while it exists,
// else the first existing candidate, else home.
QString StartFolder(const QString& remembered, const QStringList& candidates, const QString& home,
                    const FolderExists& exists);

}  // namespace ui
}  // namespace tessaril
