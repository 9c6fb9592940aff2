#include "ui/field_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <utility>

namespace tessaril {
namespace ui {
namespace {

// Where the character at offset of text is drawn when text starts at the
// left of area, in screen coordinates.
QRect CharacterRect(const QWidget* widget, const QRect& area, const QString& text, int offset) {
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(widget->font());
    const int left = area.left() + metrics.horizontalAdvance(text.left(offset));
    const int top = area.top() + (area.height() - metrics.height() + 1) / 2;
    return {widget->mapToGlobal(QPoint(left, top)),
            QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
}

// What a screen reader reads of a box's text in one piece. Qt's own boxes
// report every offset as a run of its own, ending where it starts; Orca, which
// splits a line into such runs (by language) and reads what they cover, then
// drops the last character of the value, and a value of one character whole.
QString OneRun(int offset, int length, int* startOffset, int* endOffset) {
    if (offset < 0 || offset > length) {
        *startOffset = -1;
        *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = length;
    }
    return {};
}

// A box of the panel as screen readers see it: an editable text whose value
// is its text, read in one piece.
class FieldBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit FieldBoxAccessible(FieldBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            if (!box()->isReadOnly()) {
                box()->setText(text);
            }
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return OneRun(offset, characterCount(), startOffset, endOffset);
    }
    QRect characterRect(int offset) const override { return box()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        box()->setCursorPosition(startIndex);
    }

    // The cursor and the selection, of which a box has one at most.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            box()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            box()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    // Changes made by assistive technology go through the box, and so
    // through the field's rule, as typing does.
    void deleteText(int startOffset, int endOffset) override {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    FieldBox* box() const { return static_cast<FieldBox*>(widget()); }
};

// The class list as screen readers see it: a drop-down list whose entry is
// also its text. Orca reads a drop-down list's value from its text (or from
// a selection, which Qt 6.4 does not offer it); Qt's own list has neither,
// so Orca said "Class: combo box" and no class.
class ClassListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClassListAccessible(ClassList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Its one child is the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    // The entry as a text that cannot be edited or selected.
    QString text(int startOffset, int endOffset) const override {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return OneRun(offset, characterCount(), startOffset, endOffset);
    }
    QRect characterRect(int offset) const override {
        return CharacterRect(list(), entryArea(), list()->currentText(), offset);
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QString entry = list()->currentText();
        for (int offset = 0; offset < entry.size(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}

private:
    ClassList* list() const { return static_cast<ClassList*>(widget()); }

    // Where the style draws the entry.
    QRect entryArea() const {
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        option.frame = list()->hasFrame();
        option.currentText = list()->currentText();
        return list()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, list());
    }
};

QAccessibleInterface* FieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(FieldBox::staticMetaObject.className())) {
        return new FieldBoxAccessible(static_cast<FieldBox*>(object));
    }
    if (className == QLatin1String(ClassList::staticMetaObject.className())) {
        return new ClassListAccessible(static_cast<ClassList*>(object));
    }
    return nullptr;
}

// Whether event tells a field's new text, selection or value.
bool ChangesAField(const QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::ValueChanged:
            return true;
        default:
            return false;
    }
}

}  // namespace

FieldBox::FieldBox(QWidget* parent) : QLineEdit(parent) {}

QRect FieldBox::characterRect(int offset) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                     .marginsRemoved(textMargins());
    // QLineEdit keeps two pixels between its edges and the text, which
    // starts at the left: a field's value is short enough never to scroll.
    area.adjust(2, 0, -2, 0);
    return CharacterRect(this, area, displayText(), offset);
}

void FieldBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason;
    if (!selects || hasSelectedText()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QWidget tells screen readers of the focus after this event: the
    // selection follows it.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    selectAsked_ = true;
    QMetaObject::invokeMethod(this, &FieldBox::selectAsAsked, Qt::QueuedConnection);
}

void FieldBox::focusOutEvent(QFocusEvent* event) {
    // The focus is elsewhere already: the box is one of the quiet ones.
    const QuietFields quiet(parentWidget());
    QLineEdit::focusOutEvent(event);
}

void FieldBox::keyPressEvent(QKeyEvent* event) {
    selectAsAsked();  // a key typed at once replaces the value, as it would have
    QLineEdit::keyPressEvent(event);
}

void FieldBox::inputMethodEvent(QInputMethodEvent* event) {
    selectAsAsked();
    QLineEdit::inputMethodEvent(event);
}

void FieldBox::mousePressEvent(QMouseEvent* event) {
    selectAsked_ = false;  // a click places the cursor
    QLineEdit::mousePressEvent(event);
}

void FieldBox::selectAsAsked() {
    if (!std::exchange(selectAsked_, false) || !hasFocus()) {
        return;
    }
    selectAll();
}

void InstallFieldAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&FieldFactory);
        return true;
    }();
    (void)installed;
}

QuietFields::QuietFields(const QWidget* panel) {
    if (depth_++ == 0) {
        panel_ = panel;
        next_ = QAccessible::installUpdateHandler(&Pass);
    }
}

QuietFields::~QuietFields() {
    if (--depth_ == 0) {
        QAccessible::installUpdateHandler(next_);
        next_ = nullptr;
        panel_ = nullptr;
    }
}

void QuietFields::Pass(QAccessibleEvent* event) {
    if (ChangesAField(event)) {
        const auto* field = qobject_cast<const QWidget*>(event->object());
        if (field != nullptr && panel_->isAncestorOf(field) &&
            field != QApplication::focusWidget()) {
            return;
        }
    }
    if (next_ != nullptr) {
        next_(event);
        return;
    }
    // Qt's own way to the platform's screen readers is the one taken while no
    // handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Pass);
}

}  // namespace ui
}  // namespace tessaril
