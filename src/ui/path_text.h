// File names travel as the system's own bytes (std::filesystem::path) from
// where they come in (command line, dialog, drop) to the core that opens
// them; only what the player reads is text.
#pragma once

#include <QString>
#include <filesystem>

namespace tessaril {
namespace ui {

// The path as shown in messages: native separators, and every byte that is
// not valid UTF-8 shown as U+FFFD, so a Latin-1 name is still recognisable.
QString DisplayPath(const std::filesystem::path& path);

// The last part of the path, shown the same way.
QString DisplayName(const std::filesystem::path& path);

// The file a Qt dialog or drop names, as the bytes Qt itself would open.
std::filesystem::path PathFromQt(const QString& path);

// A path for a Qt dialog. Qt cannot name every byte sequence, so this is
// only for places where a lossy name does no harm (where a dialog starts).
QString QtFromPath(const std::filesystem::path& path);

}  // namespace ui
}  // namespace tessaril
