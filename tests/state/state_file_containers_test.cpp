// Loading and saving through each container: the party read from the work
// RAM wherever the container keeps it, and written back in the form the
// file came in, with every other byte of the state as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/file_access.h"
#include "state/state_file.h"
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

bool InRegions(std::size_t wramOffset) {
    return (wramOffset >= kNames && wramOffset < kMoney + 3) ||
           (wramOffset >= kRecords && wramOffset < kRecords + 3 * 0x300);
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

StateImage WithMoney(StateImage image, std::uint32_t money) {
    image.moneyLow = static_cast<std::int16_t>(money & 0xFFFF);
    image.moneyHigh = static_cast<std::uint8_t>(money >> 16);
    return image;
}

enum class Wrap { None, Gzip, Rzip };

struct Case {
    const char* what;
    Bytes plain;  // the state without its compression
    Wrap wrap;
    std::string kind;
};

Bytes Wrapped(const Case& c) {
    switch (c.wrap) {
        case Wrap::Gzip:
            return fixture::Gzip(c.plain);
        case Wrap::Rzip:
            return fixture::Rzip(c.plain, 65536);
        case Wrap::None:
            break;
    }
    return c.plain;
}

Bytes Unwrapped(const Bytes& file, Wrap wrap) {
    switch (wrap) {
        case Wrap::Gzip:
            return fixture::Gunzip(file);
        case Wrap::Rzip:
            return fixture::Unrzip(file);
        case Wrap::None:
            break;
    }
    return file;
}

// Where each case's plain bytes keep the work RAM.
std::size_t WramIn(const Bytes& plain, const Bytes& wram) {
    const auto found = std::search(plain.begin(), plain.end(), wram.begin(), wram.end());
    return static_cast<std::size_t>(found - plain.begin());
}

std::vector<Case> Cases(const Bytes& wram) {
    const Bytes snapshot = fixture::Snapshot(wram);
    const Bytes rastate =
        fixture::Rastate({{"MEM ", snapshot, 0x77}, {"ACHV", fixture::RandomBytes(19, 9), 0x11}});
    return {
        {"ZSNES V0.6", fixture::ZsnesState({6, false, 0, true}, wram), Wrap::None,
         "ZSNES state (V0.6)"},
        {"ZSNES V143", fixture::ZsnesState({143, true, 32 << 10, true}, wram), Wrap::None,
         "ZSNES state (V143)"},
        {"Snes9x", snapshot, Wrap::None, "Snes9x state"},
        {"Snes9x gzip", snapshot, Wrap::Gzip, "Snes9x state, gzip"},
        {"Snes9x before 1.52, gzip, ------ length",
         fixture::Snapshot(wram, {.oldMagic = true, .dashedVram = true}), Wrap::Gzip,
         "Snes9x state, gzip"},
        {"RetroArch RASTATE", rastate, Wrap::None, "RetroArch state (RASTATE)"},
        {"RetroArch RZIP", snapshot, Wrap::Rzip, "RetroArch state (RZIP)"},
        {"RetroArch RZIP, RASTATE", rastate, Wrap::Rzip, "RetroArch state (RZIP, RASTATE)"},
    };
}

TEST(StateFileContainersTest, EachContainerLoadsAndSavesInTheFormItCameIn) {
    const StateImage before = fixture::RandomImage(81);
    Bytes wram = fixture::Wram(82);
    PutImage(wram, 0, before, 40000);
    const StateImage edited = fixture::RandomImage(83);

    for (const Case& c : Cases(wram)) {
        TempDir dir;
        const fs::path path = dir / "state";
        const Bytes file = Wrapped(c);
        WriteFile(path, file);

        const LoadedState loaded = LoadState(path);
        EXPECT_EQ(loaded.kind, c.kind) << c.what;
        EXPECT_EQ(loaded.image, WithMoney(before, 40000)) << c.what;

        const LoadedState saved = SaveState(path, edited, "1234567");
        EXPECT_EQ(saved.kind, c.kind) << c.what;
        EXPECT_EQ(saved.image, WithMoney(edited, 1234567)) << c.what;
        EXPECT_EQ(LoadState(path), saved) << c.what;

        const Bytes after = ReadFile(path);
        EXPECT_TRUE(std::equal(file.begin(), file.begin() + 8, after.begin())) << c.what;
        const Bytes plain = Unwrapped(after, c.wrap);
        Bytes expected = c.plain;
        PutImage(expected, WramIn(c.plain, wram), edited, 1234567);
        EXPECT_EQ(plain, expected) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
            << c.what << ": a file was left beside the state";
    }
}

// Two real Snes9x snapshots (of another game, so the regions hold its data):
// an edit must leave every other byte of the state as it was and keep the
// file a gzip snapshot.
TEST(StateFileContainersTest, RealSnes9xStatesKeepEveryByteOutsideTheRegions) {
    const fs::path shared = TESSARIL_SHARED_STATES;
    constexpr std::size_t kRealWram = 68528 + 11;  // after the RAM block's header
    for (const char* name : {"simcity-snes9x-v11.state", "simcity-snes9x-v11-free.state"}) {
        ASSERT_TRUE(fs::is_regular_file(shared / name)) << (shared / name);
        TempDir dir;
        const fs::path path = dir / name;
        fs::copy_file(shared / name, path);
        // The shared states are read-only, and so is a copy: saving into it
        // would work for root alone (and, on Windows, for nobody).
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        const Bytes original = fixture::Gunzip(ReadFile(path));
        ASSERT_EQ(original.size(), 1164470u) << name;

        LoadedState state = LoadState(path);
        EXPECT_EQ(state.kind, "Snes9x state, gzip") << name;
        Bytes wram(original.begin() + kRealWram, original.begin() + kRealWram + 0x20000);
        const auto moneyWas = static_cast<std::uint32_t>(state.image.Money());
        StateImage image = state.image;
        image.names[1] = NameFieldFromText("Mira");
        image.records[2].Set(Field::Level, 42);
        const std::uint32_t money = moneyWas == 777 ? 778 : 777;

        const LoadedState saved = SaveState(path, image, std::to_string(money));

        const Bytes file = ReadFile(path);
        ASSERT_GE(file.size(), 2u);
        EXPECT_EQ(file[0], 0x1F) << name;
        EXPECT_EQ(file[1], 0x8B) << name;
        const Bytes after = fixture::Gunzip(file);
        ASSERT_EQ(after.size(), original.size()) << name;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool region =
                i >= kRealWram && i < kRealWram + 0x20000 && InRegions(i - kRealWram);
            if (!region) {
                ASSERT_EQ(after[i], original[i]) << name << ", byte " << i;
            } else {
                changed += after[i] != original[i];
            }
        }
        EXPECT_GT(changed, 0u) << name;
        const LoadedState reloaded = LoadState(path);
        EXPECT_EQ(reloaded, saved) << name;
        EXPECT_EQ(reloaded.image.names[1], NameFieldFromText("Mira")) << name;
        EXPECT_EQ(reloaded.image.records[2].Get(Field::Level), 42) << name;
        EXPECT_EQ(reloaded.image.Money(), static_cast<std::int32_t>(money)) << name;
    }
}

// The file may change between load and save (the player confirms saving
// over a newer state): the save rebuilds what is on disk, never the state as
// it was loaded, and a load reads what is on disk, never the state as saved.
TEST(StateFileContainersTest, LoadAndSaveAlwaysWorkOnWhatIsOnDisk) {
    TempDir dir;
    const fs::path path = dir / "game.000";
    const StateImage older = fixture::RandomImage(95);
    const StateImage newer = fixture::RandomImage(96);
    Bytes olderWram = fixture::Wram(95);
    PutImage(olderWram, 0, older, 100);
    Bytes newerWram = fixture::Wram(96);
    PutImage(newerWram, 0, newer, 200);
    const Bytes olderFile = fixture::Gzip(fixture::Snapshot(olderWram));
    const Bytes newerSnapshot = fixture::Snapshot(newerWram);

    WriteFile(path, olderFile);
    const StateImage edited = fixture::RandomImage(97);
    EXPECT_EQ(LoadState(path).image, WithMoney(older, 100));

    WriteFile(path, fixture::Gzip(newerSnapshot));
    EXPECT_EQ(SaveState(path, edited, "5").image, WithMoney(edited, 5));
    Bytes expected = newerSnapshot;
    PutImage(expected, WramIn(newerSnapshot, newerWram), edited, 5);
    EXPECT_EQ(fixture::Gunzip(ReadFile(path)), expected);

    WriteFile(path, olderFile);
    EXPECT_EQ(LoadState(path).image, WithMoney(older, 100));
}

// A rebuilt state replaces the file all or nothing: whichever step fails,
// the player's file is as it was and nothing is left beside it.
TEST(StateFileContainersTest, AFailedRebuildLeavesTheFileUntouched) {
    using file_access::testing::Fault;
    const Bytes file = fixture::Gzip(fixture::Snapshot(fixture::Wram(91)));
    for (const auto& [fault, after] : std::vector<std::pair<Fault, std::uint64_t>>{
             {Fault::DiskFull, 0},
             {Fault::DiskFull, 1000},
             {Fault::FlushFails, 0},
             {Fault::RenameFails, 0},
             {Fault::CreateFails, 0},
         }) {
        TempDir dir;
        const fs::path path = dir / "game.000";
        WriteFile(path, file);
        file_access::testing::InjectFault(fault, after);
        EXPECT_THROW(SaveState(path, fixture::RandomImage(92), "5"), StateFileError);
        file_access::testing::ClearFaults();
        EXPECT_EQ(ReadFile(path), file);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// A file the editor cannot edit is refused by Load and by Save alike, with
// what was found, and stays exactly as it was.
TEST(StateFileContainersTest, RefusedFilesAreNamedAndLeftAsTheyWere) {
    const Bytes snapshot = fixture::Snapshot(fixture::Wram(93));
    const Bytes gzip = fixture::Gzip(snapshot);
    const std::string text = "slot=1\nname=Tessaril\n";
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "it is empty"},
        {Bytes(text.begin(), text.end()), "it is a text file"},
        {Bytes(300000, 0), "every one of its 300,000 bytes is zero"},
        {Bytes(gzip.begin(), gzip.begin() + 5000), "the gzip data is cut short"},
        {Bytes(snapshot.begin(), snapshot.begin() + 80000), "runs past the end"},
        {fixture::Gzip(Bytes(text.begin(), text.end())), "compressed with gzip, but it is a text"},
    };
    for (const auto& [bytes, finding] : cases) {
        for (const bool save : {false, true}) {
            TempDir dir;
            const fs::path path = dir / "not-a-state.state";
            WriteFile(path, bytes);
            try {
                if (save) {
                    SaveState(path, fixture::RandomImage(94), "1");
                } else {
                    LoadState(path);
                }
                ADD_FAILURE() << finding << ": accepted";
            } catch (const UnsupportedStateError& error) {
                EXPECT_EQ(error.path(), path);
                EXPECT_NE(error.reason().find(finding), std::string::npos) << error.reason();
                EXPECT_NE(std::string(error.what()).find(path.filename().string()),
                          std::string::npos);
            }
            EXPECT_EQ(ReadFile(path), bytes) << finding;
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                      1);
        }
    }
}

}  // namespace
}  // namespace tessaril
