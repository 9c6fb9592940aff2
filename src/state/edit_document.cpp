/*
 * Keeps the player's working copy of a state next to a copy of what the state is known to hold, a
 * per-key unknown flag, edit marks, per-key generation counters and an undo history. Typing and
 * class choice each go through the same sequence: Capture the field, change it, Mark it, then
 * Record the step. Undo and redo replay a step's stored before or after value through Revisit. A
 * save must call TakeSnapshot first and then exactly one of Saved or NotSaved. Every path that can
 * change the status ends in StatusMayHaveChanged, so the observer hears of each change once.
 */
#include "state/edit_document.h"

#include <cmath>
#include <optional>

#include "convert/experience.h"
#include "convert/name_text.h"
#include "convert/number_text.h"

namespace tessaril {
namespace {

// A box holds no zero character: text given to it stops before the first.
std::string_view BeforeZero(std::string_view text) {
    // When there is no zero, find returns npos and substr keeps the whole text; "AB\0C" gives
    // "AB".
    return text.substr(0, text.find('\0'));
}

// Text such as "12.5" gives 12, which is how a saved "12.5" comes to show "12".
std::int32_t Whole(std::string_view text) {
    return static_cast<std::int32_t>(RoundHalfEven(LeadingNumber(text)));
}

}  // namespace

// Money is read from the image's bytes here, not from the document's typed money. The final return
// is reached only for a kind outside the enum.
std::string ShownValue(const StateImage& image, std::size_t slot, const FieldRule& rule) {
    const CharRecord& record = image.records[slot];
    switch (rule.kind) {
        case RuleKind::Name: {
            const NameField& field = image.names[slot];
            return std::string(BeforeZero(NameFromState(
                std::string_view(reinterpret_cast<const char*>(field.data()), field.size()))));
        }
        case RuleKind::Experience:
            return DecimalText(ExpFromWords(static_cast<std::int16_t>(record.Get(Field::ExpHigh)),
                                            static_cast<std::int16_t>(record.Get(Field::ExpLow))));
        case RuleKind::Numeric:
            return DecimalText(record.Get(*rule.field));
        case RuleKind::Class: {
            const std::int32_t stored = record.Get(Field::Class);
            return stored >= 0 && static_cast<std::size_t>(stored) < kClassEntries.size()
                       ? std::string(kClassEntries[static_cast<std::size_t>(stored)])
                       : std::string();
        }
        case RuleKind::Money:
            return DecimalText(image.Money());
    }
    return {};
}

// The money read is passed through its box's clamp, so money_ never exceeds txtLuc's maximum,
// while image_ keeps the bytes as read. The observer hears Replaced before any status change.
void EditDocument::Reset(const StateImage& image) {
    image_ = image;
    known_ = image;
    unknown_.assign(kKeys, false);
    edited_ = {};
    generations_.assign(kKeys, 0);
    history_.clear();
    position_ = 0;
    typing_ = false;
    // The returned text is parsed again, so money_ and moneyText_ always describe the same value.
    moneyText_ = ClampTextValue(DecimalText(image_.Money()), RuleOf("txtLuc")->maximum);
    money_ = static_cast<std::uint32_t>(Whole(moneyText_));
    if (observer_ != nullptr) {
        observer_->Replaced();
    }
    StatusMayHaveChanged();
}

void EditDocument::StatusMayHaveChanged() {
    const DocumentStatus now = status();
    if (observer_ != nullptr && now != told_) {
        told_ = now;
        observer_->StatusChanged(now);
    }
}

// A name is stored as typed and returned unclamped. Every other kind is clamped first, and the
// clamped text is both what is stored and what is returned. The class is set only by ChooseClass.
std::string EditDocument::Apply(std::size_t slot, const FieldRule& rule, std::string_view typed) {
    const std::string_view text = BeforeZero(typed);
    if (rule.kind == RuleKind::Name) {
        image_.names[slot] = NameFieldFromText(text);
        return std::string(text);
    }
    std::string shown = ClampTextValue(text, rule.maximum);
    CharRecord& record = image_.records[slot];
    switch (rule.kind) {
        case RuleKind::Experience: {
            // Experience is split into its two stored words, which is how ShownValue reads it
            // back.
            const ExpWords words = ExpToWords(LeadingNumber(shown));
            record.Set(Field::ExpHigh, words.high);
            record.Set(Field::ExpLow, words.low);
            break;
        }
        case RuleKind::Numeric: {
            const std::int32_t whole = Whole(shown);
            // A field with a copy gets the same value in both places.
            record.Set(*rule.field, whole);
            if (rule.copy) {
                record.Set(*rule.copy, whole);
            }
            break;
        }
        case RuleKind::Money:
            // The clamp keeps it within 0..9,999,999, which three bytes hold.
            money_ = static_cast<std::uint32_t>(Whole(shown));
            moneyText_ = shown;
            break;
        case RuleKind::Name:
        case RuleKind::Class:
            break;
    }
    return shown;
}

// Apply changes image_ here but nothing is marked or recorded, so what showing corrects is neither
// unsaved nor undoable.
std::vector<ShownField> EditDocument::Show(std::size_t slot) {
    std::vector<ShownField> shown;
    // Each row is read only when it is shown: the rules of earlier rows may
    // have changed the record already.
    for (const FieldRule& rule : kFieldRules) {
        const CharRecord& record = image_.records[slot];
        std::string text;
        switch (rule.kind) {
            case RuleKind::Name: {
                const NameField& field = image_.names[slot];
                text = BeforeZero(NameFromState(
                    std::string_view(reinterpret_cast<const char*>(field.data()), field.size())));
                if (text.empty()) {
                    // A box that starts empty and is given an empty name does
                    // not change, so its rule does not run: the name's bytes
                    // stay as they are.
                    shown.push_back({&rule, text});
                    continue;
                }
                break;
            }
            case RuleKind::Experience:
                text =
                    DecimalText(ExpFromWords(static_cast<std::int16_t>(record.Get(Field::ExpHigh)),
                                             static_cast<std::int16_t>(record.Get(Field::ExpLow))));
                break;
            case RuleKind::Numeric:
                text = DecimalText(record.Get(*rule.field));
                break;
            case RuleKind::Class: {
                // A byte with no entry selects none and is left as it is.
                const std::int32_t stored = record.Get(Field::Class);
                if (stored >= 0 && static_cast<std::size_t>(stored) < kClassEntries.size()) {
                    text = kClassEntries[static_cast<std::size_t>(stored)];
                }
                shown.push_back({&rule, text});
                continue;
            }
            case RuleKind::Money:
                continue;  // the money belongs to the party, not to a character
        }
        shown.push_back({&rule, Apply(slot, rule, text)});
    }
    return shown;
}

// The class list, and any slot past the last character for a box other than money, are returned
// unchanged with nothing stored.
FieldText EditDocument::Type(std::size_t slot, const FieldRule& rule, std::string_view text) {
    if (rule.kind == RuleKind::Class || (rule.kind != RuleKind::Money && slot >= kSlotCount)) {
        return {std::string(text), {}};
    }
    FieldText result;
    // The value is captured before Apply, so the history step can restore it.
    const Stored before = Capture(slot, rule);
    result.text = Apply(slot, rule, text);
    Mark(slot, rule);
    Record(slot, rule, before);
    // Only a value out of range rewrites a box that holds a number.
    if (rule.kind != RuleKind::Name && result.text != BeforeZero(text)) {
        result.corrected = result.text == DecimalText(rule.maximum) ? FieldText::Corrected::ToMost
                                                                    : FieldText::Corrected::ToLeast;
    }
    StatusMayHaveChanged();
    return result;
}

void EditDocument::ChooseClass(std::size_t slot, int entry) {
    if (slot >= kSlotCount || entry < 0 ||
        static_cast<std::size_t>(entry) >= kClassEntries.size()) {
        return;  // no entry chosen: the stored byte stays as it is
    }
    const FieldRule& rule = *RuleOf("cboClass");
    const Stored before = Capture(slot, rule);
    // The entry's number is the digit in front of its hyphen.
    image_.records[slot].Set(*rule.field, Whole(kClassEntries[static_cast<std::size_t>(entry)]));
    Mark(slot, rule);
    // Clearing typing_ before Record stops this choice from merging into a typing step.
    typing_ = false;  // each class chosen is a step of its own
    Record(slot, rule, before);
    StatusMayHaveChanged();
}

EditDocument::Stored EditDocument::Capture(std::size_t slot, const FieldRule& rule) const {
    Stored stored;
    const CharRecord& record = image_.records[slot];
    switch (rule.kind) {
        case RuleKind::Name:
            stored.name = image_.names[slot];
            break;
        case RuleKind::Experience:
            stored.values = {record.Get(Field::ExpHigh), record.Get(Field::ExpLow)};
            break;
        case RuleKind::Numeric:
        case RuleKind::Class:
            // A rule without a copy stores 0 as its second value, which Restore never writes back.
            stored.values = {record.Get(*rule.field), rule.copy ? record.Get(*rule.copy) : 0};
            break;
        case RuleKind::Money:
            stored.money = money_;
            stored.moneyText = moneyText_;
            break;
    }
    return stored;
}

void EditDocument::Restore(std::size_t slot, const FieldRule& rule, const Stored& stored) {
    CharRecord& record = image_.records[slot];
    switch (rule.kind) {
        case RuleKind::Name:
            image_.names[slot] = stored.name;
            break;
        case RuleKind::Experience:
            record.Set(Field::ExpHigh, stored.values[0]);
            record.Set(Field::ExpLow, stored.values[1]);
            break;
        case RuleKind::Numeric:
        case RuleKind::Class:
            record.Set(*rule.field, stored.values[0]);
            if (rule.copy) {
                record.Set(*rule.copy, stored.values[1]);
            }
            break;
        case RuleKind::Money:
            money_ = stored.money;
            moneyText_ = stored.moneyText;
            break;
    }
}

std::string EditDocument::ShownText(std::size_t slot, const FieldRule& rule) const {
    return rule.kind == RuleKind::Money ? moneyText_ : ShownValue(image_, slot, rule);
}

// A keystroke merges into the last step only while nothing can be redone and the same slot and
// rule are in use. The step's before then stays at the value before the first keystroke of the
// run.
void EditDocument::Record(std::size_t slot, const FieldRule& rule, const Stored& before) {
    const Stored after = Capture(slot, rule);
    if (typing_ && position_ == history_.size() && !history_.empty() &&
        history_.back().slot == slot && history_.back().rule == &rule) {
        history_.back().after = after;  // the next keystroke of the same step
        return;
    }
    // typing_ is set even when nothing changed, so the next keystroke in this box can still join a
    // step.
    typing_ = rule.kind != RuleKind::Class;
    if (after == before) {
        return;  // typed over with the same: nothing to take back
    }
    if (position_ < history_.size()) {
        // A new change: what could be done again is gone.
        history_.resize(position_);
    }
    history_.push_back({slot, &rule, before, after});
    // Once a new step pushes the history past 1000, the oldest is dropped and position_ stays at
    // the new size of 1000.
    if (history_.size() > kHistoryLimit) {
        history_.pop_front();
    }
    position_ = history_.size();
}

std::optional<ChangedBack> EditDocument::Undo() {
    if (position_ == 0) {
        return std::nullopt;
    }
    typing_ = false;
    // Undo steps back first and restores that step's before; Redo restores the step at position_
    // and then moves forward.
    --position_;
    const Step& step = history_[position_];
    return Revisit(step, step.before, true);
}

std::optional<ChangedBack> EditDocument::Redo() {
    if (position_ == history_.size()) {
        return std::nullopt;
    }
    typing_ = false;
    const Step& step = history_[position_];
    ++position_;
    return Revisit(step, step.after, false);
}

ChangedBack EditDocument::Revisit(const Step& step, const Stored& to, bool back) {
    Restore(step.slot, *step.rule, to);
    // Edited again: written by the next save, whatever the state holds by
    // then. Unsaved only while it differs from what the state is known to hold.
    Mark(step.slot, *step.rule);
    ChangedBack changed{step.slot, step.rule, ShownText(step.slot, *step.rule), back};
    if (observer_ != nullptr) {
        observer_->FieldChanged(changed.slot, *changed.rule, changed.text);
    }
    StatusMayHaveChanged();
    return changed;
}

bool EditDocument::unsaved() const {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (edited_.HasName(slot) &&
            (unknown_[NameKey(slot)] || image_.names[slot] != known_.names[slot])) {
            return true;
        }
        const CharRecord& record = image_.records[slot];
        const CharRecord& held = known_.records[slot];
        for (const FieldLayout& field : kRecordLayout) {
            if (edited_.HasField(slot, field.field) &&
                (unknown_[FieldKey(slot, field.field)] ||
                 record.Get(field.field) != held.Get(field.field))) {
                return true;
            }
        }
    }
    // Money is compared as the typed number against the known image's money bytes.
    return edited_.HasMoney() &&
           (unknown_[kMoneyKey] || money_ != static_cast<std::uint32_t>(known_.Money()));
}

void EditDocument::Mark(std::size_t slot, const FieldRule& rule) {
    if (rule.kind == RuleKind::Money) {
        edited_.MarkMoney();
        ++generations_[kMoneyKey];
        return;
    }
    // Each edit mark goes with a generation bump, which Saved compares against to tell whether a
    // field changed during the save.
    const auto markField = [&](Field field) {
        edited_.MarkField(slot, field);
        ++generations_[FieldKey(slot, field)];
    };
    switch (rule.kind) {
        case RuleKind::Name:
            edited_.MarkName(slot);
            ++generations_[NameKey(slot)];
            break;
        case RuleKind::Experience:
            markField(Field::ExpHigh);
            markField(Field::ExpLow);
            break;
        case RuleKind::Numeric:
        case RuleKind::Class:
            markField(*rule.field);
            if (rule.copy) {
                markField(*rule.copy);
            }
            break;
        case RuleKind::Money:
            break;
    }
}

EditDocument::Snapshot EditDocument::TakeSnapshot() {
    typing_ = false;  // what is typed after it is no part of it
    // The edits, the generations and the unknown flags as they were before the save started are
    // copied here, before everything is marked unknown.
    Snapshot snapshot{{image_, money_, edited_}, generations_, unknown_};
    // Until the save ends, the state may hold either version of any field.
    unknown_.assign(kKeys, true);
    StatusMayHaveChanged();
    return snapshot;
}

void EditDocument::NotSaved(const Snapshot& snapshot, Failure::Written written) {
    // A snapshot whose unknownBefore is not kKeys long, such as a default one, leaves every field
    // unknown.
    if (written == Failure::Written::Nothing && snapshot.unknownBefore.size() == kKeys) {
        unknown_ = snapshot.unknownBefore;  // the state holds what it held
    }
    // Otherwise what the state holds stays unknown until a save or a load
    // says: every edited field stays unsaved, even one typed back.
    StatusMayHaveChanged();
}

void EditDocument::Saved(const Snapshot& snapshot, const StateImage& held) {
    known_ = held;
    unknown_.assign(kKeys, false);
    const EditedFields& wrote = snapshot.edits.edited;
    // A key missing from a short snapshot counts as changed, so its mark stays.
    const auto unchanged = [&](std::size_t key) {
        return key < snapshot.generations.size() && snapshot.generations[key] == generations_[key];
    };
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (wrote.HasName(slot) && unchanged(NameKey(slot))) {
            edited_.ClearName(slot);
        }
        for (const FieldLayout& field : kRecordLayout) {
            if (wrote.HasField(slot, field.field) && unchanged(FieldKey(slot, field.field))) {
                edited_.ClearField(slot, field.field);
            }
        }
    }
    // This runs even if the save did not write the money, as long as nobody typed money after the
    // snapshot.
    if (unchanged(kMoneyKey)) {
        if (wrote.HasMoney()) {
            edited_.ClearMoney();
        }
        // Untouched since: the image's money and its box show what was saved.
        const std::uint32_t saved = snapshot.edits.money;
        // The saved money goes back into the image's two money fields; 1,234,567 (0x12D687) is
        // stored as low 0xD687 and high 0x12.
        image_.moneyLow = static_cast<std::int16_t>(saved & 0xFFFF);
        image_.moneyHigh = static_cast<std::uint8_t>((saved >> 16) & 0xFF);
        const bool shownAnew = moneyText_ != DecimalText(saved);
        moneyText_ = DecimalText(saved);
        money_ = saved;
        // The observer hears of the money only when its text changed, such as "12.5" becoming
        // "12".
        if (shownAnew && observer_ != nullptr) {
            observer_->FieldChanged(0, *RuleOf("txtLuc"), moneyText_);
        }
    }
    StatusMayHaveChanged();
}

}  // namespace tessaril
