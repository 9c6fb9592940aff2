// The real states Debian's RetroArch 1.14 wrote with its three bsnes-mercury
// cores, from a test ROM that fills the work RAM with a known pattern: each
// opens with its work RAM exactly where the pattern lies, and a save through
// the open state changes the edited bytes and nothing else, wrapped as the
// file came.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/open_state.h"
#include "state_fixture.h"

#ifndef TESSARIL_SHARED_STATES
#error "TESSARIL_SHARED_STATES must name the folder of the real states"
#endif

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

// Work-RAM offsets of the regions, written out here so that a wrong
// constant in the program shows up.
constexpr std::size_t kNames = 0x2C00;
constexpr std::size_t kMoney = 0x2C24;
constexpr std::size_t kRecords = 0x1EDF2;
constexpr std::size_t kWram = 0x20000;

// What the ROM leaves in the work RAM: at even offset o of bank $7E the
// little-endian word o, of bank $7F the word o ^ 0xA5A5; and 32-byte markers
// that start with their address.
struct Marker {
    std::size_t at;
    std::string_view text;
};
constexpr Marker kMarkers[] = {
    {0x2000, "WR7E2000"}, {0xEDF2, "WR7EEDF2"}, {0x10000, "WR7F0000"}, {0x1EDF2, "WR7FEDF2"}};
constexpr std::size_t kMarkerSize = 32;

std::uint8_t PatternAt(std::size_t offset) {
    const auto even = static_cast<std::uint16_t>(offset & 0xFFFE);
    const std::uint16_t word = offset < 0x10000 ? even : even ^ 0xA5A5;
    return static_cast<std::uint8_t>(word >> (8 * (offset & 1)));
}

// Where the ROM's work RAM lies in the core's unwrapped bytes, found from
// its first marker and checked over all 128 KiB: an answer that owes
// nothing to the program under test.
std::size_t WramIn(const Bytes& plain) {
    const std::string_view first = kMarkers[0].text;
    const auto found = std::search(plain.begin(), plain.end(), first.begin(), first.end());
    if (found == plain.end() || found - plain.begin() < static_cast<std::ptrdiff_t>(0x2000) ||
        plain.end() - found < static_cast<std::ptrdiff_t>(kWram - 0x2000)) {
        ADD_FAILURE() << "the ROM's work RAM is not in the state";
        return 0;
    }
    const std::size_t wram = static_cast<std::size_t>(found - plain.begin()) - 0x2000;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < kWram; ++i) {
        const auto marker =
            std::find_if(std::begin(kMarkers), std::end(kMarkers),
                         [i](const Marker& m) { return i >= m.at && i < m.at + kMarkerSize; });
        if (marker == std::end(kMarkers)) {
            wrong += plain[wram + i] != PatternAt(i);
        } else if (i < marker->at + marker->text.size()) {
            wrong += plain[wram + i] != static_cast<std::uint8_t>(marker->text[i - marker->at]);
        }
    }
    EXPECT_EQ(wrong, 0u) << "bytes of the work RAM at " << wram << " differ from the ROM's";
    return wram;
}

void PutImage(Bytes& bytes, std::size_t wram, const StateImage& image, std::uint32_t money) {
    for (std::size_t slot = 0; slot < 3; ++slot) {
        std::copy(image.names[slot].begin(), image.names[slot].end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(wram + kNames + 12 * slot));
        std::copy(image.records[slot].bytes.begin(), image.records[slot].bytes.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(wram + kRecords + 0x300 * slot));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        bytes[wram + kMoney + i] = static_cast<std::uint8_t>(money >> (8 * i));
    }
}

struct RealState {
    const char* file;
    const char* profile;  // as the state's bytes name it
    bool rzip;
};

constexpr RealState kStates[] = {
    {"perf-sram-rzip.state", "Performance", true},
    {"acc-nosram-raw.state", "Accuracy", false},
    {"bal-sram-raw.state", "Balanced", false},
};

// What the editor finds the state to be: RetroArch puts the core's state in
// a RASTATE container, and that in RZIP when it compresses.
StateKind KindOf(const RealState& real) {
    return {.family = StateKind::Family::RetroArch,
            .layers = real.rzip ? std::vector{StateLayer::Rzip, StateLayer::Rastate}
                                : std::vector{StateLayer::Rastate},
            .core = StateKind::Core::BsnesMercury,
            .profile = real.profile};
}

// The file's bytes with RetroArch's compression taken off.
Bytes Plain(const Bytes& file, bool rzip) {
    return rzip ? fixture::Unrzip(file) : file;
}

class BsnesMercuryStatesTest : public ::testing::Test {
protected:
    // A writable copy of the shared (read-only) state.
    fs::path Copy(const char* name) {
        const fs::path shared = fs::path(TESSARIL_SHARED_STATES) / "bsnes-mercury" / name;
        EXPECT_TRUE(fs::is_regular_file(shared)) << shared;
        const fs::path path = dir / name;
        fs::copy_file(shared, path);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        return path;
    }

    TempDir dir;
    BackedUpFiles backedUp;
};

TEST_F(BsnesMercuryStatesTest, EachOpensWithTheWorkRamWhereTheRomPutIt) {
    for (const RealState& real : kStates) {
        const fs::path path = Copy(real.file);
        const Bytes plain = Plain(ReadFile(path), real.rzip);
        const std::size_t wram = WramIn(plain);

        const auto state = OpenFile::Load(path, backedUp);
        EXPECT_EQ(state->kind(), KindOf(real));
        Bytes expected = plain;
        PutImage(expected, wram, state->image(),
                 static_cast<std::uint32_t>(state->image().Money()));
        EXPECT_EQ(expected, plain) << real.file << ": the regions are not read from the work RAM";
        // The pattern's words 0x2C24 and 0x2C26.
        EXPECT_EQ(state->image().Money(), 0x262C24) << real.file;
    }
}

TEST_F(BsnesMercuryStatesTest, ASaveChangesTheEditedBytesAloneAndWrapsTheStateAsItCame) {
    for (const RealState& real : kStates) {
        const fs::path path = Copy(real.file);
        const Bytes original = ReadFile(path);
        const Bytes plain = Plain(original, real.rzip);
        const std::size_t wram = WramIn(plain);

        const auto state = OpenFile::Load(path, backedUp);
        Edits edits{state->image(), 1234567, {}};
        edits.image.names[2] = NameFieldFromText("Zed");
        edits.image.records[1].Set(Field::Level, 42);
        edits.image.records[0].Set(Field::HPMax, 999);
        edits.edited.MarkName(2);
        edits.edited.MarkField(1, Field::Level);
        edits.edited.MarkField(0, Field::HPMax);
        edits.edited.MarkMoney();
        const SaveOutcome outcome = state->Save(edits, fixture::NoQuestions());
        ASSERT_TRUE(outcome.saved()) << real.file;
        EXPECT_EQ(outcome.backups, std::vector<fs::path>{BackupPathOf(path)});
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original) << real.file;

        Bytes expected = plain;
        PutImage(expected, wram, edits.image, edits.money);
        ASSERT_NE(expected, plain);
        const Bytes file = ReadFile(path);
        EXPECT_EQ(Plain(file, real.rzip), expected) << real.file;
        if (real.rzip) {
            // RetroArch's chunks of 128 KiB at zlib level 6.
            EXPECT_EQ(file, fixture::Rzip(expected, 131072, 6)) << real.file;
        }

        const auto reloaded = OpenFile::Load(path, backedUp);
        EXPECT_EQ(reloaded->kind(), KindOf(real));
        EXPECT_EQ(reloaded->image().names[2], NameFieldFromText("Zed")) << real.file;
        EXPECT_EQ(reloaded->image().records[1].Get(Field::Level), 42) << real.file;
        EXPECT_EQ(reloaded->image().Money(), 1234567) << real.file;
    }
}

// RetroArch compressed each chunk at level 6, as the editor does: a save
// that changes nothing gives back the very file RetroArch wrote.
TEST_F(BsnesMercuryStatesTest, ASaveWithoutEditsGivesBackTheFileRetroArchWrote) {
    for (const RealState& real : kStates) {
        const fs::path path = Copy(real.file);
        const Bytes original = ReadFile(path);
        const auto state = OpenFile::Load(path, backedUp);
        ASSERT_TRUE(state->Save(fixture::Unchanged(*state), fixture::NoQuestions()).saved())
            << real.file;
        EXPECT_EQ(ReadFile(path), original) << real.file;
    }
}

// A real state altered where the editor tells its layout: refused at the
// load with what was found, and left as it was.
TEST_F(BsnesMercuryStatesTest, AStateOfAnotherVersionOrProfileIsRefusedAndLeftAsItWas) {
    struct Case {
        std::size_t at;  // in the core's state, which the raw file holds 16 bytes in
        std::string_view with;
        Finding finding;
    };
    const Case cases[] = {
        {4,
         std::string_view("\x1A", 1),
         {.kind = FindingKind::BsnesSerializerVersion,
          .in = FoundIn::Rastate,
          .value = 26,
          .expected = 27}},
        {584,
         std::string_view("Accuracy", 8),
         {.kind = FindingKind::BsnesMercuryOddSize,
          .value = 94356,
          .bytes = {'A', 'c', 'c', 'u', 'r', 'a', 'c', 'y'}}},
    };
    for (const Case& c : cases) {
        const fs::path path = Copy("bal-sram-raw.state");
        Bytes bytes = ReadFile(path);
        std::copy(c.with.begin(), c.with.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(16 + c.at));
        WriteFile(path, bytes);
        try {
            OpenFile::Load(path, backedUp);
            ADD_FAILURE() << "opened; expected: " << FindingName(c.finding.kind);
        } catch (const UnsupportedStateError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.finding(), c.finding);
        }
        EXPECT_EQ(ReadFile(path), bytes);
        fs::remove(path);
    }
}

}  // namespace
}  // namespace tessaril
