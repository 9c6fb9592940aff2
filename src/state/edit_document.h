// The player's edits: the working copy of the three regions, the party's
// money as a number, and which fields the player edited. Every value the
// player types goes in through one call that applies the field's rule and
// says what the box shows and what a screen reader is told; the window only
// shows what the document says. A save takes a snapshot of the edits and,
// once it has written them, hands it back: fields edited meanwhile stay
// edited for the next save. What counts as unsaved follows from what the
// state (the file or the game) is known to hold, not from the history.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/field_rules.h"
#include "state/open_state.h"
#include "state/state_image.h"

namespace tessaril {

// What a box shows after its rule ran, and whether the rule brought the
// typed value into the field's range: a screen reader is told that, since
// the box changed under the player's hands; the front end words it.
struct FieldText {
    enum class Corrected {
        No,       // the box shows what was typed
        ToMost,   // brought down to the field's maximum
        ToLeast,  // brought up to its minimum
    };
    std::string text;
    Corrected corrected = Corrected::No;
    friend bool operator==(const FieldText&, const FieldText&) = default;
};

// One box of a character being shown: its rule and its text ("" for the class
// list with no entry selected, else the entry's text).
struct ShownField {
    const FieldRule* rule = nullptr;
    std::string text;
};

// A step undone or done again: the field it changed (slot 0..2; any for the
// money), and what its box shows now (a name: Latin-1, one byte per
// character). The window words it ("Player #2 Level back to 12").
struct ChangedBack {
    std::size_t slot = 0;
    const FieldRule* rule = nullptr;
    std::string text;
    bool undone = true;  // false: done again
};

// Whether anything is unsaved, and whether there is a step to undo or redo:
// what a front end shows in its title and its Edit menu.
struct DocumentStatus {
    bool unsaved = false;
    bool canUndo = false;
    bool canRedo = false;
    friend bool operator==(const DocumentStatus&, const DocumentStatus&) = default;
};

// What the box of rule shows for the character of slot in image, as
// showing it sets it (the money: its decimal number).
std::string ShownValue(const StateImage& image, std::size_t slot, const FieldRule& rule);

class EditDocument {
public:
    // Counts the player's edits of one field: a save clears the mark of a
    // field only when nobody edited it again while the save ran.
    using Generations = std::vector<std::uint64_t>;

    // Which fields' values in the state are not known: being written by a
    // save under way, or sent by one whose outcome is not known.
    using Unknown = std::vector<bool>;

    struct Snapshot {
        Edits edits;
        Generations generations;
        Unknown unknownBefore;  // as it was before this save started
    };

    // Told what changed, as it changes: the front end shows it from here
    // rather than asking after each call.
    class Observer {
    public:
        virtual ~Observer() = default;
        // The party was replaced (a state read or restored): every box shows anew.
        virtual void Replaced() {}
        // A field's value changed other than by the player typing into its
        // box (an undo or redo, a save that settled the money): the box of
        // rule for slot shows text now.
        virtual void FieldChanged(std::size_t /*slot*/, const FieldRule& /*rule*/,
                                  const std::string& /*text*/) {}
        // The status changed.
        virtual void StatusChanged(const DocumentStatus& /*status*/) {}
    };

    EditDocument() { Reset({}); }

    // The one observer told of every change from now on (none: nullptr).
    void SetObserver(Observer* observer) { observer_ = observer; }
    DocumentStatus status() const { return {unsaved(), canUndo(), canRedo()}; }

    // A state newly read: its regions become the working copy, nothing is
    // edited, and the money is brought into its range as its box would.
    void Reset(const StateImage& image);

    // The fields of the character in slot (0..2), in showing order, the
    // money's box left out. Showing runs each box's rule on the shown text,
    // so a value out of range is brought into range in the working copy as
    // well; that is no edit of the player's.
    std::vector<ShownField> Show(std::size_t slot);

    // The player typed text into the box of rule (not the class list), with
    // the character of slot shown: the rule clamps it, cuts it at a zero
    // character, stores it, and marks the field edited. Names are Latin-1,
    // one byte per character; every other box holds a number's text.
    FieldText Type(std::size_t slot, const FieldRule& rule, std::string_view text);
    // The player chose the class entry (0..5) for the character of slot.
    void ChooseClass(std::size_t slot, int entry);

    // The history of the player's changes, across every player and box:
    // consecutive keystrokes in one box are one step (until EndStep), a
    // class chosen is one. Undo and Redo change the field back or again,
    // mark it edited, and say which it was; nothing when there is no step.
    // A field back at the value the state is known to hold is not unsaved.
    std::optional<ChangedBack> Undo();
    std::optional<ChangedBack> Redo();
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < history_.size(); }
    // The keystrokes that follow start a step of their own (the player left
    // the box, or another player is shown).
    void EndStep() { typing_ = false; }

    // What the money's box shows since the last Reset or Type.
    const std::string& moneyText() const { return moneyText_; }

    // The regions as the player has them; the money's bytes are the money as
    // read or last saved (the money itself is money()).
    const StateImage& image() const { return image_; }
    std::uint32_t money() const { return money_; }
    const EditedFields& edited() const { return edited_; }
    // Whether a field the player edited holds what the state is not known to
    // hold: another value than the one read or last saved, or any value while
    // a save writes it or after one whose outcome is not known.
    bool unsaved() const;

    // The edits as they are now, for a save (what is typed next is a step
    // of its own). Until the save's outcome is known, what the state holds
    // is not.
    Snapshot TakeSnapshot();
    // The save of snapshot wrote it, and the state now holds held (what was
    // written, or what the game read back): the fields it wrote are no longer
    // edited, unless the player edited them again since it was taken; the
    // money, when untouched since, is what was saved (its box shows "12" for
    // a saved "12.5").
    void Saved(const Snapshot& snapshot, const StateImage& held);
    // The save of snapshot did not write it: nothing reached the state, or
    // what did is not known.
    void NotSaved(const Snapshot& snapshot, Failure::Written written);

private:
    // One counter per name, per record field and for the money.
    static constexpr std::size_t kPerSlot = kRecordLayout.size() + 1;
    static constexpr std::size_t kKeys = kSlotCount * kPerSlot + 1;
    static constexpr std::size_t NameKey(std::size_t slot) { return slot * kPerSlot; }
    static constexpr std::size_t FieldKey(std::size_t slot, Field field) {
        return slot * kPerSlot + 1 + static_cast<std::size_t>(field);
    }
    static constexpr std::size_t kMoneyKey = kSlotCount * kPerSlot;

    // Everything a rule stores for one field: the name, up to two numbers
    // (a value and its copy, or the experience's two words), the money.
    struct Stored {
        NameField name{};
        std::array<std::int32_t, 2> values{};
        std::uint32_t money = 0;
        std::string moneyText;
        friend bool operator==(const Stored&, const Stored&) = default;
    };
    struct Step {
        std::size_t slot;
        const FieldRule* rule;
        Stored before;
        Stored after;
    };
    // A long session's history is kept to this many steps, the oldest dropped.
    static constexpr std::size_t kHistoryLimit = 1000;

    // Runs rule on text for slot: stores what it means and returns the text
    // the box shows after it.
    std::string Apply(std::size_t slot, const FieldRule& rule, std::string_view text);
    void Mark(std::size_t slot, const FieldRule& rule);
    Stored Capture(std::size_t slot, const FieldRule& rule) const;
    void Restore(std::size_t slot, const FieldRule& rule, const Stored& stored);
    // What the box of rule shows for slot, as showing the character sets it.
    std::string ShownText(std::size_t slot, const FieldRule& rule) const;
    // Records a change of the field, from before to what it holds now.
    void Record(std::size_t slot, const FieldRule& rule, const Stored& before);
    ChangedBack Revisit(const Step& step, const Stored& to, bool back);
    // Tells the observer the status when it is not what it was last told.
    void StatusMayHaveChanged();

    StateImage image_;
    std::uint32_t money_ = 0;
    std::string moneyText_;
    EditedFields edited_;
    Generations generations_ = Generations(kKeys, 0);
    // What the state is known to hold, field by field, unless unknown_ says
    // it is not known.
    StateImage known_;
    Unknown unknown_ = Unknown(kKeys, false);
    std::deque<Step> history_;  // the oldest dropped at the front, in constant time
    std::size_t position_ = 0;  // steps applied
    bool typing_ = false;       // the last step takes the next keystroke in its box
    Observer* observer_ = nullptr;
    DocumentStatus told_;
};

}  // namespace tessaril
