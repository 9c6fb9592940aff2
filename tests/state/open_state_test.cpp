// The promises of a save, kept by the open state without a window: one read
// of the file at a load and at most one more at a save, a copy of every
// version replaced, a question before writing over a version not read,
// failures that name the step and the path, and no files of its own left
// behind.
#include "state/open_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/state_file.h"
#include "state_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::Counts;
using file_access::testing::Fault;
using file_access::testing::ResetCounts;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

class OpenStateTest : public ::testing::Test {
protected:
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }

    fs::path Zsnes(const char* name = "party.zs1") {
        const fs::path path = dir / name;
        WriteFile(path, fixture::StateBuilder(7).Money(1234).Set(1, Field::Level, 12).bytes());
        return path;
    }

    fs::path Gzipped(const char* name = "party.000") {
        const fs::path path = dir / name;
        WriteFile(path, fixture::Gzip(fixture::Snapshot(fixture::Wram(3))));
        return path;
    }

    static Edits LevelEdit(const OpenState& state, std::int32_t level) {
        Edits edits{state.image(), static_cast<std::uint32_t>(state.image().Money()), {}};
        edits.image.records[0].Set(Field::Level, level);
        edits.edited.MarkField(0, Field::Level);
        return edits;
    }

    // Another program writes the file: other content, a later time.
    static void ChangeOnDisk(const fs::path& path, std::int32_t level) {
        const LoadedState loaded = LoadState(path);
        StateImage image = loaded.image;
        image.records[0].Set(Field::Level, level);
        SaveState(path, image, std::to_string(image.Money()));
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    }

    struct Asked {
        int changed = 0;
        std::vector<fs::path> backups;
        std::vector<Failure> backupFailures;
    };

    static SaveQuestions Answers(Asked& asked, bool overwrite, bool withoutBackup) {
        SaveQuestions questions;
        questions.overwriteChanged = [&asked, overwrite] {
            ++asked.changed;
            return overwrite;
        };
        questions.saveWithoutBackup = [&asked, withoutBackup](const fs::path& backup,
                                                              const Failure& failure) {
            asked.backups.push_back(backup);
            asked.backupFailures.push_back(failure);
            return withoutBackup;
        };
        return questions;
    }

    TempDir dir;
    BackedUpFiles backedUp;
};

// --- Reading: once at a load, at most once more at a save -------------------

TEST_F(OpenStateTest, ACompressedStateIsReadOnceAtLoadAndOnceMoreAtEachSave) {
    const fs::path path = Gzipped();
    const std::uint64_t size = fs::file_size(path);
    ResetCounts();
    auto state = OpenFile::Load(path, backedUp);
    EXPECT_EQ(Counts().bytesRead, size);
    EXPECT_EQ(Counts().opens, 1u);

    Asked asked;
    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, size) << "the first save reads the file once, backup included";
    const std::uint64_t written = fs::file_size(path);

    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, written);
    EXPECT_EQ(asked.changed, 0) << "its own write is no change on disk";
    EXPECT_EQ(LoadState(path).image.records[0].Get(Field::Level), 31);
}

TEST_F(OpenStateTest, AZsnesStateIsReadInPlaceExceptForTheFirstBackup) {
    const fs::path path = Zsnes();
    const std::uint64_t size = fs::file_size(path);
    constexpr std::uint64_t kChecked = 28 + kNamesSize + kMoneySize + kRecordsSize;
    ResetCounts();
    auto state = OpenFile::Load(path, backedUp);
    EXPECT_EQ(Counts().bytesRead, kChecked);

    Asked asked;
    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, size) << "read whole once, for the backup";
    EXPECT_EQ(Counts().bytesWritten, size + kNamesSize + kRecordsSize + kMoneySize);

    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, kChecked);
    EXPECT_EQ(Counts().bytesWritten, kNamesSize + kRecordsSize + kMoneySize);
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_EQ(LoadState(path).image.records[0].Get(Field::Level), 31);
}

TEST_F(OpenStateTest, AFileThatIsNoStateCostsOnlyItsRecognitionWhateverItsSize) {
    const fs::path path = dir / "big.bin";
    {
        std::ofstream out(path, std::ios::binary);
        out << "MZ";
    }
    fs::resize_file(path, std::uint64_t{1} << 30);  // sparse
    ResetCounts();
    EXPECT_THROW(OpenFile::Load(path, backedUp), UnsupportedStateError);
    EXPECT_LE(Counts().bytesRead, 64u);
}

TEST_F(OpenStateTest, ASaveWithoutEditsKeepsEveryByteOfTheState) {
    for (const fs::path& path : {Zsnes(), Gzipped()}) {
        const Bytes before = ReadFile(path);
        auto state = OpenFile::Load(path, backedUp);
        Asked asked;
        Edits same{state->image(), static_cast<std::uint32_t>(state->image().Money()), {}};
        ASSERT_TRUE(state->Save(same, Answers(asked, false, false)).saved());
        if (path.extension() == ".zs1") {
            EXPECT_EQ(ReadFile(path), before);
        } else {
            EXPECT_EQ(fixture::Gunzip(ReadFile(path)), fixture::Gunzip(before));
        }
        EXPECT_EQ(ReadFile(BackupPathOf(path)), before);
    }
}

// --- Backups ----------------------------------------------------------------

TEST_F(OpenStateTest, TheFirstSaveOfARunKeepsTheOriginalAndLaterSavesKeepIt) {
    for (const fs::path& path : {Zsnes(), Gzipped()}) {
        const Bytes original = ReadFile(path);
        Asked asked;
        auto state = OpenFile::Load(path, backedUp);
        const SaveOutcome first = state->Save(LevelEdit(*state, 30), Answers(asked, false, false));
        EXPECT_EQ(first.backups, std::vector<fs::path>{BackupPathOf(path)});
        EXPECT_TRUE(
            state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).backups.empty());
        // Loaded again in the same run: still the run's .bak.
        auto again = OpenFile::Load(path, backedUp);
        EXPECT_TRUE(
            again->Save(LevelEdit(*again, 32), Answers(asked, false, false)).backups.empty());
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original);
        EXPECT_FALSE(fs::exists(BackupPathOf(path).string() + "2"));
    }
}

TEST_F(OpenStateTest, AChangeOnDiskIsAskedAboutAndNoMeansNothingIsWritten) {
    const fs::path path = Gzipped();
    auto state = OpenFile::Load(path, backedUp);
    ChangeOnDisk(path, 50);
    const Bytes changed = ReadFile(path);
    Asked asked;
    EXPECT_FALSE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    EXPECT_EQ(asked.changed, 1);
    EXPECT_EQ(ReadFile(path), changed);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// Two editors on one state, and an emulator saving into the slot after the
// first save: each version replaced is kept, the original in the .bak.
TEST_F(OpenStateTest, EveryVersionTheEditorReplacesIsKept) {
    for (const fs::path& path : {Zsnes(), Gzipped()}) {
        const Bytes original = ReadFile(path);
        BackedUpFiles runA;
        BackedUpFiles runB;
        auto a = OpenFile::Load(path, runA);
        auto b = OpenFile::Load(path, runB);
        Asked asked;
        ASSERT_TRUE(a->Save(LevelEdit(*a, 30), Answers(asked, true, false)).saved());
        const Bytes byA = ReadFile(path);

        const SaveOutcome overA = b->Save(LevelEdit(*b, 40), Answers(asked, true, false));
        ASSERT_TRUE(overA.saved());
        EXPECT_EQ(asked.changed, 1);
        const fs::path second = BackupPathOf(path).string() + "2";
        EXPECT_EQ(overA.backups, std::vector<fs::path>{second});
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original) << path;
        EXPECT_EQ(ReadFile(second), byA);

        // The emulator saves into the slot; A saves anyway.
        ChangeOnDisk(path, 60);
        const Bytes byEmulator = ReadFile(path);
        const SaveOutcome overEmulator = a->Save(LevelEdit(*a, 31), Answers(asked, true, false));
        const fs::path third = BackupPathOf(path).string() + "3";
        EXPECT_EQ(overEmulator.backups, std::vector<fs::path>{third});
        EXPECT_EQ(ReadFile(third), byEmulator);
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original);
        EXPECT_EQ(LoadState(path).image.records[0].Get(Field::Level), 31);
        fs::remove(BackupPathOf(path));
        fs::remove(second);
        fs::remove(third);
    }
}

TEST_F(OpenStateTest, AFailedBackupIsAFailedSaveUnlessThePlayerSaysOtherwise) {
    const fs::path path = Gzipped();
    const Bytes before = ReadFile(path);
    auto state = OpenFile::Load(path, backedUp);
    Asked asked;
    file_access::testing::InjectFault(Fault::DiskFull, 1000);
    EXPECT_FALSE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    ASSERT_EQ(asked.backupFailures.size(), 1u);
    EXPECT_EQ(asked.backupFailures[0].path, BackupPathOf(path));
    EXPECT_EQ(asked.backupFailures[0].action, "write");
    EXPECT_EQ(asked.backupFailures[0].reason,
              file_access::testing::ReasonFor(std::errc::no_space_on_device));
    file_access::testing::ClearFaults();
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// --- Messages name what failed ------------------------------------------------

// A folder that cannot take a new file is blamed, not the state (which is
// writable): at the backup and at the save the player chose to make anyway.
TEST_F(OpenStateTest, AFolderThatTakesNoNewFileIsNamedAsTheCause) {
    for (const fs::path& path : {Gzipped()}) {
        const Bytes before = ReadFile(path);
        auto state = OpenFile::Load(path, backedUp);
        Asked asked;
        file_access::testing::InjectFault(Fault::CreateFails);
        const SaveOutcome outcome = state->Save(LevelEdit(*state, 30), Answers(asked, false, true));
        ASSERT_EQ(outcome.result, SaveOutcome::Result::Failed)
            << "saved into a folder that takes no new file";
        EXPECT_EQ(outcome.failure.kind, Failure::Kind::File);
        EXPECT_EQ(outcome.failure.path, dir.path());
        EXPECT_EQ(outcome.failure.action, "create");
        EXPECT_EQ(outcome.failure.reason,
                  file_access::testing::ReasonFor(std::errc::permission_denied));
        ASSERT_EQ(asked.backupFailures.size(), 1u);
        EXPECT_EQ(asked.backups[0], BackupPathOf(path));
        EXPECT_EQ(asked.backupFailures[0].path, dir.path());
        file_access::testing::ClearFaults();
        EXPECT_EQ(ReadFile(path), before);
    }
}

TEST_F(OpenStateTest, AFailureOnTheNewFileNamesItAndLeavesTheStateAndNoTemporary) {
    const fs::path path = Gzipped();
    const Bytes before = ReadFile(path);
    auto state = OpenFile::Load(path, backedUp);
    Asked asked;
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    const Bytes saved = ReadFile(path);
    for (const Fault fault : {Fault::DiskFull, Fault::FlushFails, Fault::RenameFails}) {
        file_access::testing::InjectFault(fault, 100);
        const SaveOutcome outcome =
            state->Save(LevelEdit(*state, 31), Answers(asked, false, false));
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed) << "saved through a failure";
        if (fault == Fault::RenameFails) {
            EXPECT_EQ(outcome.failure.path, path);
        } else {
            EXPECT_TRUE(file_access::IsTemporaryOf(outcome.failure.path, path))
                << outcome.failure.path;
        }
        EXPECT_FALSE(outcome.failure.reason.empty());
        file_access::testing::ClearFaults();
        EXPECT_EQ(ReadFile(path), saved);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"party.000", "party.000.bak"}));
    EXPECT_EQ(ReadFile(BackupPathOf(path)), before);
}

// --- No stray files -----------------------------------------------------------

TEST_F(OpenStateTest, TemporaryNamesAreTheEditorsOwnAndNothingElse) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"t.000.tessaril-Ab12Cd.tmp", true},
        {"t.000.bak.tessaril-Ab12Cd.tmp", true},
        {"t.000.bak2.tessaril-Ab12Cd.tmp", true},
        {"t.000.tessaril-0123456789ab.tmp", true},
        {"t.000.tmp", false},
        {"t.000.Ab12Cd.tmp", false},
        {"t.000.tessaril-Ab12.tmp", false},
        {"t.000.tessaril-Ab12Cd.tmp~", false},
        {"t.000.tessaril-Ab-2Cd.tmp", false},
        {"t.0001.tessaril-Ab12Cd.tmp", false},
        {"u.000.tessaril-Ab12Cd.tmp", false},
        {"t.000", false},
        {"t.000.bak", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_access::IsTemporaryOf(fs::path("/x") / c.name, "/x/t.000"), c.ours)
            << c.name;
    }
}

TEST_F(OpenStateTest, WhatAKilledSaveLeftIsRemovedAtTheNextSaveAndNothingElse) {
    const fs::path path = Gzipped("t.000");
    const std::vector<std::string> stray = {"t.000.tessaril-Ab12Cd.tmp",
                                            "t.000.bak.tessaril-Xy34Zw.tmp"};
    const std::vector<std::string> others = {"t.000.tmp", "t.001.tessaril-Ab12Cd.tmp", "notes.txt"};
    for (const auto& name : stray) {
        WriteFile(dir / name, Bytes(100, 1));
    }
    for (const auto& name : others) {
        WriteFile(dir / name, Bytes(10, 2));
    }
    auto state = OpenFile::Load(path, backedUp);
    Asked asked;
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    for (const auto& name : stray) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const auto& name : others) {
        EXPECT_EQ(ReadFile(dir / name), Bytes(10, 2)) << name;
    }
}

}  // namespace
}  // namespace tessaril
