// The character panel's fields as a screen reader meets them: each box tells
// its whole value after its name, the class list tells its entry, and
// showing another character tells only the field the player is in.
#pragma once

#include <QComboBox>
#include <QLineEdit>

class QAccessibleEvent;

namespace tessaril {
namespace ui {

// A box of the character panel. Reached by Tab, it selects its text as any
// box does, but only once the focus has been told: a screen reader told of
// the selection first reads the value on its own, then again with the name.
// Left, it drops its selection without a word, as it drops its cursor.
class FieldBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldBox(QWidget* parent);

    // Where the character at offset is drawn, in screen coordinates; an
    // empty rectangle for an offset past the text.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Selects the text if a Tab asked for it and nothing came in between.
    void selectAsAsked();

    bool selectAsked_ = false;
};

// The class list of the character panel: a drop-down list whose entry a
// screen reader reads as its text.
class ClassList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// Speaks for every FieldBox and ClassList; calling it again does nothing.
void InstallFieldAccessibility();

// While one lives, screen readers are told of no change of text, selection
// or value in a field inside panel other than the one with the keyboard
// focus. Showing another character changes every field at once: one event
// per field floods a screen reader, which then drops what comes after them,
// the message that says which player is shown among it (Orca prunes the
// events of objects without the focus once more than 50 wait). A field that
// was quiet is read afresh when the player reaches it. Nested ones act as
// the outermost.
class QuietFields {
public:
    explicit QuietFields(const QWidget* panel);
    ~QuietFields();
    QuietFields(const QuietFields&) = delete;
    QuietFields& operator=(const QuietFields&) = delete;

private:
    static void Pass(QAccessibleEvent* event);

    static inline const QWidget* panel_ = nullptr;
    static inline void (*next_)(QAccessibleEvent*) = nullptr;
    static inline int depth_ = 0;
};

}  // namespace ui
}  // namespace tessaril
