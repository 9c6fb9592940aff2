#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace tessaril::ui {
namespace {

// The notification as assistive technology sees it. A screen reader reads a
// notification that appears (Orca: one in a status bar, without saying
// "notification" first); a label whose text changes is not read.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->told();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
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
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Outside the bar's layout and of no size: it is heard, not seen.
    setFixedSize(0, 0);
    window()->installEventFilter(this);
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    message_ = message;
    if (window()->isActiveWindow()) {
        tell();
    } else {
        pending_ = true;
    }
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && pending_) {
        // After the activation has run its course, so that the window and
        // its focus are told first and do not cut the message short.
        QTimer::singleShot(0, this, [this] {
            if (pending_) {
                tell();
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::tell() {
    pending_ = false;
    told_ = message_;
    // The new name first: a screen reader may still hold the old one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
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

}  // namespace tessaril::ui
