// The boxes of one party character and the party's money, laid out as the
// original window lays them out: a label before each, lines between the
// groups. The same panel serves every player's tab. It shows what it is
// given and says which box the player changed; what a box holds is the
// edit document's.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "state/field_rules.h"

class QComboBox;

namespace tessaril {
namespace ui {

class FieldBox;

class CharacterPanel : public QWidget {
    Q_OBJECT
public:
    explicit CharacterPanel(QWidget* parent);

    // The box of a field's control name ("txtStr"), or null (the class list
    // is no box).
    FieldBox* box(std::string_view control) const;
    QComboBox* classList() const { return classList_; }
    // The control of rule: its box, or the class list.
    QWidget* control(const FieldRule& rule) const;
    // The first control in focus order.
    QWidget* firstControl() const;
    const QHash<QString, FieldBox*>& boxes() const { return boxes_; }

    // Sets the control of rule as the document says it is (a name: Latin-1,
    // one byte per character; the class list: an entry's text, or none):
    // no change of the player's.
    void show(const FieldRule& rule, const std::string& text);
    // What the box of rule holds, as the document takes it.
    std::string text(const FieldRule& rule) const;
    // The boxes take input, or not.
    void setReadOnly(bool readOnly);

    // Moves what follows a label longer than its place in English to the
    // right, and widens the panel by the widest row's growth: how much wider
    // it became.
    int fitRowsToText();

signals:
    // The player changed the control of rule.
    void typed(const tessaril::FieldRule& rule);

private:
    QComboBox* classList_ = nullptr;
    QHash<QString, FieldBox*> boxes_;
    // While the panel sets the boxes itself: no change of the player's.
    bool filling_ = false;
};

}  // namespace ui
}  // namespace tessaril
