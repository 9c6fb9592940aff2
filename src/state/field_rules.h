// One row per field the player edits, named after the box that shows it:
// what its rule clamps to, which record field it stores into, which copy it
// keeps in step, and what a screen reader calls it. The rows stand in the
// order in which a character is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "convert/experience.h"
#include "state/state_image.h"

namespace tessaril {

enum class RuleKind {
    Numeric,     // clamp, then store the rounded number
    Experience,  // clamp, then split into ExpHigh/ExpLow
    Name,        // store the name field
    Class,       // store the selected entry's number
    Money,       // clamp, then keep the rounded number as the party's money
};

struct FieldRule {
    std::string_view control;
    RuleKind kind;
    std::int32_t maximum;
    std::optional<Field> field;
    std::optional<Field> copy;
};

inline constexpr std::array<FieldRule, 23> kFieldRules{{
    {"txtName", RuleKind::Name, 0, std::nullopt, std::nullopt},
    {"txtExp", RuleKind::Experience, kExpMaximum, std::nullopt, std::nullopt},
    {"txtHPL", RuleKind::Numeric, 999, Field::HP, std::nullopt},
    {"txtMPL", RuleKind::Numeric, 999, Field::MP, std::nullopt},
    {"txtStr", RuleKind::Numeric, 32, Field::Str, std::nullopt},
    {"txtAgl", RuleKind::Numeric, 32, Field::Agl, std::nullopt},
    {"txtVit", RuleKind::Numeric, 32, Field::Vit, std::nullopt},
    {"txtInt", RuleKind::Numeric, 32, Field::Int, std::nullopt},
    {"txtSpirit", RuleKind::Numeric, 32, Field::Spirit, std::nullopt},
    {"txtLuck", RuleKind::Numeric, 32, Field::Luck, std::nullopt},
    {"txtHPR", RuleKind::Numeric, 999, Field::HPMax, Field::HPMaxCopy},
    {"txtMPR", RuleKind::Numeric, 999, Field::MPMax, Field::MPMaxCopy},
    {"txtLevel", RuleKind::Numeric, 98, Field::Level, std::nullopt},
    {"cboClass", RuleKind::Class, 0, Field::Class, std::nullopt},
    {"txtATKL", RuleKind::Numeric, 999, Field::ATKL, std::nullopt},
    {"txtEvdRateL", RuleKind::Numeric, 255, Field::EvdRateL, std::nullopt},
    {"txtDefL", RuleKind::Numeric, 999, Field::DefL, std::nullopt},
    {"txtMagDefL", RuleKind::Numeric, 999, Field::MagDefL, std::nullopt},
    {"txtATKR", RuleKind::Numeric, 999, Field::ATKR, std::nullopt},
    {"txtEvdRateR", RuleKind::Numeric, 255, Field::EvdRateR, std::nullopt},
    {"txtDefR", RuleKind::Numeric, 999, Field::DefR, std::nullopt},
    {"txtMagDefR", RuleKind::Numeric, 999, Field::MagDefR, std::nullopt},
    {"txtLuc", RuleKind::Money, 9999999, std::nullopt, std::nullopt},
}};

// The rule of the box named control; nullptr for none.
constexpr const FieldRule* RuleOf(std::string_view control) {
    for (const FieldRule& rule : kFieldRules) {
        if (rule.control == control) {
            return &rule;
        }
    }
    return nullptr;
}

// The six classes; an entry's number is the digit in front of its hyphen.
inline constexpr std::array<std::string_view, 6> kClassEntries{
    "0-Fighter", "1-Grappler", "2-Thief", "3-Magician", "4-Cleric", "5-Amazoness"};

}  // namespace tessaril
