#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace tessaril {
namespace ui {

// One notification: the message it appeared with.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(0, 0);
    }

    QString message;
};

namespace {

// Orca skips a notification's appearing as a repeat when a newer appearing of
// the same notification already waits in its queue (under load, at quick
// player switches), and reads a notification's text only when it gets to it.
// So each message takes the next of these notifications and keeps it while
// the others are taken: every waiting message is an object of its own, with
// its own text. With this many switches waiting, Orca is in a flood and drops
// such events anyway.
constexpr qsizetype kNotices = 8;

// The notification as assistive technology sees it. A screen reader reads a
// notification that appears (Orca: one in a status bar, without saying
// "notification" first); a label whose text changes is not read.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Notice*>(widget())->message;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Notice::staticMetaObject.className())) {
        return new NoticeAccessible(static_cast<Notice*>(object));
    }
    return nullptr;
}

// What a field holds, as the player sees it.
QString ValueOf(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
        return edit->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(field)) {
        return list->currentText();
    }
    return {};
}

}  // namespace

Announcer::Announcer(QStatusBar* bar) : QWidget(bar) {
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Outside the bar's layout and of no size: it is heard, not seen.
    setFixedSize(0, 0);
    for (qsizetype i = 0; i < kNotices; ++i) {
        notices_.append(new Notice(this));
    }
    window()->installEventFilter(this);
    lastFocus_ = QGuiApplication::focusWindow();
    hadFocus_ = lastFocus_ != nullptr;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (now != nullptr) {
            lastFocus_ = now;
            hadFocus_ = true;
        }
    });
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    if (window()->isActiveWindow() && waiting_.isEmpty()) {
        tell(message);
        return;
    }
    waiting_.append(message);
    // A window manager may give the focus back to no window when a dialog
    // closes (Openbox, when a question and the dialog that asked it close
    // together): then the window asks for it, or the messages wait for good.
    if (focusLeftWithAWindow()) {
        window()->activateWindow();
    }
}

bool Announcer::focusLeftWithAWindow() const {
    const QWindow* focus = QGuiApplication::focusWindow();
    const QWindow* last = focus != nullptr ? focus : lastFocus_.data();
    return hadFocus_ && window()->isVisible() && (last == nullptr || !last->isVisible());
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
        // After the activation has run its course, so that the window and
        // its focus are told first and do not cut the messages short.
        QTimer::singleShot(0, this, &Announcer::tellWaiting);
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::tellWaiting() {
    const QStringList waiting = std::exchange(waiting_, {});
    for (const QString& message : waiting) {
        tell(message);
    }
}

void Announcer::tell(const QString& message) {
    told_ = message;
    Notice* notice = notices_[next_];
    next_ = (next_ + 1) % notices_.size();
    notice->message = message;
    // The new name first: a screen reader may still hold the old one.
    QAccessibleEvent named(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString OpenedMessage(const QString& fileName, const QString& kind, const QString& player) {
    const QString opened = kind.isEmpty() ? QObject::tr("Opened %1.").arg(fileName)
                                          : QObject::tr("Opened %1, a %2.").arg(fileName, kind);
    return opened + QLatin1Char(' ') + QObject::tr("Showing %1.").arg(player);
}

QString ConnectedMessage(const QString& game, const QString& player) {
    return game + QStringLiteral(". ") + QObject::tr("Showing %1.").arg(player);
}

QString PlayerShownMessage(const QString& player, const QWidget* panel) {
    const QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<const QTabBar*>(focused) != nullptr) {
        return {};  // the tab strip says its newly selected tab itself
    }
    if (focused == nullptr || !panel->isAncestorOf(focused) ||
        focused->accessibleName().isEmpty()) {
        return player;
    }
    const QString value = ValueOf(focused);
    const QString field = value.isEmpty() ? focused->accessibleName()
                                          : focused->accessibleName() + QLatin1Char(' ') + value;
    return player + QStringLiteral(". ") + field;
}

}  // namespace ui
}  // namespace tessaril

#include "announcer.moc"
