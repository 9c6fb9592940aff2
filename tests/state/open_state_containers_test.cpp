// Loading, editing and saving a state of every container the editor reads,
// through the open state: the party read from the work RAM wherever the
// container keeps it, and written back in the form the file came in, with
// every other byte of the state as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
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
using fixture::Contents;
using fixture::ImageIn;
using fixture::NoQuestions;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

// Work-RAM offsets of the regions, written out here so that a wrong
// constant in the program shows up.
constexpr std::size_t kNames = 0x2C00;
constexpr std::size_t kMoney = 0x2C24;
constexpr std::size_t kRecords = 0x1EDF2;

// The image of the work RAM at wram in plain.
StateImage ImageAt(const Bytes& plain, std::size_t wram) {
    StateImage image;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(wram + kNames + 12 * slot), 12,
                    image.names[slot].begin());
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(wram + kRecords + 0x300 * slot),
                    0x300, image.records[slot].bytes.begin());
    }
    image.moneyLow =
        static_cast<std::int16_t>(plain[wram + kMoney] | plain[wram + kMoney + 1] << 8);
    image.moneyHigh = plain[wram + kMoney + 2];
    return image;
}

// plain with image and money written at the work RAM at wram.
Bytes WithImage(Bytes plain, std::size_t wram, const StateImage& image, std::uint32_t money) {
    for (std::size_t slot = 0; slot < 3; ++slot) {
        std::copy(image.names[slot].begin(), image.names[slot].end(),
                  plain.begin() + static_cast<std::ptrdiff_t>(wram + kNames + 12 * slot));
        std::copy(image.records[slot].bytes.begin(), image.records[slot].bytes.end(),
                  plain.begin() + static_cast<std::ptrdiff_t>(wram + kRecords + 0x300 * slot));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        plain[wram + kMoney + i] = static_cast<std::uint8_t>(money >> (8 * i));
    }
    return plain;
}

StateImage WithMoney(StateImage image, std::uint32_t money) {
    image.moneyLow = static_cast<std::int16_t>(money & 0xFFFF);
    image.moneyHigh = static_cast<std::uint8_t>(money >> 16);
    return image;
}

enum class Wrap { None, Gzip, Rzip };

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

// Where the plain bytes keep the work RAM.
std::size_t WramIn(const Bytes& plain, const Bytes& wram) {
    const auto found = std::search(plain.begin(), plain.end(), wram.begin(), wram.end());
    return static_cast<std::size_t>(found - plain.begin());
}

struct Row {
    std::string what;
    Bytes file;
    Wrap wrap;
    std::size_t wram;  // where the work RAM starts in the unwrapped file
    StateKind kind;
    // The bytes of the header that a save keeps as they were: the magic, and
    // for RZIP the chunk size and the length too.
    std::size_t head;
};

Row Synthetic(std::string what, const Bytes& plain, Wrap wrap, const Bytes& wram, StateKind kind) {
    Bytes file = plain;
    if (wrap == Wrap::Gzip) {
        file = fixture::Gzip(plain);
    } else if (wrap == Wrap::Rzip) {
        file = fixture::Rzip(plain, 65536);
    }
    return {std::move(what),     std::move(file), wrap,
            WramIn(plain, wram), std::move(kind), wrap == Wrap::Rzip ? 20u : 8u};
}

// Every container, and the real Snes9x states of another game (so their
// regions hold that game's data, which is all the same to a save).
std::vector<Row> Rows() {
    const Bytes wram = fixture::Wram(82);
    const Bytes snapshot = fixture::Snapshot(wram);
    const Bytes rastate =
        fixture::Rastate({{"MEM ", snapshot, 0x77}, {"ACHV", fixture::RandomBytes(19, 9), 0x11}});
    using F = StateKind::Family;
    using L = StateLayer;
    const StateKind v06{.family = F::Zsnes, .version = "V0.6"};
    const StateKind v143{.family = F::Zsnes, .version = "V143"};
    const StateKind snes9xGzip{.family = F::Snes9x, .layers = {L::Gzip}};
    std::vector<Row> rows = {
        Synthetic("ZSNES V0.6 with a thumbnail", fixture::ZsnesState({6, false, 0, true}, wram),
                  Wrap::None, wram, v06),
        Synthetic("ZSNES V0.6 with sound", fixture::ZsnesState({6, true, 0, false}, wram),
                  Wrap::None, wram, v06),
        Synthetic("ZSNES V143 without sound or SRAM",
                  fixture::ZsnesState({143, false, 0, false}, wram), Wrap::None, wram, v143),
        Synthetic("ZSNES V143 with sound and 8 KiB",
                  fixture::ZsnesState({143, true, 8 << 10, false}, wram), Wrap::None, wram, v143),
        Synthetic("ZSNES V143 with sound, 32 KiB and a thumbnail",
                  fixture::ZsnesState({143, true, 32 << 10, true}, wram), Wrap::None, wram, v143),
        Synthetic("ZSNES V143, the largest",
                  fixture::ZsnesState({143, true, 128 << 10, true}, wram), Wrap::None, wram, v143),
        Synthetic("Snes9x", snapshot, Wrap::None, wram, {.family = F::Snes9x}),
        Synthetic("Snes9x gzip", snapshot, Wrap::Gzip, wram, snes9xGzip),
        Synthetic("Snes9x before 1.52, gzip, ------ length",
                  fixture::Snapshot(wram, {.oldMagic = true, .dashedVram = true}), Wrap::Gzip, wram,
                  snes9xGzip),
        Synthetic("RetroArch RASTATE", rastate, Wrap::None, wram,
                  {.family = F::RetroArch, .layers = {L::Rastate}}),
        Synthetic("RetroArch RZIP", snapshot, Wrap::Rzip, wram,
                  {.family = F::RetroArch, .layers = {L::Rzip}}),
        Synthetic("RetroArch RZIP, RASTATE", rastate, Wrap::Rzip, wram,
                  {.family = F::RetroArch, .layers = {L::Rzip, L::Rastate}}),
    };
    const fs::path shared = TESSARIL_SHARED_STATES;
    for (const char* name : {"simcity-snes9x-v11.state", "simcity-snes9x-v11-free.state"}) {
        // The work RAM follows the RAM block's header.
        rows.push_back({std::string("real Snes9x ") + name, ReadFile(shared / name), Wrap::Gzip,
                        68528 + 11, snes9xGzip, 8});
    }
    return rows;
}

// Load, edit every region (a name, a record's field, the money), save: the
// regions hold the edits, every other byte of the state is as it was (in
// the unwrapped content: recompressed bytes need not be the original's), the
// file is still of its kind, and the .bak is the original.
TEST(OpenStateContainersTest, EachContainerLoadsAndSavesInTheFormItCameIn) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        const fs::path path = dir / "state";
        WriteFile(path, row.file);
        const Bytes plain = Unwrapped(row.file, row.wrap);
        ASSERT_LE(row.wram + 0x20000, plain.size());

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        EXPECT_EQ(state->kind(), row.kind);
        EXPECT_EQ(state->image(), ImageAt(plain, row.wram));

        Edits edits = fixture::Unchanged(*state);
        edits.image.names[1] = NameFieldFromText("Mira");
        edits.edited.MarkName(1);
        edits.image.records[2].Set(Field::Level, 42);
        edits.edited.MarkField(2, Field::Level);
        edits.money = edits.money == 1234567 ? 7654321 : 1234567;
        edits.edited.MarkMoney();
        const Bytes expected = WithImage(plain, row.wram, edits.image, edits.money);
        ASSERT_NE(expected, plain) << "the edits change nothing";

        const SaveOutcome outcome = state->Save(edits, NoQuestions());
        ASSERT_TRUE(outcome.saved()) << outcome.failure.action << " " << outcome.failure.path
                                     << ": " << outcome.failure.reason;
        EXPECT_EQ(outcome.backups, std::vector<fs::path>{BackupPathOf(path)});

        const Bytes after = ReadFile(path);
        ASSERT_GE(after.size(), row.head);
        EXPECT_TRUE(std::equal(row.file.begin(), row.file.begin() + row.head, after.begin()));
        EXPECT_TRUE(Unwrapped(after, row.wrap) == expected)
            << "other bytes changed, or the edits are not where they belong";
        EXPECT_EQ(state->kind(), row.kind);
        EXPECT_EQ(state->image(), WithMoney(edits.image, edits.money));
        BackedUpFiles again;
        auto reloaded = OpenFile::Load(path, again);
        EXPECT_EQ(reloaded->kind(), row.kind);
        EXPECT_EQ(reloaded->image(), WithMoney(edits.image, edits.money));
        EXPECT_TRUE(ReadFile(BackupPathOf(path)) == row.file) << "the .bak is not the original";
        EXPECT_EQ(Contents(dir.path()).size(), 2u) << "a file was left beside the state";
    }
}

// A save without edits rewrites the regions with what they held: every byte
// of the content stays, and a state written in place stays byte for byte.
TEST(OpenStateContainersTest, ASaveWithoutEditsKeepsEveryByteOfTheContent) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        const fs::path path = dir / "state";
        WriteFile(path, row.file);
        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        ASSERT_TRUE(state->Save(fixture::Unchanged(*state), NoQuestions()).saved());
        const Bytes after = ReadFile(path);
        if (row.wrap == Wrap::None) {
            EXPECT_TRUE(after == row.file);
        } else {
            EXPECT_TRUE(Unwrapped(after, row.wrap) == Unwrapped(row.file, row.wrap));
        }
        EXPECT_TRUE(ReadFile(BackupPathOf(path)) == row.file);
    }
}

// The file may change between load and save (the player confirms saving
// over a newer state): the save patches what is on disk, never the state as
// it was loaded, and a load reads what is on disk, never the state as saved.
TEST(OpenStateContainersTest, LoadAndSaveAlwaysWorkOnWhatIsOnDisk) {
    TempDir dir;
    const fs::path path = dir / "game.000";
    Bytes olderWram = fixture::Wram(95);
    olderWram = WithImage(olderWram, 0, fixture::RandomImage(95), 100);
    Bytes newerWram = fixture::Wram(96);
    newerWram = WithImage(newerWram, 0, fixture::RandomImage(96), 200);
    const Bytes olderFile = fixture::Gzip(fixture::Snapshot(olderWram));
    const Bytes newerSnapshot = fixture::Snapshot(newerWram);
    const Bytes newerFile = fixture::Gzip(newerSnapshot);

    WriteFile(path, olderFile);
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    EXPECT_EQ(state->image(), ImageAt(olderWram, 0));

    WriteFile(path, newerFile);
    fixture::Asked asked;
    Edits edits{fixture::RandomImage(97), 5, {}};
    const SaveOutcome outcome = state->Save(edits, fixture::Answers(asked, true, false));
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(asked.changed, 1);
    EXPECT_EQ(state->image(), WithMoney(edits.image, 5));
    EXPECT_TRUE(fixture::Gunzip(ReadFile(path)) ==
                WithImage(newerSnapshot, WramIn(newerSnapshot, newerWram), edits.image, 5));
    ASSERT_EQ(outcome.backups.size(), 1u);
    EXPECT_TRUE(ReadFile(outcome.backups[0]) == newerFile) << "the version replaced is not kept";

    WriteFile(path, olderFile);
    EXPECT_EQ(ImageIn(path), ImageAt(olderWram, 0));
}

// Files that are no save state the editor can edit, each with what was
// found in it. A file of zeros is named by its first bytes where only those
// are read (the load), by all of them where all are (the save).
std::vector<std::pair<Bytes, Finding>> NotStates(const Finding& allZeros) {
    const Bytes snapshot = fixture::Snapshot(fixture::Wram(93));
    const Bytes gzip = fixture::Gzip(snapshot);
    const std::string text = "slot=1\nname=Tessaril\n";
    const Bytes textBytes(text.begin(), text.end());
    return {
        {{}, {.kind = FindingKind::Empty}},
        {textBytes, {.kind = FindingKind::TextFile, .bytes = textBytes}},
        {Bytes(300000, 0), allZeros},
        {Bytes(gzip.begin(), gzip.begin() + 5000), {.kind = FindingKind::GzipCutShort}},
        {Bytes(snapshot.begin(), snapshot.begin() + 80000),
         {.kind = FindingKind::Snes9xBlockRunsPast, .value = 131072, .bytes = {'R', 'A', 'M'}}},
        {fixture::Gzip(textBytes),
         {.kind = FindingKind::TextFile, .in = FoundIn::Gzip, .bytes = textBytes}},
    };
}

// A file the editor cannot edit is refused at the load with what was found,
// and stays exactly as it was.
TEST(OpenStateContainersTest, RefusedFilesAreNamedAndLeftAsTheyWere) {
    // Refused from its first bytes, whatever its size.
    for (const auto& [bytes, finding] :
         NotStates({.kind = FindingKind::NotAState, .bytes = Bytes(8, 0)})) {
        SCOPED_TRACE(FindingName(finding.kind));
        TempDir dir;
        const fs::path path = dir / "not-a-state.state";
        WriteFile(path, bytes);
        BackedUpFiles backedUp;
        try {
            OpenFile::Load(path, backedUp);
            ADD_FAILURE() << "accepted";
        } catch (const UnsupportedStateError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.finding(), finding);
            EXPECT_EQ(FailureOf(error).kind, Failure::Kind::NotEditable);
            EXPECT_EQ(FailureOf(error).finding, finding);
            EXPECT_NE(std::string(error.what()).find(path.filename().string()), std::string::npos);
        }
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_EQ(Contents(dir.path()).size(), 1u);
    }
}

// A state that is no longer one the editor can edit when it is saved (the
// slot now holds something else) is refused with what was found, before
// any question: no answer could make it saveable, so none is asked, and
// nothing is written, not even a copy.
TEST(OpenStateContainersTest, AFileThatIsNoLongerAStateIsRefusedAtTheSaveBeforeAnyQuestion) {
    const Bytes gzip = fixture::Gzip(fixture::Snapshot(fixture::Wram(93)));
    for (const auto& [bytes, finding] :
         NotStates({.kind = FindingKind::AllBytesSame, .value = 300000, .bytes = {0}})) {
        SCOPED_TRACE(FindingName(finding.kind));
        TempDir dir;
        const fs::path path = dir / "game.000";
        WriteFile(path, gzip);
        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        WriteFile(path, bytes);

        fixture::Asked asked;
        const SaveOutcome outcome =
            state->Save(fixture::Unchanged(*state), fixture::Answers(asked, true, true));
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
        EXPECT_EQ(outcome.failure.kind, Failure::Kind::NotEditable);
        EXPECT_EQ(outcome.failure.path, path);
        EXPECT_EQ(outcome.failure.finding, finding);
        EXPECT_EQ(asked.changed, 0);
        EXPECT_TRUE(asked.backups.empty());
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_EQ(Contents(dir.path()).size(), 1u) << "a copy or a temporary is left";
    }
}

}  // namespace
}  // namespace tessaril
