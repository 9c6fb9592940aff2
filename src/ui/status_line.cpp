#include "ui/status_line.h"

#include <QAccessible>
#include <QLocale>
#include <QTextLayout>
#include <QTime>
#include <QTimer>

#include "ui/path_text.h"

namespace tessaril {
namespace ui {
namespace {

// The time in the player's own form, to the second (two saves in a minute
// must read differently), without the zone name.
QString LocalTimeText(const QTime& time) {
    const QLocale locale;  // the language's, in the system's region when it speaks it
    QStringList parts = locale.timeFormat(QLocale::LongFormat).split(QLatin1Char(' '));
    parts.removeIf([](const QString& part) { return part.startsWith(QLatin1Char('t')); });
    return locale.toString(time, parts.join(QLatin1Char(' ')));
}

// Where the state's name goes in a sentence: a character of Unicode's
// private use, which no translation holds, so that the sentence is
// translated whole and the name still shown whole.
const QString kNameMark(QChar(0xE000));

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
        setLine({tr("%1 \u2014 written into the game at %2").arg(kind_, time)}, {});
        setToolTip({});
    } else {
        QString line = tr("Saved %1 at %2").arg(kNameMark, time);
        const QString bak = QStringLiteral(".bak");
        for (const std::filesystem::path& backup : backups) {
            // A copy is the state's own name with ".bak" or ".bak2"... added.
            const QString added = DisplayName(backup).mid(DisplayName(file_).size());
            line += (added == bak ? tr("; the original is kept as %1")
                                  : tr("; the version it replaced is kept as %1"))
                        .arg(kNameMark + added);
        }
        setLine(line.split(kNameMark), DisplayName(file_));
        setToolTip(DisplayPath(file_));
    }
    savedTimer_->start();
}

void StatusLine::showRestored(const std::filesystem::path& version,
                              const std::vector<std::filesystem::path>& backups) {
    QString line = tr("Restored %1 as %2 at %3")
                       .arg(DisplayName(version), kNameMark, LocalTimeText(QTime::currentTime()));
    for (const std::filesystem::path& backup : backups) {
        line += tr("; the version it replaced is kept as %1")
                    .arg(kNameMark + DisplayName(backup).mid(DisplayName(file_).size()));
    }
    setLine(line.split(kNameMark), DisplayName(file_));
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

}  // namespace ui
}  // namespace tessaril
