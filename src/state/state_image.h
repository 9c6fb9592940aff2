// The three regions of a save state the editor knows about, held in memory
// between loading and saving. A record is kept as its 768 file bytes with
// accessors at fixed offsets, so every byte the editor does not interpret is
// carried through untouched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/name_text.h"

namespace tessaril {

inline constexpr std::uint32_t kNamesSize = 36;
inline constexpr std::uint32_t kMoneySize = 3;
inline constexpr std::uint32_t kRecordSize = 0x300;
inline constexpr std::uint32_t kSlotCount = 3;
inline constexpr std::uint32_t kRecordsSize = kRecordSize * kSlotCount;

// The game keeps the party in the console's 128 KiB work RAM; every emulator
// stores that RAM somewhere in its state, so the regions are offsets into it.
inline constexpr std::uint32_t kWramSize = 0x20000;

enum class Region { Names, Money, Records };

struct RegionLayout {
    Region region;
    std::uint32_t wramOffset;
    std::uint32_t size;
};

inline constexpr std::array<RegionLayout, 3> kRegions{{
    {Region::Names, 0x2C00, kNamesSize},
    {Region::Money, 0x2C24, kMoneySize},
    {Region::Records, 0x1EDF2, kRecordsSize},
}};

constexpr const RegionLayout& LayoutOf(Region region) {
    return kRegions[static_cast<std::size_t>(region)];
}

// An original ZSNES state holds the work RAM at this file offset, which puts
// the regions at 0x3813, 0x3837 and 0x1FA05 of the file.
inline constexpr std::uint32_t kZsnesWramOffset = 0xC13;
inline constexpr std::uint32_t kNamesOffset = kZsnesWramOffset + 0x2C00;
inline constexpr std::uint32_t kMoneyOffset = kZsnesWramOffset + 0x2C24;
inline constexpr std::uint32_t kRecordsOffset = kZsnesWramOffset + 0x1EDF2;
static_assert(kNamesOffset == 0x3813 && kMoneyOffset == 0x3837 && kRecordsOffset == 0x1FA05);
// One past the last byte the editor reads or writes.
inline constexpr std::uint32_t kStateEnd = kRecordsOffset + kRecordsSize;

enum class Field {
    HP,
    MP,
    Str,
    Agl,
    Vit,
    Int,
    Spirit,
    Luck,
    ExpHigh,
    ExpLow,
    HPMax,
    MPMax,
    Level,
    Class,
    ATKL,
    EvdRateL,
    DefL,
    MagDefL,
    ATKR,
    EvdRateR,
    DefR,
    MagDefR,
    HPMaxCopy,
    MPMaxCopy,
};

struct FieldLayout {
    Field field;
    std::string_view name;
    std::uint16_t offset;  // from the record's first byte
    std::uint8_t width;    // 1 or 2 bytes, little-endian
    bool isSigned;
};

// The record's named fields; every byte not covered here is opaque.
inline constexpr std::array<FieldLayout, 24> kRecordLayout{{
    {Field::HP, "HP", 0x00, 2, true},
    {Field::MP, "MP", 0x02, 2, true},
    {Field::Str, "Str", 0x04, 1, false},
    {Field::Agl, "Agl", 0x05, 1, false},
    {Field::Vit, "Vit", 0x06, 1, false},
    {Field::Int, "Int", 0x07, 1, false},
    {Field::Spirit, "Spirit", 0x08, 1, false},
    {Field::Luck, "Luck", 0x09, 1, false},
    {Field::ExpHigh, "ExpHigh", 0x0B, 2, true},
    {Field::ExpLow, "ExpLow", 0x0D, 2, false},
    {Field::HPMax, "HPMax", 0x10, 2, true},
    {Field::MPMax, "MPMax", 0x12, 2, true},
    {Field::Level, "Level", 0x1F, 1, false},
    {Field::Class, "Class", 0x21, 1, false},
    {Field::ATKL, "ATKL", 0x51, 2, true},
    {Field::EvdRateL, "EvdRateL", 0x58, 1, false},
    {Field::DefL, "DefL", 0x59, 2, true},
    {Field::MagDefL, "MagDefL", 0x5B, 2, true},
    {Field::ATKR, "ATKR", 0x61, 2, true},
    {Field::EvdRateR, "EvdRateR", 0x68, 1, false},
    {Field::DefR, "DefR", 0x69, 2, true},
    {Field::MagDefR, "MagDefR", 0x6B, 2, true},
    {Field::HPMaxCopy, "HPMaxCopy", 0xD5, 2, true},
    {Field::MPMaxCopy, "MPMaxCopy", 0xD7, 2, true},
}};

constexpr const FieldLayout& LayoutOf(Field field) {
    return kRecordLayout[static_cast<std::size_t>(field)];
}

class CharRecord {
public:
    std::array<std::uint8_t, kRecordSize> bytes{};

    // The field's value as its layout reads it: signed fields -32768..32767
    // (or -128..127), unsigned ones 0..65535 (or 0..255).
    std::int32_t Get(Field field) const;
    // Stores the low bits of value at the field's width (two's complement).
    void Set(Field field, std::int32_t value);

    friend bool operator==(const CharRecord&, const CharRecord&) = default;
};

struct StateImage {
    std::array<NameField, kSlotCount> names{};
    std::array<CharRecord, kSlotCount> records{};
    std::int16_t moneyLow = 0;
    std::uint8_t moneyHigh = 0;

    // The money as read, 0..16777215.
    std::int32_t Money() const;

    friend bool operator==(const StateImage&, const StateImage&) = default;
};

// The money a save writes for the text of the money box (its leading
// number, rounded half to even); nullopt when it does not fit in three bytes.
std::optional<std::uint32_t> MoneyFromText(std::string_view moneyText);

// The three regions as bytes, indexed like kRegions: what a file holds at
// the regions' offsets and what the game holds in its work RAM.
using RegionBytes = std::array<std::vector<std::uint8_t>, kRegions.size()>;

// Zero regions of the sizes in kRegions.
RegionBytes EmptyRegions();
// Whether every region has its size in kRegions.
bool HasRegionSizes(const RegionBytes& regions);
// The image these bytes load into (an all-zero image for regions of other sizes).
StateImage ImageFromRegions(const RegionBytes& regions);
// The bytes a save of image with this money (0..16777215) writes.
RegionBytes RegionsFromImage(const StateImage& image, std::uint32_t money);

// The fields the player edited (typed into, or chose a class for) since the
// state was read: a save into the running game writes only these, never
// what showing a character rewrote by itself (a name padded with spaces).
class EditedFields {
public:
    void MarkName(std::size_t slot) { names_[slot] = true; }
    void MarkField(std::size_t slot, Field field) {
        fields_[slot] |= std::uint32_t{1} << static_cast<unsigned>(field);
    }
    void MarkMoney() { money_ = true; }
    void ClearName(std::size_t slot) { names_[slot] = false; }
    void ClearField(std::size_t slot, Field field) {
        fields_[slot] &= ~(std::uint32_t{1} << static_cast<unsigned>(field));
    }
    void ClearMoney() { money_ = false; }
    bool HasName(std::size_t slot) const { return names_[slot]; }
    bool HasField(std::size_t slot, Field field) const {
        return ((fields_[slot] >> static_cast<unsigned>(field)) & 1U) != 0;
    }
    bool HasMoney() const { return money_; }
    bool Empty() const { return *this == EditedFields{}; }

    // base with the bytes of the edited fields taken from wanted.
    RegionBytes Overlay(const RegionBytes& base, const RegionBytes& wanted) const;

    friend bool operator==(const EditedFields&, const EditedFields&) = default;

private:
    std::array<bool, kSlotCount> names_{};
    std::array<std::uint32_t, kSlotCount> fields_{};
    bool money_ = false;
};

// Where the work-RAM byte at address lies in the party: the money, a
// player's name, a field of a player's record, a byte of a record that no
// field covers, or none of them. The front ends name it.
struct PlaceInParty {
    enum class Kind { Outside, Money, Name, Field, RecordData };
    Kind kind = Kind::Outside;
    std::size_t slot = 0;  // Name, Field and RecordData: the player, from 0
    Field field{};         // Field: which (a copy the game keeps is its own)
    friend bool operator==(const PlaceInParty&, const PlaceInParty&) = default;
};
PlaceInParty PlaceOf(std::uint32_t address);

}  // namespace tessaril
