#include "state/state_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "convert/number_text.h"
#include "state/containers/recognise.h"
#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::RandomImage;
using fixture::ReadFile;
using fixture::StateBuilder;
using fixture::TempDir;
using fixture::WriteFile;

// The regions as the game lays them out, written out here rather than taken
// from the program so that a wrong constant there shows up.
constexpr std::size_t kNames = 0x3813;
constexpr std::size_t kMoney = 0x3837;
constexpr std::size_t kRecords = 0x1FA05;
constexpr std::size_t kEnd = 0x20305;

bool InRegions(std::size_t offset) {
    return (offset >= kNames && offset < kMoney + 3) || (offset >= kRecords && offset < kEnd);
}

// What a file's bytes load as: whatever lies past the end reads as zero.
StateImage ImageOfBytes(const Bytes& file) {
    const auto at = [&](std::size_t offset) -> std::uint8_t {
        return offset < file.size() ? file[offset] : 0;
    };
    StateImage image;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        for (std::size_t i = 0; i < 12; ++i) {
            image.names[slot][i] = at(kNames + 12 * slot + i);
        }
        for (std::size_t i = 0; i < 0x300; ++i) {
            image.records[slot].bytes[i] = at(kRecords + 0x300 * slot + i);
        }
    }
    image.moneyLow = static_cast<std::int16_t>(at(kMoney) | (at(kMoney + 1) << 8));
    image.moneyHigh = at(kMoney + 2);
    return image;
}

Bytes MoneyBytesOf(const Bytes& file) {
    return Bytes(file.begin() + kMoney, file.begin() + kMoney + 3);
}

// --- Load then save, nothing changed -------------------------------------

TEST(StateFileTest, LoadThenSaveLeavesEveryByteAsItWas) {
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
        WriteFile(dir / "game.zst", before);

        const StateImage loaded = LoadState(dir / "game.zst").image;
        ASSERT_EQ(loaded, ImageOfBytes(before)) << "seed " << c.seed;
        const std::string moneyText = ClampTextValue(DecimalText(loaded.Money()), 9999999);
        const StateImage reloaded = SaveState(dir / "game.zst", loaded, moneyText).image;

        EXPECT_EQ(ReadFile(dir / "game.zst"), before) << "seed " << c.seed;
        EXPECT_EQ(reloaded, loaded) << "seed " << c.seed;
    }
}

// --- What a save writes, and what it leaves ------------------------------

TEST(StateFileTest, SaveWritesOnlyTheRegionsWhateverTheLayoutsSize) {
    // V143 without sound or SRAM; with sound and 8 KiB; with sound, 32 KiB
    // and a thumbnail; the largest, with 128 KiB of SRAM.
    for (const std::size_t size :
         {std::size_t{199919}, fixture::kRealisticSize, std::size_t{307035}, std::size_t{405339}}) {
        TempDir dir;
        const Bytes before = StateBuilder(11, size).bytes();
        WriteFile(dir / "game.zst", before);
        const StateImage image = RandomImage(12);

        const LoadedState reloaded = SaveState(dir / "game.zst", image, "1234567");
        const Bytes after = ReadFile(dir / "game.zst");

        ASSERT_EQ(after.size(), size);
        for (std::size_t i = 0; i < size; ++i) {
            if (!InRegions(i)) {
                ASSERT_EQ(after[i], before[i]) << "byte 0x" << std::hex << i;
            }
        }
        StateImage expected = image;
        expected.moneyLow = static_cast<std::int16_t>(0xD687);  // 1234567 = 0x12D687
        expected.moneyHigh = 0x12;
        EXPECT_EQ(ImageOfBytes(after), expected);
        EXPECT_EQ(reloaded.image, expected);
        EXPECT_EQ(reloaded.kind, "ZSNES state (V143)");
    }
}

// A file with the ZSNES header whose size no original layout has may keep
// the work RAM elsewhere (or not at all): nothing is read as a party and
// nothing is written, not even a backup's worth of change.
TEST(StateFileTest, AZsnesHeaderOfAnotherSizeIsRefusedAndLeftAsItWas) {
    const std::vector<std::size_t> sizes = {
        28,       100,  kNames + 5, kMoney + 1,           kRecords + 700,
        kEnd - 1, kEnd, 275301,     std::size_t{1} << 20,
    };
    for (const std::size_t size : sizes) {
        TempDir dir;
        const Bytes before = StateBuilder(21, size).bytes();
        WriteFile(dir / "odd.zst", before);
        for (const bool save : {false, true}) {
            try {
                if (save) {
                    SaveState(dir / "odd.zst", RandomImage(22), "40000");
                } else {
                    LoadState(dir / "odd.zst");
                }
                ADD_FAILURE() << "size " << size << (save ? " saved" : " loaded");
            } catch (const UnsupportedStateError& error) {
                EXPECT_EQ(error.path(), dir / "odd.zst");
                EXPECT_EQ(error.reason(), "a ZSNES state of another layout (size " +
                                              containers::GroupedNumber(size) + " bytes)");
            }
            EXPECT_EQ(ReadFile(dir / "odd.zst"), before) << "size " << size;
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                      1);
        }
    }
}

// --- Fixed places of the fields ---------------------------------------------

TEST(StateFileTest, FieldsLieAtTheGamesFileOffsets) {
    TempDir dir;
    WriteFile(dir / "game.zst", StateBuilder(31).bytes());
    StateImage image = LoadState(dir / "game.zst").image;
    image.records[0].Set(Field::ExpHigh, 1999);
    image.records[2].Set(Field::HPMax, 0x03E7);
    image.records[1].Set(Field::Class, 3);
    image.names[1] = NameFieldFromText("Mira");
    SaveState(dir / "game.zst", image, "0");

    const Bytes after = ReadFile(dir / "game.zst");
    EXPECT_EQ(after[0x1FA10], 0xCF);
    EXPECT_EQ(after[0x1FA11], 0x07);
    EXPECT_EQ(after[0x20015], 0xE7);
    EXPECT_EQ(after[0x20016], 0x03);
    EXPECT_EQ(after[0x1FD26], 3);
    EXPECT_EQ(after[0x381F], 'M');
    EXPECT_EQ(after[0x3821], 'i');
    EXPECT_EQ(after[0x382A], ' ');

    // And back: the same bytes read as the same values.
    const StateImage loaded = LoadState(dir / "game.zst").image;
    EXPECT_EQ(loaded.records[0].Get(Field::ExpHigh), 1999);
    EXPECT_EQ(loaded.records[2].Get(Field::HPMax), 999);
    EXPECT_EQ(loaded.records[1].Get(Field::Class), 3);
    EXPECT_EQ(loaded.names[1], NameFieldFromText("Mira"));
}

TEST(StateFileTest, SlotsFollowOneAnotherWithoutAGap) {
    TempDir dir;
    WriteFile(dir / "game.zst", StateBuilder(32)
                                    .Name(3, NameFieldFromText("Oren"))
                                    .Set(1, Field::MPMaxCopy, -2)
                                    .Set(2, Field::HP, 0x1111)
                                    .Set(3, Field::HP, 0x2222)
                                    .bytes());
    const StateImage image = LoadState(dir / "game.zst").image;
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

TEST(StateFileTest, StoredMoneyLoadsAsItsUnsignedValue) {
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
        const StateImage image = LoadState(dir / "game.zst").image;
        EXPECT_EQ(image.moneyLow, c.low);
        EXPECT_EQ(image.moneyHigh, c.high);
        EXPECT_EQ(image.Money(), c.money);
    }
}

TEST(StateFileTest, MoneyTextIsSavedAsThreeBytes) {
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"0", {0x00, 0x00, 0x00}},        {"40000", {0x40, 0x9C, 0x00}},
        {"9999999", {0x7F, 0x96, 0x98}},  {"12.5", {0x0C, 0x00, 0x00}},
        {"13.5", {0x0E, 0x00, 0x00}},     {"abc", {0x00, 0x00, 0x00}},
        {"", {0x00, 0x00, 0x00}},         {" 1 2 Luc", {0x0C, 0x00, 0x00}},
        {"16777215", {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [text, money] : cases) {
        TempDir dir;
        const Bytes before = StateBuilder(42).MoneyBytes(0xAA, 0xBB, 0xCC).bytes();
        WriteFile(dir / "game.zst", before);
        const StateImage reloaded =
            SaveState(dir / "game.zst", LoadState(dir / "game.zst").image, text).image;
        const Bytes after = ReadFile(dir / "game.zst");
        EXPECT_EQ(MoneyBytesOf(after), money) << "text \"" << text << "\"";
        EXPECT_EQ(reloaded.moneyHigh, money[2]) << "text \"" << text << "\"";
        Bytes rest = after;
        std::copy_n(before.begin() + kMoney, 3, rest.begin() + kMoney);
        EXPECT_EQ(rest, before) << "text \"" << text << "\"";
    }
}

// Stored money above what the box allows is lowered by the box, and the
// lowered value is what a save writes.
TEST(StateFileTest, StoredMoneyAboveTheLimitIsSavedAsTheLimit) {
    TempDir dir;
    WriteFile(dir / "game.zst", StateBuilder(43).MoneyBytes(0xFF, 0xFF, 0xFF).bytes());
    const StateImage image = LoadState(dir / "game.zst").image;
    const std::string shown = ClampTextValue(DecimalText(image.Money()), 9999999);
    EXPECT_EQ(shown, "9999999");
    SaveState(dir / "game.zst", image, shown);
    EXPECT_EQ(MoneyBytesOf(ReadFile(dir / "game.zst")), (Bytes{0x7F, 0x96, 0x98}));
}

TEST(StateFileTest, MoneyThatDoesNotFitWritesNothing) {
    for (const char* text : {"-1", "16777216", "1e400",
                             "&H"
                             "FFFFFFFFFF"}) {
        TempDir dir;
        const Bytes before = StateBuilder(44).bytes();
        WriteFile(dir / "game.zst", before);
        EXPECT_THROW(SaveState(dir / "game.zst", RandomImage(45), text), std::out_of_range) << text;
        EXPECT_EQ(ReadFile(dir / "game.zst"), before) << text;
    }
}

TEST(StateFileTest, WriteMoneyChangesOnlyItsThreeBytes) {
    const std::vector<std::pair<double, Bytes>> cases = {
        {0, {0x00, 0x00, 0x00}},    {40000, {0x40, 0x9C, 0x00}}, {9999999, {0x7F, 0x96, 0x98}},
        {12.5, {0x0C, 0x00, 0x00}}, {13.5, {0x0E, 0x00, 0x00}},  {16777215, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, money] : cases) {
        TempDir dir;
        const Bytes before = StateBuilder(46).bytes();
        WriteFile(dir / "game.zst", before);
        WriteMoney(0x3837, value, dir / "game.zst");
        Bytes expected = before;
        std::copy(money.begin(), money.end(), expected.begin() + kMoney);
        EXPECT_EQ(ReadFile(dir / "game.zst"), expected) << "value " << value;
    }
}

// --- Short files ------------------------------------------------------------

// --- Files that cannot be loaded or saved -----------------------------------

struct BadPath {
    const char* what;
    fs::path path;
    std::optional<std::errc> error;  // the failure the system gives, where it does not vary
};

// Paths that fail for every user, root included.
std::vector<BadPath> BadPaths(const TempDir& dir) {
    WriteFile(dir / "plain.zst", StateBuilder(61).bytes());
    fs::create_directory(dir / "folder.zst");
    std::vector<BadPath> paths = {
        {"a missing file", dir / "missing.zst", std::errc::no_such_file_or_directory},
        {"a directory", dir / "folder.zst", std::errc::is_a_directory},
        {"a path under a missing folder", dir / "nowhere" / "game.zst",
         std::errc::no_such_file_or_directory},
        {"a path under a regular file", dir / "plain.zst" / "game.zst", std::errc::not_a_directory},
    };
    if (fixture::MakeFifo(dir / "pipe.zst")) {
        paths.push_back(
            {"a named pipe, which would block a read forever", dir / "pipe.zst", std::nullopt});
    }
    return paths;
}

void ExpectNamesFileAndReason(const StateFileError& error, const BadPath& bad) {
    EXPECT_EQ(error.path(), bad.path) << bad.what;
    EXPECT_NE(std::string(error.what()).find(bad.path.string()), std::string::npos)
        << bad.what << ": " << error.what();
    EXPECT_FALSE(error.reason().empty()) << bad.what;
    EXPECT_NE(std::string(error.what()).find(error.reason()), std::string::npos) << bad.what;
    if (bad.error) {
        EXPECT_EQ(error.reason(), file_access::testing::ReasonFor(*bad.error)) << bad.what;
    }
}

// The folder's entries with their sizes: a failed operation must neither
// create nor change any of them.
std::vector<std::pair<fs::path, std::uintmax_t>> Listing(const TempDir& dir) {
    std::vector<std::pair<fs::path, std::uintmax_t>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        entries.emplace_back(entry.path(), entry.is_regular_file() ? entry.file_size() : 0);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// --- Calls on the file ------------------------------------------------------

// One descriptor per open, each region read or written once, unbuffered.
TEST(StateFileTest, LoadAndSaveMakeTheFewestCallsOnTheFile) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, StateBuilder(71).bytes());
    using file_access::testing::CallCounts;

    file_access::testing::ResetCounts();
    const StateImage image = LoadState(path).image;
    CallCounts load;
    load.opens = 1;
    load.statuses = 1;
    load.reads = 3;                        // the header, names with money, records
    load.bytesRead = 28 + 36 + 3 + 0x900;  // nothing more than these
    load.closes = 1;
    EXPECT_EQ(file_access::testing::Counts(), load);

    file_access::testing::ResetCounts();
    SaveState(path, image, "500");
    CallCounts save;
    save.opens = 2;  // names and records through one handle, the money through another
    save.statuses = 2;
    save.reads = 1;  // the header: a file is recognised before anything is written to it
    save.bytesRead = 28;
    save.writes = 3;
    save.bytesWritten = 36 + 0x900 + 3;
    save.flushes = 2;
    save.closes = 2;
    CallCounts expected = save;  // then the reload
    expected.opens += load.opens;
    expected.statuses += load.statuses;
    expected.reads += load.reads;
    expected.bytesRead += load.bytesRead;
    expected.closes += load.closes;
    EXPECT_EQ(file_access::testing::Counts(), expected);
}

TEST(StateFileErrorTest, AFailedLoadOrSaveNamesTheFileAndTheReasonAndCreatesNothing) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> operations = {
        {"load", [](const fs::path& path) { LoadState(path); }},
        {"save", [](const fs::path& path) { SaveState(path, RandomImage(62), "100"); }},
    };
    TempDir dir;
    const std::vector<BadPath> badPaths = BadPaths(dir);
    for (const auto& [operation, run] : operations) {
        for (const auto& bad : badPaths) {
            const auto listing = Listing(dir);
            const Bytes plain = ReadFile(dir / "plain.zst");
            try {
                run(bad.path);
                ADD_FAILURE() << operation << " succeeded on " << bad.what;
            } catch (const StateFileError& error) {
                ExpectNamesFileAndReason(error, bad);
            }
            EXPECT_EQ(Listing(dir), listing) << operation << ", " << bad.what;
            EXPECT_EQ(ReadFile(dir / "plain.zst"), plain) << operation << ", " << bad.what;
        }
    }
}

// The file was loaded, then removed behind the editor's back.
TEST(StateFileErrorTest, SavingAFileThatVanishedIsAnErrorAndMakesNoFile) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, StateBuilder(63).bytes());
    const StateImage image = LoadState(path).image;
    fs::remove(path);
    try {
        SaveState(path, image, "5");
        ADD_FAILURE() << "saved into a file that no longer exists";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.reason(),
                  file_access::testing::ReasonFor(std::errc::no_such_file_or_directory));
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THROW(WriteMoney(0x3837, 5, path), StateFileError);
    EXPECT_FALSE(fs::exists(path));
}

TEST(StateFileErrorTest, AFileThatCannotBeWrittenStillLoads) {
    TempDir dir;
    const fs::path path = dir / "read-only.zst";
    const Bytes bytes = StateBuilder(64).Money(777).bytes();
    WriteFile(path, bytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const StateImage image = LoadState(path).image;
    EXPECT_EQ(image, ImageOfBytes(bytes));
    EXPECT_EQ(image.Money(), 777);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace tessaril
