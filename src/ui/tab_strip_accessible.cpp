/*
 * Gives assistive technology its own view of every QTabBar once the factory is installed.
 * TabStripAccessible stands in for the bar. Its child() builds one TabAccessible per tab index on
 * first request, registers it with QAccessible and caches the id, and the destructor deletes those
 * interfaces. Each tab reads its name, tooltip, rectangle and state from the bar by index whenever
 * it is asked, so nothing has to be refreshed when tabs change. The strip also announces a
 * description change whenever the current tab changes.
 */
#include "ui/tab_strip_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace tessaril {
namespace ui {
namespace {

QString WithoutAccessKey(QString text) {
    // "&&" stands for a literal ampersand; a single one marks the access key.
    text.replace(QLatin1String("&&"), QString(QChar(0xFFFF)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xFFFF), QLatin1Char('&'));
    return text;
}

// One tab; it has no QObject of its own.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // bar_ is a QPointer, so a destroyed bar reads as null. An index past the current count, left
    // over after tabs were removed, also makes the tab invalid.
    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return WithoutAccessKey(bar_->tabText(index_));
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = bar_->tabRect(index_);
        // tabRect is in the bar's own coordinates, and an accessible rectangle is in screen
        // coordinates.
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Only the selected tab can be reported as focused, and only while the bar itself has
        // keyboard focus. Selection is reported on its own, whether or not the bar has focus.
        const bool selected = index_ == bar_->currentIndex();
        s.selectable = true;
        s.selected = selected;
        s.focusable = bar_->focusPolicy() != Qt::NoFocus;
        s.focused = selected && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered. Its single press action makes the tab current, as
        // a click would.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return index_; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {
        // The description names the selected tab; say when it changes.
        QObject::connect(bar, &QTabBar::currentChanged, bar, [bar] {
            QAccessibleEvent changed(bar, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        });
    }

    // On reaching the strip a screen reader says its name and description:
    // the description tells which tab is selected ("Player #1"), unless the
    // strip has one of its own.
    QString text(QAccessible::Text t) const override {
        // A description set on the bar itself wins. Otherwise the selected tab's text, without
        // access-key ampersands, is the description. With no tab selected (index -1) it is empty.
        if (t == QAccessible::Description && bar()->accessibleDescription().isEmpty()) {
            const int selected = bar()->currentIndex();
            return selected < 0 ? QString() : WithoutAccessKey(bar()->tabText(selected));
        }
        return QAccessibleWidget::text(t);
    }

    ~TabStripAccessible() override {
        // Every cached tab interface was registered with QAccessible, so each one is deleted
        // through its id when the strip goes.
        for (const QAccessible::Id id : std::as_const(tabs_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        // One interface per index, made on first request, so repeated queries for a tab return the
        // same object.
        if (const auto found = tabs_.constFind(index); found != tabs_.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* tab = new TabAccessible(bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->role() == QAccessible::PageTab && child->parent() == this) {
            // Only this strip's tabs have role PageTab and this strip as parent, and every one of
            // them is a TabAccessible, which is what the cast relies on.
            return static_cast<const TabAccessible*>(child)->index();
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y arrive in screen coordinates, and tabAt returns -1 when the point is on no tab.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    // mutable because the const child() fills this cache.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* TabStripFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QTabBar")) {
        if (auto* bar = qobject_cast<QTabBar*>(object)) {
            return new TabStripAccessible(bar);
        }
    }
    // A null result leaves every other class to Qt's own accessibility.
    return nullptr;
}

}  // namespace

void InstallTabStripAccessibility() {
    // The function-local static runs its initializer once, so the factory is installed a single
    // time however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&TabStripFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
}  // namespace tessaril
