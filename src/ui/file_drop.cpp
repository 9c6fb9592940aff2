/*
 * Decides whether a drag carries a local file to read, and how. AcceptAsReading takes only the
 * first URL and keeps it only if local, then asks for a copy or, failing that, a link; any other
 * drag is ignored, so the window refuses it.
 */
#include "ui/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>

namespace tessaril {
namespace ui {
namespace {

// The local file a drag carries first, or nothing for anything else.
QString FirstLocalFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().isEmpty()) {
        return {};
    }
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Copy wins when both are offered; a move is never chosen, so a move-only drag yields nothing.
std::optional<Qt::DropAction> ReadingAction(Qt::DropActions offered) {
    if (offered.testFlag(Qt::CopyAction)) {
        return Qt::CopyAction;
    }
    if (offered.testFlag(Qt::LinkAction)) {
        return Qt::LinkAction;
    }
    return std::nullopt;
}

}  // namespace

QString AcceptAsReading(QDropEvent* event) {
    const QString path = FirstLocalFile(event->mimeData());
    const auto action = ReadingAction(event->possibleActions());
    if (path.isEmpty() || !action) {
        event->ignore();
        return {};
    }
    // Set before accept, so the source learns it must not delete the file.
    event->setDropAction(*action);
    event->accept();
    return path;
}

}  // namespace ui
}  // namespace tessaril
