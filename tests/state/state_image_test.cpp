/*
 * Checks the party model against the game's byte layout. It covers each record field's offset,
 * width and signedness, the runs no field covers, and storage of values as little-endian low bits.
 * It also checks how money is built from its two stored parts and from the money box's text. The
 * last tests check how work-RAM addresses map to places in the party and how EditedFields overlays
 * only edited bytes onto a base. Field positions are written out here rather than read from
 * kRecordLayout, so a wrong entry in the table fails a test.
 */
#include "state/state_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaril {
namespace {

struct FieldPlace {
    Field field;
    std::size_t offset;
    int width;
    bool isSigned;
};

// Where the game keeps each field of a record. A field one byte off would
// corrupt the neighbouring value on every save, so each is checked on its
// own bytes rather than through the program's table.
const std::vector<FieldPlace> kGamePlaces = {
    {Field::HP, 0, 2, true},          {Field::MP, 2, 2, true},
    {Field::Str, 4, 1, false},        {Field::Agl, 5, 1, false},
    {Field::Vit, 6, 1, false},        {Field::Int, 7, 1, false},
    {Field::Spirit, 8, 1, false},     {Field::Luck, 9, 1, false},
    {Field::ExpHigh, 11, 2, true},    {Field::ExpLow, 13, 2, false},
    {Field::HPMax, 16, 2, true},      {Field::MPMax, 18, 2, true},
    {Field::Level, 31, 1, false},     {Field::Class, 33, 1, false},
    {Field::ATKL, 81, 2, true},       {Field::EvdRateL, 88, 1, false},
    {Field::DefL, 89, 2, true},       {Field::MagDefL, 91, 2, true},
    {Field::ATKR, 97, 2, true},       {Field::EvdRateR, 104, 1, false},
    {Field::DefR, 105, 2, true},      {Field::MagDefR, 107, 2, true},
    {Field::HPMaxCopy, 213, 2, true}, {Field::MPMaxCopy, 215, 2, true},
};

TEST(CharRecordTest, EachFieldReadsAndWritesItsOwnBytes) {
    for (const auto& place : kGamePlaces) {
        CharRecord record;
        record.bytes[place.offset] = 0xFE;
        if (place.width == 2) {
            record.bytes[place.offset + 1] = 0xFF;
        }
        // The bytes FE, or FE FF for a two-byte field, read as -2 when the field is signed;
        // unsigned, they read as 0xFE or 0xFFFE.
        const std::int32_t expected =
            place.width == 2 ? (place.isSigned ? -2 : 0xFFFE) : (place.isSigned ? -2 : 0xFE);
        EXPECT_EQ(record.Get(place.field), expected) << LayoutOf(place.field).name;

        CharRecord written;
        // 0x1234 is stored little-endian as 34 then 12, and a one-byte field keeps only 34;
        // comparing whole records shows that no other byte changed.
        written.Set(place.field, 0x1234);
        CharRecord byHand;
        byHand.bytes[place.offset] = 0x34;
        if (place.width == 2) {
            byHand.bytes[place.offset + 1] = 0x12;
        }
        EXPECT_EQ(written, byHand) << LayoutOf(place.field).name;
    }
}

// The ten runs the editor does not interpret, 730 bytes in all.
TEST(CharRecordTest, SettingEveryFieldLeavesTheOpaqueRunsAlone) {
    const std::vector<std::pair<std::size_t, std::size_t>> opaqueRuns = {
        {0x0A, 1}, {0x0F, 1}, {0x14, 11}, {0x20, 1},   {0x22, 47},
        {0x53, 5}, {0x5D, 4}, {0x63, 5},  {0x6D, 104}, {0xD9, 551},
    };
    CharRecord record;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        // Neighbouring bytes differ by 7, so a write one byte off would be visible.
        record.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    const CharRecord before = record;
    for (const auto& layout : kRecordLayout) {
        // Complementing flips every bit of a field's value, so each of the field's bytes must
        // change.
        record.Set(layout.field, ~record.Get(layout.field));
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        changed += record.bytes[i] != before.bytes[i] ? 1 : 0;
    }
    // 38 is the total width of the 24 fields in kGamePlaces, 14 of two bytes and 10 of one; 38 +
    // 730 = 768 covers the whole record.
    EXPECT_EQ(changed, 38u);
    std::size_t opaque = 0;
    for (const auto& [offset, length] : opaqueRuns) {
        for (std::size_t i = offset; i < offset + length; ++i) {
            EXPECT_EQ(record.bytes[i], before.bytes[i]) << "opaque byte " << i;
        }
        opaque += length;
    }
    EXPECT_EQ(opaque, 730u);
}

TEST(CharRecordTest, ValuesAreStoredAsTheirLowBits) {
    CharRecord record;
    // HP is signed, so -1 is stored as FF FF and reads back as -1.
    record.Set(Field::HP, -1);
    EXPECT_EQ(record.bytes[0], 0xFF);
    EXPECT_EQ(record.bytes[1], 0xFF);
    EXPECT_EQ(record.Get(Field::HP), -1);
    // 50000 = 0xC350 is too large for a signed 16-bit value but fits in ExpLow, which is unsigned.
    record.Set(Field::ExpLow, 50000);
    EXPECT_EQ(record.Get(Field::ExpLow), 50000);
    EXPECT_EQ(record.bytes[13], 0x50);
    EXPECT_EQ(record.bytes[14], 0xC3);
    // 0x105 keeps only its low byte 05, and the high bits must not spill into byte 5.
    record.Set(Field::Str, 0x105);
    EXPECT_EQ(record.Get(Field::Str), 5);
    EXPECT_EQ(record.bytes[5], 0);  // Agl, the next byte
}

TEST(StateImageTest, MoneyCombinesTheStoredParts) {
    StateImage image;
    image.moneyLow = -25536;  // 40 9C
    image.moneyHigh = 0;
    // Money is moneyHigh shifted up 16 bits over the unsigned 16 bits of moneyLow: 0x00 and 0x9C40
    // give 40000, and 0xFF and 0xFFFF give 16777215.
    EXPECT_EQ(image.Money(), 40000);
    image.moneyLow = -1;
    image.moneyHigh = 0xFF;
    EXPECT_EQ(image.Money(), 16777215);
}

// The money a save writes for the money box's text: its leading number,
// rounded half to even, when it fits in the three bytes.
TEST(StateImageTest, MoneyTextGivesTheNumberASaveWrites) {
    // 12.5 rounds down and 13.5 rounds up, each to the even neighbour. Text with no leading number
    // gives 0, and " 1 2 Luc" gives 12, so spaces inside the number are skipped. Negative values
    // and values above 16777215 give nullopt.
    const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
        {"0", 0},
        {"40000", 40000},
        {"9999999", 9999999},
        {"12.5", 12},
        {"13.5", 14},
        {"abc", 0},
        {"", 0},
        {" 1 2 Luc", 12},
        {"16777215", 16777215},
        {"-1", std::nullopt},
        {"16777216", std::nullopt},
        {"1e400", std::nullopt},
        {"&HFFFFFFFFFF", std::nullopt},
    };
    for (const auto& [text, money] : cases) {
        EXPECT_EQ(MoneyFromText(text), money) << "text \"" << text << "\"";
    }
}

}  // namespace
}  // namespace tessaril

namespace tessaril {
namespace {

// Each byte of the party's regions is placed where the player knows it: a
// field's every byte, the copy of HP maximum the game keeps, a byte no
// field covers, and the bytes just outside.
TEST(PlaceOfTest, PlacesEachByteOfTheRegions) {
    // The work-RAM address of the record region, written out here instead of taken from the
    // program.
    constexpr std::uint32_t kRecords = 0x1EDF2;
    using Kind = PlaceInParty::Kind;
    struct Case {
        std::uint32_t address;
        PlaceInParty place;
    };
    // Name slot 0 ends at 0x2C0B and slot 1 starts at 0x2C0C; record cases add a slot times
    // kRecordSize, so kRecordSize + 0x1F is slot 1's Level, 0x0A is a byte no field covers, and
    // the last four cases lie just outside both regions.
    const Case cases[] = {
        {0x2C00, {Kind::Name, 0}},
        {0x2C0B, {Kind::Name, 0}},
        {0x2C0C, {Kind::Name, 1}},
        {0x2C23, {Kind::Name, 2}},
        {0x2C24, {Kind::Money}},
        {0x2C26, {Kind::Money}},
        {kRecords + 0x00, {Kind::Field, 0, Field::HP}},
        {kRecords + 0x01, {Kind::Field, 0, Field::HP}},
        {kRecords + 0x0B, {Kind::Field, 0, Field::ExpHigh}},
        {kRecords + 0x0E, {Kind::Field, 0, Field::ExpLow}},
        {kRecords + 0x10, {Kind::Field, 0, Field::HPMax}},
        {kRecords + 0xD5, {Kind::Field, 0, Field::HPMaxCopy}},
        {kRecords + 0x0A, {Kind::RecordData, 0}},
        {kRecords + kRecordSize + 0x1F, {Kind::Field, 1, Field::Level}},
        {kRecords + 2 * kRecordSize + 0x6B, {Kind::Field, 2, Field::MagDefR}},
        {kRecords + kRecordsSize - 1, {Kind::RecordData, 2}},
        {0x2BFF, {}},
        {0x2C27, {}},
        {kRecords - 1, {}},
        {kRecords + kRecordsSize, {}},
    };
    for (const Case& c : cases) {
        const PlaceInParty place = PlaceOf(c.address);
        // The slot is compared for every kind, so Money places and empty places must report the
        // same slot as a PlaceInParty built from its kind alone.
        EXPECT_EQ(place.kind, c.place.kind) << std::hex << c.address;
        EXPECT_EQ(place.slot, c.place.slot) << std::hex << c.address;
        if (c.place.kind == Kind::Field) {
            EXPECT_EQ(place.field, c.place.field) << std::hex << c.address;
        }
    }
}

// Only the bytes of the fields marked edited come from the edits.
TEST(EditedFieldsTest, OverlayTakesOnlyTheEditedFieldsBytes) {
    RegionBytes base = EmptyRegions();
    RegionBytes wanted = EmptyRegions();
    for (auto& region : wanted) {
        std::fill(region.begin(), region.end(), std::uint8_t{0xAA});
    }
    EditedFields edited;
    // With nothing marked, the base comes back unchanged.
    EXPECT_EQ(edited.Overlay(base, wanted), base);
    // MarkName takes a 0-based slot, so slot 1 is bytes 12 to 23 of the names region; the money
    // region is taken whole, and only the two HP bytes at the start of record slot 2 are taken.
    edited.MarkName(1);
    edited.MarkField(2, Field::HP);
    edited.MarkMoney();
    const RegionBytes out = edited.Overlay(base, wanted);
    for (std::size_t i = 0; i < kNamesSize; ++i) {
        EXPECT_EQ(out[0][i], (i >= 12 && i < 24) ? 0xAA : 0) << i;
    }
    EXPECT_EQ(out[1], wanted[1]);
    for (std::size_t i = 0; i < kRecordsSize; ++i) {
        const bool hp = i == 2 * kRecordSize || i == 2 * kRecordSize + 1;
        EXPECT_EQ(out[2][i], hp ? 0xAA : 0) << i;
    }
}

}  // namespace
}  // namespace tessaril
