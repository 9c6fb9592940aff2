// An original ZSNES state through the open state: read and written in place
// at the game's fixed file offsets, only the 2343 bytes of the regions, and
// refused when its size is not one an original layout has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/containers/recognise.h"
#include "state/edit_document.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::Contents;
using fixture::ImageIn;
using fixture::NoQuestions;
using fixture::ReadFile;
using fixture::StateBuilder;
using fixture::TempDir;
using fixture::WriteFile;

// The regions as the game lays them out in the file, written out here
// rather than taken from the program so that a wrong constant there shows.
constexpr std::size_t kNames = 0x3813;
constexpr std::size_t kMoney = 0x3837;
constexpr std::size_t kRecords = 0x1FA05;
constexpr std::size_t kEnd = 0x20305;

// What a file's bytes load as.
StateImage ImageOfBytes(const Bytes& file) {
    StateImage image;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(kNames + 12 * slot), 12,
                    image.names[slot].begin());
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(kRecords + 0x300 * slot), 0x300,
                    image.records[slot].bytes.begin());
    }
    image.moneyLow = static_cast<std::int16_t>(file[kMoney] | (file[kMoney + 1] << 8));
    image.moneyHigh = file[kMoney + 2];
    return image;
}

Bytes MoneyBytesOf(const Bytes& file) {
    return Bytes(file.begin() + kMoney, file.begin() + kMoney + 3);
}

// --- Load then save, nothing changed -------------------------------------

// Whatever the regions hold, a save of what was loaded writes the same
// bytes back: the money's low half as a signed number, the fill bytes.
TEST(OpenStateZsnesTest, LoadThenSaveLeavesEveryByteAsItWas) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t money;
        int fill;  // -1: random bytes in names and records; else this byte everywhere
    };
    const std::vector<Case> cases = {
        {1, 0, -1},     {2, 40000, -1}, {3, 9999999, -1},   {4, 65535, -1},
        {5, 32768, -1}, {6, 123, 0x00}, {7, 9999999, 0xFF}, {8, 8388608, 0x80},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Bytes before = StateBuilder(c.seed).Money(c.money).bytes();
        if (c.fill >= 0) {
            const auto fill = static_cast<std::uint8_t>(c.fill);
            std::fill(before.begin() + kNames, before.begin() + kMoney, fill);
            std::fill(before.begin() + kRecords, before.begin() + kEnd, fill);
        }
        const fs::path path = dir / "game.zst";
        WriteFile(path, before);

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        const StateImage loaded = state->image();
        ASSERT_EQ(loaded, ImageOfBytes(before)) << "seed " << c.seed;
        ASSERT_EQ(loaded.Money(), static_cast<std::int32_t>(c.money)) << "seed " << c.seed;
        ASSERT_TRUE(state->Save(fixture::Unchanged(*state), NoQuestions()).saved());

        EXPECT_EQ(ReadFile(path), before) << "seed " << c.seed;
        EXPECT_EQ(state->image(), loaded) << "seed " << c.seed;
        EXPECT_EQ(ReadFile(BackupPathOf(path)), before) << "seed " << c.seed;
    }
}

// A file with the ZSNES header whose size no original layout has may keep
// the work RAM elsewhere (or not at all): nothing is read as a party, and a
// save into a state that became such a file writes nothing, not even a copy.
TEST(OpenStateZsnesTest, AZsnesHeaderOfAnotherSizeIsRefusedAndLeftAsItWas) {
    const std::vector<std::size_t> sizes = {
        28,       100,  kNames + 5, kMoney + 1,           kRecords + 700,
        kEnd - 1, kEnd, 275301,     std::size_t{1} << 20,
    };
    for (const std::size_t size : sizes) {
        const Finding finding{.kind = FindingKind::ZsnesOtherLayout, .value = size};
        TempDir dir;
        const fs::path path = dir / "odd.zst";
        const Bytes odd = StateBuilder(21, size).bytes();
        WriteFile(path, odd);
        BackedUpFiles backedUp;
        try {
            OpenFile::Load(path, backedUp);
            ADD_FAILURE() << "size " << size << " loaded";
        } catch (const UnsupportedStateError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.finding(), finding);
        }
        EXPECT_EQ(ReadFile(path), odd) << "size " << size;

        WriteFile(path, StateBuilder(22).bytes());
        auto state = OpenFile::Load(path, backedUp);
        WriteFile(path, odd);
        fixture::Asked asked;
        const SaveOutcome outcome =
            state->Save(fixture::Unchanged(*state), fixture::Answers(asked, true, true));
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed) << "size " << size;
        EXPECT_EQ(outcome.failure.kind, Failure::Kind::NotEditable) << "size " << size;
        EXPECT_EQ(outcome.failure.path, path) << "size " << size;
        EXPECT_EQ(outcome.failure.finding, finding);
        EXPECT_EQ(asked.changed, 0) << "size " << size;
        EXPECT_EQ(ReadFile(path), odd) << "size " << size;
        EXPECT_EQ(Contents(dir.path()).size(), 1u) << "size " << size;
    }
}

// A ZSNES state whose place another kind of state took is refused at the
// save, and at Save As from it, as no longer a ZSNES state: its regions lie
// elsewhere there. Nothing is written, not even a copy.
TEST(OpenStateZsnesTest, AZsnesStateReplacedByAnotherKindOfStateIsRefusedAtTheSave) {
    TempDir dir;
    const fs::path path = dir / "party.zst";
    WriteFile(path, StateBuilder(23).bytes());
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    const Bytes snapshot = fixture::Snapshot(fixture::Wram(24));
    WriteFile(path, snapshot);
    const Finding noLonger{.kind = FindingKind::NoLongerZsnes};
    fixture::Asked asked;
    const SaveOutcome saved =
        state->Save(fixture::Unchanged(*state), fixture::Answers(asked, true, true));
    EXPECT_EQ(saved.failure.kind, Failure::Kind::NotEditable);
    EXPECT_EQ(saved.failure.path, path);
    EXPECT_EQ(saved.failure.finding, noLonger);
    const SaveOutcome savedAs = state->SaveAs(dir / "copy.zst", fixture::Unchanged(*state),
                                              fixture::Answers(asked, true, true));
    EXPECT_EQ(savedAs.failure.kind, Failure::Kind::NotEditable);
    EXPECT_EQ(savedAs.failure.finding, noLonger);
    EXPECT_EQ(ReadFile(path), snapshot);
    EXPECT_EQ(Contents(dir.path()).size(), 1u);
}

// --- Fixed places of the fields ---------------------------------------------

TEST(OpenStateZsnesTest, FieldsLieAtTheGamesFileOffsets) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, StateBuilder(31).bytes());
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    Edits edits{state->image(), 0, {}};
    edits.image.records[0].Set(Field::ExpHigh, 1999);
    edits.image.records[2].Set(Field::HPMax, 0x03E7);
    edits.image.records[1].Set(Field::Class, 3);
    edits.image.names[1] = NameFieldFromText("Mira");
    ASSERT_TRUE(state->Save(edits, NoQuestions()).saved());

    const Bytes after = ReadFile(path);
    EXPECT_EQ(after[0x1FA10], 0xCF);
    EXPECT_EQ(after[0x1FA11], 0x07);
    EXPECT_EQ(after[0x20015], 0xE7);
    EXPECT_EQ(after[0x20016], 0x03);
    EXPECT_EQ(after[0x1FD26], 3);
    EXPECT_EQ(after[0x381F], 'M');
    EXPECT_EQ(after[0x3821], 'i');
    EXPECT_EQ(after[0x382A], ' ');

    // And back: the same bytes read as the same values.
    const StateImage loaded = ImageIn(path);
    EXPECT_EQ(loaded.records[0].Get(Field::ExpHigh), 1999);
    EXPECT_EQ(loaded.records[2].Get(Field::HPMax), 999);
    EXPECT_EQ(loaded.records[1].Get(Field::Class), 3);
    EXPECT_EQ(loaded.names[1], NameFieldFromText("Mira"));
}

TEST(OpenStateZsnesTest, SlotsFollowOneAnotherWithoutAGap) {
    TempDir dir;
    WriteFile(dir / "game.zst", StateBuilder(32)
                                    .Name(3, NameFieldFromText("Oren"))
                                    .Set(1, Field::MPMaxCopy, -2)
                                    .Set(2, Field::HP, 0x1111)
                                    .Set(3, Field::HP, 0x2222)
                                    .bytes());
    const StateImage image = ImageIn(dir / "game.zst");
    EXPECT_EQ(image.records[0].Get(Field::MPMaxCopy), -2);
    EXPECT_EQ(image.records[1].Get(Field::HP), 0x1111);
    EXPECT_EQ(image.records[2].Get(Field::HP), 0x2222);
    EXPECT_EQ(image.names[2], NameFieldFromText("Oren"));
    const Bytes bytes = ReadFile(dir / "game.zst");
    EXPECT_EQ(bytes[0x1FA05 + 0xD7], 0xFE);
    EXPECT_EQ(bytes[0x1FD05], 0x11);
    EXPECT_EQ(bytes[0x20005], 0x22);
    EXPECT_EQ(bytes[0x382B], 'O');
}

// --- Money ------------------------------------------------------------------

TEST(OpenStateZsnesTest, StoredMoneyLoadsAsItsUnsignedValue) {
    struct Case {
        std::uint8_t b0, b1, b2;
        std::int16_t low;
        std::uint8_t high;
        std::int32_t money;
    };
    const std::vector<Case> cases = {
        {0x00, 0x00, 0x00, 0, 0, 0},
        {0x40, 0x9C, 0x00, -25536, 0, 40000},
        {0x7F, 0x96, 0x98, -27009, 0x98, 9999999},
        {0xFF, 0xFF, 0xFF, -1, 0xFF, 16777215},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFile(dir / "game.zst", StateBuilder(41).MoneyBytes(c.b0, c.b1, c.b2).bytes());
        const StateImage image = ImageIn(dir / "game.zst");
        EXPECT_EQ(image.moneyLow, c.low);
        EXPECT_EQ(image.moneyHigh, c.high);
        EXPECT_EQ(image.Money(), c.money);
    }
}

// The money goes into its three bytes, little-endian, through a handle of
// its own; no other byte of the file changes.
TEST(OpenStateZsnesTest, TheMoneyIsSavedAsThreeBytesAndNothingElseChanges) {
    const std::vector<std::pair<std::uint32_t, Bytes>> cases = {
        {0, {0x00, 0x00, 0x00}},  {40000, {0x40, 0x9C, 0x00}}, {9999999, {0x7F, 0x96, 0x98}},
        {12, {0x0C, 0x00, 0x00}}, {65536, {0x00, 0x00, 0x01}}, {16777215, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [money, bytes] : cases) {
        TempDir dir;
        const fs::path path = dir / "game.zst";
        const Bytes before = StateBuilder(42).MoneyBytes(0xAA, 0xBB, 0xCC).bytes();
        WriteFile(path, before);
        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        Edits edits = fixture::Unchanged(*state);
        edits.money = money;
        edits.edited.MarkMoney();
        ASSERT_TRUE(state->Save(edits, NoQuestions()).saved()) << money;

        Bytes expected = before;
        std::copy(bytes.begin(), bytes.end(), expected.begin() + kMoney);
        EXPECT_EQ(ReadFile(path), expected) << money;
        EXPECT_EQ(state->image().Money(), static_cast<std::int32_t>(money));
        EXPECT_EQ(state->image().moneyHigh, bytes[2]) << money;
    }
}

// Stored money above what the money's box allows is lowered by the box when
// the state is read, and the lowered value is what a save writes.
TEST(OpenStateZsnesTest, StoredMoneyAboveTheLimitIsSavedAsTheLimit) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, StateBuilder(43).MoneyBytes(0xFF, 0xFF, 0xFF).bytes());
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    EditDocument document;
    document.Reset(state->image());
    EXPECT_EQ(document.moneyText(), "9999999");
    ASSERT_TRUE(state->Save(document.TakeSnapshot().edits, NoQuestions()).saved());
    EXPECT_EQ(MoneyBytesOf(ReadFile(path)), (Bytes{0x7F, 0x96, 0x98}));
}

}  // namespace
}  // namespace tessaril
