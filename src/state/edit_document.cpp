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
    return text.substr(0, text.find('\0'));
}

// "Str became 32, the most it can be."
std::string ClampedMessage(std::string_view field, std::string_view value, bool toMaximum) {
    return std::string(field) + " became " + std::string(value) +
           (toMaximum ? ", the most it can be." : ", the least it can be.");
}

std::int32_t Whole(std::string_view text) {
    return static_cast<std::int32_t>(RoundHalfEven(LeadingNumber(text)));
}

}  // namespace

void EditDocument::Reset(const StateImage& image) {
    image_ = image;
    edited_ = {};
    generations_.assign(kKeys, 0);
    moneyText_ = ClampTextValue(DecimalText(image_.Money()), RuleOf("txtLuc")->maximum);
    money_ = static_cast<std::uint32_t>(Whole(moneyText_));
}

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
            const ExpWords words = ExpToWords(LeadingNumber(shown));
            record.Set(Field::ExpHigh, words.high);
            record.Set(Field::ExpLow, words.low);
            break;
        }
        case RuleKind::Numeric: {
            const std::int32_t whole = Whole(shown);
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
                text = NameFromState(
                    std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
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

FieldText EditDocument::Type(std::size_t slot, const FieldRule& rule, std::string_view text) {
    if (rule.kind == RuleKind::Class || (rule.kind != RuleKind::Money && slot >= kSlotCount)) {
        return {std::string(text), {}};
    }
    FieldText result;
    result.text = Apply(slot, rule, text);
    Mark(slot, rule);
    if (rule.kind != RuleKind::Name && result.text != BeforeZero(text)) {
        result.announcement = ClampedMessage(rule.accessibleName, result.text,
                                             result.text == DecimalText(rule.maximum));
    }
    return result;
}

void EditDocument::ChooseClass(std::size_t slot, int entry) {
    if (slot >= kSlotCount || entry < 0 ||
        static_cast<std::size_t>(entry) >= kClassEntries.size()) {
        return;  // no entry chosen: the stored byte stays as it is
    }
    const FieldRule& rule = *RuleOf("cboClass");
    // The entry's number is the digit in front of its hyphen.
    image_.records[slot].Set(*rule.field, Whole(kClassEntries[static_cast<std::size_t>(entry)]));
    Mark(slot, rule);
}

void EditDocument::Mark(std::size_t slot, const FieldRule& rule) {
    if (rule.kind == RuleKind::Money) {
        edited_.MarkMoney();
        ++generations_[kMoneyKey];
        return;
    }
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

EditDocument::Snapshot EditDocument::TakeSnapshot() const {
    return {{image_, money_, edited_}, generations_};
}

void EditDocument::Saved(const Snapshot& snapshot) {
    const EditedFields& wrote = snapshot.edits.edited;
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
    if (unchanged(kMoneyKey)) {
        if (wrote.HasMoney()) {
            edited_.ClearMoney();
        }
        // Untouched since: the image's money and its box show what was saved.
        const std::uint32_t saved = snapshot.edits.money;
        image_.moneyLow = static_cast<std::int16_t>(saved & 0xFFFF);
        image_.moneyHigh = static_cast<std::uint8_t>((saved >> 16) & 0xFF);
        moneyText_ = DecimalText(saved);
        money_ = saved;
    }
}

}  // namespace tessaril
