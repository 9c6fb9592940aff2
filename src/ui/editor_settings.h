// What the editor remembers between runs: the folder of the last state
// opened or saved, and the last RetroArch port asked for.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <filesystem>

namespace tessaril {
namespace ui {

// Where the editor keeps what it remembers, whatever the application
// object is named.
QSettings EditorSettings();

// The folder of the state last opened or saved; empty before the first.
QString LastFolder();
// Remembers the folder of file (written only when it changes: each write
// rewrites the settings file).
void RememberFolder(const std::filesystem::path& file);

// The port asked for last, or fallback when none (or none valid) was.
int RememberedPort(int fallback);
void RememberPort(int port);

}  // namespace ui
}  // namespace tessaril
