#include "ui/editor_settings.h"

#include "ui/path_text.h"

namespace tessaril {
namespace ui {
namespace {

constexpr auto kLastFolderKey = "openDialog/lastFolder";
constexpr auto kPortKey = "retroarch/port";

}  // namespace

QSettings EditorSettings() {
    const QString organisation = QStringLiteral("Tessaril");
    const QString application = QStringLiteral("Tessaril Editor");
#ifdef _WIN32
    // A file in %APPDATA%, not the registry: the program is one unzipped file
    // that leaves nothing behind that a player cannot see and delete.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application);
#else
    return QSettings(organisation, application);
#endif
}

QString LastFolder() {
    return EditorSettings().value(QLatin1String(kLastFolderKey)).toString();
}

void RememberFolder(const std::filesystem::path& file) {
    const QString folder = QtFromPath(file.parent_path());
    QSettings settings = EditorSettings();
    if (settings.value(QLatin1String(kLastFolderKey)).toString() != folder) {
        settings.setValue(QLatin1String(kLastFolderKey), folder);
    }
}

int RememberedPort(int fallback) {
    const int remembered = EditorSettings().value(QLatin1String(kPortKey), fallback).toInt();
    return remembered > 0 && remembered <= 65535 ? remembered : fallback;
}

void RememberPort(int port) {
    QSettings settings = EditorSettings();
    if (settings.value(QLatin1String(kPortKey)).toInt() != port) {
        settings.setValue(QLatin1String(kPortKey), port);
    }
}

}  // namespace ui
}  // namespace tessaril
