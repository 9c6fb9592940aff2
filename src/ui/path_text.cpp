/*
 * Converts file names between std::filesystem::path and QString. Names from the system pass
 * through FromNative, which decodes bytes as UTF-8 or takes the wide string on Windows. Names from
 * Qt pass through ToNative. DisplayPath and QtFromPath differ only in separators: native ones for
 * the player to read, forward slashes for Qt.
 */
#include "ui/path_text.h"

#include <QDir>
#include <QFile>
#include <string>
#include <type_traits>

namespace tessaril {
namespace ui {
namespace {

using NativeString = std::filesystem::path::string_type;

// POSIX names are bytes, Windows names UTF-16 units; each branch is only
// compiled where it applies.
template <typename Native = NativeString>
QString FromNative(const Native& native) {
    if constexpr (std::is_same_v<typename Native::value_type, char>) {
        return QString::fromUtf8(native.data(), qsizetype(native.size()));
    } else {
        return QString::fromStdWString(native);
    }
}

template <typename Native = NativeString>
Native ToNative(const QString& text) {
    if constexpr (std::is_same_v<typename Native::value_type, char>) {
        // QFile::encodeName gives the bytes Qt itself would open for this name, so the path names
        // the same file a Qt dialog or drop meant.
        return QFile::encodeName(text).toStdString();
    } else {
        return text.toStdWString();
    }
}

}  // namespace

QString DisplayPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(FromNative(path.native()));
}

QString DisplayName(const std::filesystem::path& path) {
    return FromNative(path.filename().native());
}

std::filesystem::path PathFromQt(const QString& path) {
    return std::filesystem::path(ToNative(path));
}

QString QtFromPath(const std::filesystem::path& path) {
    return QDir::fromNativeSeparators(FromNative(path.native()));
}

}  // namespace ui
}  // namespace tessaril
