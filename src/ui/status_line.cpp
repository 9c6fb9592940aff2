#include "ui/status_line.h"

#include <QAccessible>
#include <QLocale>
#include <QTextLayout>
#include <QTime>
#include <QTimer>

#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

// The time in the player's own form, to the second (two saves in a minute
// must read differently), without the zone name.
QString LocalTimeText(const QTime& time) {
    const QLocale locale = QLocale::system();
    QStringList parts = locale.timeFormat(QLocale::LongFormat).split(QLatin1Char(' '));
    parts.removeIf([](const QString& part) { return part.startsWith(QLatin1Char('t')); });
    return locale.toString(time, parts.join(QLatin1Char(' ')));
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // a file name is shown as it is
    // The line never widens the window: it goes on below instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setIndent(4);

    savedTimer_ = new QTimer(this);
    savedTimer_->setObjectName(QStringLiteral("tmrSavedMessage"));
    savedTimer_->setSingleShot(true);
    savedTimer_->setInterval(kSavedMessageMs);
    connect(savedTimer_, &QTimer::timeout, this, [this] { showOpen(); });
}

void StatusLine::showState(const QString& kind, const std::filesystem::path& file) {
    kind_ = kind;
    file_ = file;
    showOpen();
}

void StatusLine::showOpen() {
    savedTimer_->stop();
    if (file_.empty()) {
        setLine(kind_.isEmpty() ? QStringList() : QStringList{kind_}, {});
        setToolTip({});
        return;
    }
    setLine({QString(), kind_.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + kind_},
            DisplayName(file_));
    setToolTip(DisplayPath(file_));
}

void StatusLine::showSaved(const std::vector<std::filesystem::path>& backups) {
    const QString time = LocalTimeText(QTime::currentTime());
    if (file_.empty()) {
        setLine({kind_ + tr(" \u2014 written into the game at %1").arg(time)}, {});
        setToolTip({});
    } else {
        QStringList pieces{tr("Saved "), tr(" at %1").arg(time)};
        const QString bak = QStringLiteral(".bak");
        for (const std::filesystem::path& backup : backups) {
            // A copy is the state's own name with ".bak" or ".bak2"... added.
            const QString name = DisplayName(backup);
            const QString added = name.mid(DisplayName(file_).size());
            pieces.last() += added == bak ? tr("; the original is kept as ")
                                          : tr("; the version it replaced is kept as ");
            pieces << added;
        }
        setLine(pieces, DisplayName(file_));
        setToolTip(DisplayPath(file_));
    }
    savedTimer_->start();
}

void StatusLine::showRestored(const std::filesystem::path& version,
                              const std::vector<std::filesystem::path>& backups) {
    QStringList pieces{tr("Restored %1 as ").arg(DisplayName(version)),
                       tr(" at %1").arg(LocalTimeText(QTime::currentTime()))};
    for (const std::filesystem::path& backup : backups) {
        pieces.last() += tr("; the version it replaced is kept as ");
        pieces << DisplayName(backup).mid(DisplayName(file_).size());
    }
    setLine(pieces, DisplayName(file_));
    setToolTip(DisplayPath(file_));
    savedTimer_->start();
}

void StatusLine::showNote(const QString& note) {
    setLine({note}, {});
    savedTimer_->start();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void StatusLine::setLine(const QStringList& pieces, const QString& name) {
    pieces_ = pieces;
    name_ = name;
    refresh();
}

void StatusLine::refresh() {
    const QString full = pieces_.join(name_);
    // Every word of it readable, the file names whole: a line too long for
    // the window goes on below (breaking inside a long name where it must),
    // and the status bar grows by the lines it needs.
    QStringList lines;
    const int room = contentsRect().width() - indent() - 2 * margin();
    if (room > 0 && fontMetrics().horizontalAdvance(full) > room) {
        QTextLayout layout(full, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            lines << full.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    } else {
        lines << full;
    }
    const QString shown = lines.join(QLatin1Char('\n'));
    if (text() != shown) {
        setText(shown);
    }
    if (accessibleName() != full) {
        setAccessibleName(full);
        // Said outright: not every Qt version reports a new name by itself.
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace tessaril::ui
