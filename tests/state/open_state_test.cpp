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
#include <system_error>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::CallCounts;
using file_access::testing::Counts;
using file_access::testing::Fault;
using file_access::testing::ReasonFor;
using file_access::testing::ResetCounts;
using fixture::Answers;
using fixture::Asked;
using fixture::Bytes;
using fixture::Contents;
using fixture::ImageIn;
using fixture::NoQuestions;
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
        Edits edits = fixture::Unchanged(state);
        edits.image.records[0].Set(Field::Level, level);
        edits.edited.MarkField(0, Field::Level);
        return edits;
    }

    // Another program writes the file: other content, a later time.
    static void ChangeOnDisk(const fs::path& path, std::int32_t level) {
        BackedUpFiles otherRun{path};  // so that it leaves no copy of its own
        auto other = OpenFile::Load(path, otherRun);
        ASSERT_TRUE(other->Save(LevelEdit(*other, level), NoQuestions()).saved());
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    }

    TempDir dir;
    BackedUpFiles backedUp;
};

// --- Reading: once at a load; at a save once, and once more at the last look -

TEST_F(OpenStateTest, ACompressedStateIsReadOnceAtLoadAndTwiceAtEachSave) {
    const fs::path path = Gzipped();
    const std::uint64_t size = fs::file_size(path);
    ResetCounts();
    auto state = OpenFile::Load(path, backedUp);
    EXPECT_EQ(Counts().bytesRead, size);
    EXPECT_EQ(Counts().opens, 1u);

    Asked asked;
    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    // Once, backup included; then once more in its turn, the last look
    // before it is replaced.
    EXPECT_EQ(Counts().bytesRead, 2 * size);
    const std::uint64_t written = fs::file_size(path);

    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, 2 * written);
    EXPECT_EQ(asked.changed, 0) << "its own write is no change on disk";
    EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 31);
}

// One handle per open, each region read or written once, unbuffered; the
// whole file is read only for the run's backup.
TEST_F(OpenStateTest, AZsnesStateIsReadAndWrittenInPlaceWithTheFewestCalls) {
    const fs::path path = Zsnes();
    const std::uint64_t size = fs::file_size(path);
    // The header, then the names with the money, then the records.
    constexpr std::uint64_t kChecked = 28 + 36 + 3 + 0x900;
    constexpr std::uint64_t kWritten = 36 + 0x900 + 3;
    ResetCounts();
    auto state = OpenFile::Load(path, backedUp);
    CallCounts load;
    load.opens = 1;
    load.statuses = 1;
    load.reads = 3;
    load.bytesRead = kChecked;
    load.closes = 1;
    EXPECT_EQ(Counts(), load);

    Asked asked;
    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    EXPECT_EQ(Counts().bytesRead, size + kChecked) << "read whole once, for the backup";
    EXPECT_EQ(Counts().bytesWritten, size + kWritten);
    EXPECT_EQ(Counts().renames, 1u) << "the backup's; the state is written where it is";

    ResetCounts();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    CallCounts save;
    // Each temporary name of the state looked at once (none is there); then
    // names and records through one handle, the money through another.
    save.opens = file_access::kTemporarySlots + 2;
    // The handle's at its open, its own and the name's at the last look, the
    // money handle's at its open, and after the money is written.
    save.statuses = 5;
    // What the stamp covers, twice: a changed file is seen before a byte is
    // written, and at the last look, in the save's turn.
    save.reads = 6;
    save.bytesRead = 2 * kChecked;
    save.writes = 3;
    save.bytesWritten = kWritten;
    save.flushes = 2;
    save.closes = 2;
    EXPECT_EQ(Counts(), save);
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 31);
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
    const SaveOutcome outcome = state->Save(LevelEdit(*state, 30), Answers(asked, false, false));
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Declined);
    EXPECT_EQ(asked.changed, 1);
    EXPECT_EQ(ReadFile(path), changed);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// The stamp is the size, the time to the nanosecond and a checksum (of the
// whole file; of a ZSNES state, of what the editor reads of it): a change in
// any one of them alone is a change.
TEST_F(OpenStateTest, AChangeIsSeenInTheContentTheTimeOrTheSizeAlone) {
    struct Kind {
        fs::path path;
        Bytes sameSizeOtherContent;
        Bytes otherSize;
    };
    const fs::path zsnes = Zsnes();
    const fs::path gzip = Gzipped();
    Bytes zsnesOther = ReadFile(zsnes);
    zsnesOther[0x3813] ^= 0x01;  // the first name's first letter
    Bytes zsnesLonger = ReadFile(zsnes);
    zsnesLonger.resize(307035);  // the layout with 32 KiB of SRAM and a thumbnail
    Bytes gzipOther = ReadFile(gzip);
    gzipOther[4] ^= 0x01;  // the time in gzip's header: still the same state
    // The same state with a file name in gzip's header.
    Bytes gzipLonger = ReadFile(gzip);
    gzipLonger[3] |= 0x08;
    const std::string name = "party";
    gzipLonger.insert(gzipLonger.begin() + 10, name.c_str(), name.c_str() + name.size() + 1);

    for (const Kind& kind :
         {Kind{zsnes, zsnesOther, zsnesLonger}, Kind{gzip, gzipOther, gzipLonger}}) {
        const fs::path& path = kind.path;
        const Bytes content = ReadFile(path);
        const auto when = fs::last_write_time(path) - std::chrono::seconds(30);
        fs::last_write_time(path, when);
        auto state = OpenFile::Load(path, backedUp);

        struct Change {
            const char* what;
            const Bytes& bytes;
            fs::file_time_type time;
        };
        auto later = when + std::chrono::microseconds(1);
        {
            // MinGW's library sets and reads file times in whole seconds.
            fs::last_write_time(path, later);
            if (fs::last_write_time(path) == when) {
                later = when + std::chrono::seconds(1);
            }
        }
        const std::vector<Change> changes = {
            {"other content of the same size and the same time", kind.sameSizeOtherContent, when},
            {"the same content a moment later", content, later},
            {"another size, the same time", kind.otherSize, when},
        };
        for (const Change& change : changes) {
            WriteFile(path, change.bytes);
            fs::last_write_time(path, change.time);
            Asked asked;
            const SaveOutcome outcome =
                state->Save(LevelEdit(*state, 30), Answers(asked, false, false));
            EXPECT_EQ(asked.changed, 1) << path << ": " << change.what;
            EXPECT_EQ(outcome.result, SaveOutcome::Result::Declined) << path << ": " << change.what;
            EXPECT_EQ(ReadFile(path), change.bytes) << path << ": " << change.what;
        }
        // Put back as it was read: no change to ask about.
        WriteFile(path, content);
        fs::last_write_time(path, when);
        EXPECT_TRUE(state->Save(LevelEdit(*state, 30), NoQuestions()).saved()) << path;
    }
}

// Two editors on one state, and an emulator saving into the slot after the
// first save: each version replaced is kept, the original in the .bak.
// One editor saves: its .bak is the original. A second run loads the
// state as the first left it and saves: its first copy goes beside that
// .bak, which still holds the original.
TEST_F(OpenStateTest, ALaterRunKeepsItsCopyBesideAnEarlierRunsOriginal) {
    for (const fs::path& path : {Zsnes(), Gzipped()}) {
        SCOPED_TRACE(path.filename().string());
        const Bytes original = ReadFile(path);
        Asked asked;
        BackedUpFiles first;
        auto a = OpenFile::Load(path, first);
        ASSERT_EQ(a->Save(LevelEdit(*a, 30), Answers(asked, false, false)).backups,
                  std::vector<fs::path>{BackupPathOf(path)});
        const Bytes byA = ReadFile(path);

        BackedUpFiles second;
        auto b = OpenFile::Load(path, second);
        const SaveOutcome overA = b->Save(LevelEdit(*b, 40), Answers(asked, false, false));
        ASSERT_TRUE(overA.saved());
        const fs::path copy = BackupPathOf(path).string() + "2";
        EXPECT_EQ(overA.backups, std::vector<fs::path>{copy});
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original);
        EXPECT_EQ(ReadFile(copy), byA);
        EXPECT_EQ(asked.changed, 0);
        fs::remove(BackupPathOf(path));
        fs::remove(copy);
    }
}

// .bak2 to .bak99 are all there: the save replaces none of them. It says
// so and asks; No writes nothing, Yes saves without a copy.
TEST_F(OpenStateTest, WhenEveryNumberedCopyIsTakenTheSaveAsksAndReplacesNone) {
    const fs::path path = Gzipped();
    WriteFile(BackupPathOf(path), Bytes(40, 1));
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        WriteFile(BackupPathOf(path).string() + std::to_string(number),
                  Bytes(40, static_cast<std::uint8_t>(number)));
    }
    const auto before = Contents(dir.path());
    for (const bool withoutCopy : {false, true}) {
        SCOPED_TRACE(withoutCopy ? "Yes" : "No");
        BackedUpFiles run;
        auto state = OpenFile::Load(path, run);
        Asked asked;
        const SaveOutcome outcome =
            state->Save(LevelEdit(*state, 30), Answers(asked, false, withoutCopy));
        ASSERT_EQ(asked.backupFailures.size(), 1u);
        const Failure& failure = asked.backupFailures[0];
        EXPECT_EQ(failure.kind, Failure::Kind::NoFreeCopy);
        EXPECT_EQ(failure.path, path);
        EXPECT_EQ(asked.backups[0], fs::path()) << "no copy was tried";
        EXPECT_TRUE(outcome.backups.empty());
        auto after = Contents(dir.path());
        EXPECT_EQ(after.size(), before.size()) << "no copy made, no stray file";
        for (const auto& [name, bytes] : before) {
            if (name != path.filename().string()) {
                EXPECT_EQ(after.at(name), bytes) << name;
            }
        }
        EXPECT_EQ(outcome.saved(), withoutCopy);
        EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level) == 30, withoutCopy);
    }
}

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
        EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 31);
        fs::remove(BackupPathOf(path));
        fs::remove(second);
        fs::remove(third);
    }
}

// A copy that cannot be made is put to the player with what failed: No
// writes nothing; Yes saves without it, unless the save itself fails then.
TEST_F(OpenStateTest, AFailedBackupIsAFailedSaveUnlessThePlayerSaysOtherwise) {
    struct Case {
        const char* what;
        bool zsnes;
        Fault fault;
        bool folderAtBackup;
        std::string action;
        std::string reason;
        bool savedWithout;  // whether Yes saves: a full disk stays full
    };
    const std::vector<Case> cases = {
        {"a full disk, a compressed state", false, Fault::DiskFull, false, "write",
         ReasonFor(std::errc::no_space_on_device), false},
        {"a failed flush, a compressed state", false, Fault::FlushFails, false, "flush",
         ReasonFor(std::errc::io_error), false},
        // In place, a ZSNES state renames nothing: only its copy fails.
        {"a failed rename, a ZSNES state", true, Fault::RenameFails, false, "rename",
         ReasonFor(std::errc::permission_denied), true},
    };
    for (const Case& c : cases) {
        for (const bool withoutBackup : {false, true}) {
            const std::string what = std::string(c.what) + (withoutBackup ? ", Yes" : ", No");
            TempDir here;
            const fs::path path = here / (c.zsnes ? "party.zs1" : "party.000");
            WriteFile(path, c.zsnes ? fixture::StateBuilder(8).bytes()
                                    : fixture::Gzip(fixture::Snapshot(fixture::Wram(8))));
            if (c.folderAtBackup) {
                fs::create_directory(BackupPathOf(path));
            }
            const auto before = Contents(here.path());
            BackedUpFiles run;
            auto state = OpenFile::Load(path, run);
            Asked asked;
            file_access::testing::InjectFault(c.fault, 1000);
            const SaveOutcome outcome =
                state->Save(LevelEdit(*state, 30), Answers(asked, false, withoutBackup));
            file_access::testing::ClearFaults();

            ASSERT_EQ(asked.backupFailures.size(), 1u) << what;
            EXPECT_EQ(asked.backups[0], BackupPathOf(path)) << what;
            const Failure& failure = asked.backupFailures[0];
            EXPECT_EQ(failure.kind, Failure::Kind::File) << what;
            EXPECT_EQ(failure.path, BackupPathOf(path)) << what;
            EXPECT_EQ(failure.action, c.action) << what;
            EXPECT_EQ(failure.reason, c.reason) << what;
            EXPECT_TRUE(outcome.backups.empty()) << what;
            if (withoutBackup && c.savedWithout) {
                EXPECT_TRUE(outcome.saved()) << what;
                EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 30) << what;
                auto after = Contents(here.path());
                after[path.filename().string()] = before.at(path.filename().string());
                EXPECT_EQ(after, before) << what << ": a stray file, or the old backup changed";
            } else {
                EXPECT_EQ(outcome.result, withoutBackup ? SaveOutcome::Result::Failed
                                                        : SaveOutcome::Result::Declined)
                    << what;
                EXPECT_EQ(Contents(here.path()), before) << what;
            }
        }
    }
}

// --- Failures name what failed ------------------------------------------------

// A folder that cannot take a new file is blamed, not the state (which is
// writable). A ZSNES state is written in place, so only its copy is missed:
// the player is asked, and Yes saves. (A compressed state cannot be replaced
// there at all, which is said before any question: the save transaction's
// test.)
TEST_F(OpenStateTest, AZsnesStateInAFolderThatTakesNoNewFileIsSavedInPlaceWithoutItsCopy) {
    const fs::path path = Zsnes();
    auto state = OpenFile::Load(path, backedUp);
    Asked asked;
    file_access::testing::InjectFault(Fault::CreateFails);
    const SaveOutcome outcome = state->Save(LevelEdit(*state, 30), Answers(asked, true, true));
    file_access::testing::ClearFaults();
    ASSERT_EQ(asked.backupFailures.size(), 1u);
    EXPECT_EQ(asked.backups[0], BackupPathOf(path));
    EXPECT_EQ(asked.backupFailures[0].path, dir.path());
    EXPECT_EQ(asked.backupFailures[0].action, "create");
    EXPECT_EQ(asked.backupFailures[0].reason, ReasonFor(std::errc::permission_denied));
    EXPECT_TRUE(outcome.saved());
    EXPECT_TRUE(outcome.backups.empty());
    EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 30);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// A rebuilt state replaces the file all or nothing: whichever step fails,
// the save says which, on which file and why, the player's file is as it
// was and nothing is left beside it.
TEST_F(OpenStateTest, AFailedReplacementNamesTheStepAndLeavesTheStateAndNoTemporary) {
    enum class Blamed { Folder, NewFile, State };
    struct Case {
        const char* what;
        Fault fault;
        std::uint64_t after;
        Blamed blamed;
        std::string action;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a folder that takes no new file", Fault::CreateFails, 0, Blamed::Folder, "create",
         ReasonFor(std::errc::permission_denied)},
        {"a full disk at once", Fault::DiskFull, 0, Blamed::NewFile, "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a full disk", Fault::DiskFull, 1000, Blamed::NewFile, "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a failed flush", Fault::FlushFails, 0, Blamed::NewFile, "flush",
         ReasonFor(std::errc::io_error)},
        {"a failed rename", Fault::RenameFails, 0, Blamed::State, "rename",
         ReasonFor(std::errc::permission_denied)},
    };
    const fs::path path = Gzipped();
    auto state = OpenFile::Load(path, backedUp);
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), NoQuestions()).saved());
    const auto before = Contents(dir.path());
    for (const Case& c : cases) {
        file_access::testing::InjectFault(c.fault, c.after);
        const SaveOutcome outcome = state->Save(LevelEdit(*state, 31), NoQuestions());
        file_access::testing::ClearFaults();
        ASSERT_EQ(outcome.result, SaveOutcome::Result::Failed) << c.what;
        const Failure& failure = outcome.failure;
        EXPECT_EQ(failure.kind, Failure::Kind::File) << c.what;
        switch (c.blamed) {
            case Blamed::Folder:
                EXPECT_EQ(failure.path, dir.path()) << c.what;
                break;
            case Blamed::NewFile:
                EXPECT_TRUE(file_access::IsTemporaryOf(failure.path, path))
                    << c.what << ": " << failure.path;
                break;
            case Blamed::State:
                EXPECT_EQ(failure.path, path) << c.what;
                break;
        }
        EXPECT_EQ(failure.action, c.action) << c.what;
        EXPECT_EQ(failure.reason, c.reason) << c.what;
        EXPECT_EQ(Contents(dir.path()), before) << c.what;
    }
    // And the next save, with nothing failing, goes through.
    EXPECT_TRUE(state->Save(LevelEdit(*state, 32), NoQuestions()).saved());
    EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 32);
}

// The edits carry the money as a number; one that does not fit in the
// state's three bytes would be cut to its low bits (16777216 saved as 0),
// so the save refuses it before anything is written, a copy included.
TEST_F(OpenStateTest, MoneyThatDoesNotFitInThreeBytesWritesNothing) {
    for (const fs::path& path : {Zsnes(), Gzipped()}) {
        for (const std::uint32_t money : {16777216u, 0xFFFFFFFFu}) {
            const auto before = Contents(dir.path());
            auto state = OpenFile::Load(path, backedUp);
            Edits edits = fixture::Unchanged(*state);
            edits.money = money;
            edits.edited.MarkMoney();
            const SaveOutcome outcome = state->Save(edits, NoQuestions());
            EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed) << path << ", " << money;
            EXPECT_EQ(outcome.failure.kind, Failure::Kind::MoneyTooLarge) << path << ", " << money;
            EXPECT_EQ(outcome.failure.number, money) << outcome.failure.reason;
            EXPECT_EQ(Contents(dir.path()), before) << path << ", " << money;
        }
    }
}

// --- No stray files -----------------------------------------------------------

TEST_F(OpenStateTest, TemporaryNamesAreTheEditorsOwnAndNothingElse) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"t.000.tessaril-1.tmp", true},
        {"t.000.tessaril-8.tmp", true},
        {"t.000.tessaril-0.tmp", false},
        {"t.000.tessaril-9.tmp", false},
        {"t.000.tessaril-01.tmp", false},
        // Names an older editor made, and look-alikes: never touched.
        {"t.000.tessaril-Ab12Cd.tmp", false},
        {"t.000.tessaril-ABCDEFG.tmp", false},
        {"t.000.tessaril-0123456789abcdef.tmp", false},
        {"t.000.bak.tessaril-1.tmp", false},
        {"t.000.tmp", false},
        {"t.000.tessaril-1.tmp~", false},
        {"t.0001.tessaril-1.tmp", false},
        {"u.000.tessaril-1.tmp", false},
        {"t.000", false},
        {"t.000.bak", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_access::IsTemporaryOf(fs::path("/x") / c.name, "/x/t.000"), c.ours)
            << c.name;
    }
}

// A save killed half-way leaves its temporary file; the next save of the
// state removes it, and nothing that is not exactly such a file.
TEST_F(OpenStateTest, WhatAKilledSaveLeftIsRemovedAtTheNextSaveAndNothingElse) {
    const fs::path path = Gzipped("t.000");
    const std::vector<std::string> stray = {"t.000.tessaril-1.tmp", "t.000.tessaril-5.tmp"};
    const std::vector<std::string> others = {"t.000.tmp",
                                             "t.001.tessaril-1.tmp",
                                             "t.000.tessaril-ABCDEFG.tmp",
                                             "t.000.tessaril-0123456789abcdef.tmp",
                                             "t.000.bak.tessaril-Xy34Zw.tmp",
                                             "notes.txt"};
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
    EXPECT_FALSE(fs::exists(dir / "t.000.tessaril-1.tmp")) << "its own is gone too";
}

// Another editor's save is writing its temporary file: this save's tidying
// leaves it alone, and takes another name for its own.
TEST_F(OpenStateTest, ATemporaryFileBeingWrittenIsNeverTidiedAway) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kNoLocksInWebAssembly);
    const fs::path path = Gzipped("t.000");
    auto state = OpenFile::Load(path, backedUp);
    file_access::File other = file_access::CreateTemporaryBeside(path);
    other.WriteAt(0, Bytes(64, 7));
    ASSERT_EQ(other.path(), file_access::TemporaryName(path, 1));

    Asked asked;
    ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
    EXPECT_EQ(ReadFile(other.path()), Bytes(64, 7));
    // Still its writer's: written on, then renamed by it.
    other.WriteAt(64, Bytes(1, 8));
    other.Flush();
    file_access::CommitTemporary(other, dir / "other.out");
    EXPECT_EQ(ReadFile(dir / "other.out").size(), 65u);
    // Once its writer is gone, the next save tidies it away.
    file_access::File abandoned = file_access::CreateTemporaryBeside(path);
    const fs::path name = abandoned.path();
    abandoned.Close();
    ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    EXPECT_FALSE(fs::exists(name));
}

// Tidying looks at the state's few temporary names, never at the folder as
// a whole: a save beside thousands of other files (every game's states in
// one folder) costs what it costs in a folder of its own.
TEST_F(OpenStateTest, WhatASaveCostsDoesNotGrowWithTheFolder) {
    const auto cost = [](const fs::path& path) {
        BackedUpFiles run;
        auto state = OpenFile::Load(path, run);
        Asked asked;
        ASSERT_TRUE(state->Save(LevelEdit(*state, 30), Answers(asked, false, false)).saved());
        ResetCounts();
        ASSERT_TRUE(state->Save(LevelEdit(*state, 31), Answers(asked, false, false)).saved());
    };
    TempDir alone;
    const fs::path lone = alone / "t.000";
    WriteFile(lone, ReadFile(Gzipped("model.000")));
    cost(lone);
    const CallCounts inItsOwnFolder = Counts();

    TempDir crowded;
    for (int i = 0; i < 2000; ++i) {
        WriteFile(crowded / ("game" + std::to_string(i) + ".state"), Bytes(16, 3));
    }
    const fs::path busy = crowded / "t.000";
    WriteFile(busy, ReadFile(lone));
    cost(busy);
    EXPECT_EQ(Counts(), inItsOwnFolder);
}

}  // namespace
}  // namespace tessaril
