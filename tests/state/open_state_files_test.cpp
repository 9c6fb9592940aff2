// The files a load or a save meets besides the state itself: a path that is
// no state file at all, a state this user may not write, the backup beside
// it (whole or absent, whatever stood at its name), a symbolic link at
// either, and the state's permissions, which a replacement keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/open_state.h"
#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::Fault;
using file_access::testing::ReasonFor;
using fixture::Answers;
using fixture::Asked;
using fixture::Bytes;
using fixture::Contents;
using fixture::ImageIn;
using fixture::NoQuestions;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

class OpenStateFilesTest : public ::testing::Test {
protected:
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }
};

// A state written in place, and one rebuilt and put in the place of the old.
struct Kind {
    const char* what;
    const char* name;
    Bytes file;
};

std::vector<Kind> Kinds() {
    return {
        {"ZSNES", "game.zst", fixture::StateBuilder(3).bytes()},
        {"Snes9x, gzip", "game.000", fixture::Gzip(fixture::Snapshot(fixture::Wram(3)))},
    };
}

Edits LevelEdit(const OpenState& state, std::int32_t level) {
    Edits edits = fixture::Unchanged(state);
    edits.image.records[0].Set(Field::Level, level);
    edits.edited.MarkField(0, Field::Level);
    return edits;
}

// --- Paths that are no state file ----------------------------------------------

// Paths that fail for every user, root included: made in a folder of their
// own from a state that loaded there (so that a save has something to
// start from), then taken away.
struct BadPath {
    const char* what;
    const char* at;  // the path, within the folder
    std::function<void(const fs::path& folder)> make;
    std::optional<std::errc> error;  // the failure the system gives, where it does not vary
};

std::vector<BadPath> BadPaths() {
    std::vector<BadPath> paths = {
        {"a missing file (removed behind the editor's back)", "game", [](const fs::path&) {},
         std::errc::no_such_file_or_directory},
        {"a folder", "game", [](const fs::path& folder) { fs::create_directory(folder / "game"); },
         std::errc::is_a_directory},
        {"a path under a missing folder", "sub/game",
         [](const fs::path& folder) { fs::remove_all(folder / "sub"); },
         std::errc::no_such_file_or_directory},
        {"a path under a regular file", "sub/game",
         [](const fs::path& folder) {
             fs::remove_all(folder / "sub");
             WriteFile(folder / "sub", Bytes(10, 1));
         },
         std::errc::not_a_directory},
    };
    TempDir probe;
    if (fixture::MakeFifo(probe / "pipe")) {
        paths.push_back({"a named pipe, which would block a read forever", "game",
                         [](const fs::path& folder) { fixture::MakeFifo(folder / "game"); },
                         std::nullopt});
    }
    return paths;
}

// Everything in the folder and below, with sizes: a failure must neither
// create nor change any of it.
std::vector<std::pair<fs::path, std::uintmax_t>> Listing(const fs::path& folder) {
    std::vector<std::pair<fs::path, std::uintmax_t>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries.emplace_back(entry.path(), entry.is_regular_file() ? entry.file_size() : 0);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST_F(OpenStateFilesTest, AFailedLoadOrSaveNamesTheFileAndTheReasonAndCreatesNothing) {
    for (const Kind& kind : Kinds()) {
        for (const BadPath& bad : BadPaths()) {
            SCOPED_TRACE(std::string(kind.what) + ", " + bad.what);
            TempDir dir;
            const fs::path path = dir / bad.at;
            fs::create_directories(path.parent_path());
            WriteFile(path, kind.file);
            BackedUpFiles backedUp;
            auto state = OpenFile::Load(path, backedUp);
            WriteFile(BackupPathOf(path), Bytes(10, 4));  // an older backup stays as it was
            fs::remove(path);
            bad.make(dir.path());
            const auto listing = Listing(dir.path());

            try {
                OpenFile::Load(path, backedUp);
                ADD_FAILURE() << "loaded";
            } catch (const StateFileError& error) {
                EXPECT_EQ(error.path(), path);
                EXPECT_EQ(error.action(), "open");
                EXPECT_FALSE(error.reason().empty());
                if (bad.error) {
                    EXPECT_EQ(error.reason(), ReasonFor(*bad.error));
                }
                const std::string message = error.what();
                EXPECT_NE(message.find(path.string()), std::string::npos) << message;
                EXPECT_NE(message.find(error.reason()), std::string::npos) << message;
            }
            EXPECT_EQ(Listing(dir.path()), listing);

            Asked asked;
            const SaveOutcome outcome =
                state->Save(LevelEdit(*state, 9), Answers(asked, true, true));
            EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
            EXPECT_EQ(outcome.failure.kind, Failure::Kind::File);
            EXPECT_EQ(outcome.failure.path, path);
            EXPECT_EQ(outcome.failure.action, "open");
            EXPECT_FALSE(outcome.failure.reason.empty());
            if (bad.error) {
                EXPECT_EQ(outcome.failure.reason, ReasonFor(*bad.error));
            }
            EXPECT_EQ(asked.changed, 0);
            EXPECT_TRUE(asked.backups.empty());
            EXPECT_EQ(Listing(dir.path()), listing);
        }
    }
}

// A state this user may only read opens as any other; a save is refused
// before anything is written, as an in-place write would be.
TEST_F(OpenStateFilesTest, AReadOnlyStateLoadsButIsNotSaved) {
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    TempDir dir;
    BackedUpFiles backedUp;
    std::vector<std::unique_ptr<OpenFile>> states;
    for (const Kind& kind : Kinds()) {
        const fs::path path = dir / kind.name;
        WriteFile(path, kind.file);
        fs::permissions(path, readOnly);
        states.push_back(OpenFile::Load(path, backedUp));
        EXPECT_EQ(states.back()->image(), ImageIn(path)) << kind.what;
        EXPECT_EQ(ReadFile(path), kind.file) << kind.what;
        EXPECT_EQ(fs::status(path).permissions(), readOnly) << kind.what;
    }

    if (std::ofstream(dir / Kinds()[0].name, std::ios::app)) {
        GTEST_SKIP() << "this user may write any file";
    }
    const auto before = Contents(dir.path());
    for (const auto& state : states) {
        SCOPED_TRACE(StateKindName(state->kind()));
        Asked asked;
        const SaveOutcome outcome = state->Save(LevelEdit(*state, 9), Answers(asked, true, true));
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
        EXPECT_EQ(outcome.failure.kind, Failure::Kind::File);
        EXPECT_EQ(outcome.failure.path, state->file());
        EXPECT_EQ(outcome.failure.reason, ReasonFor(std::errc::permission_denied));
        EXPECT_EQ(asked.changed + static_cast<int>(asked.backups.size()), 0) << "asked in vain";
        EXPECT_EQ(Contents(dir.path()), before);
        EXPECT_EQ(fs::status(state->file()).permissions(), readOnly);
    }
}

TEST_F(OpenStateFilesTest, ReplacedContentKeepsThePermissions) {
    const std::vector<fs::perms> modes = {
        fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
            fs::perms::others_read,
    };
    for (const fs::perms mode : modes) {
        TempDir dir;
        const fs::path path = dir / "game.state";
        WriteFile(path, fixture::Rzip(fixture::Snapshot(fixture::Wram(6))));
        fs::permissions(path, mode);
        // As the system keeps them: Windows knows only read-only or not.
        const fs::perms kept = fs::status(path).permissions();

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        ASSERT_TRUE(state->Save(LevelEdit(*state, 9), NoQuestions()).saved());
        EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 9);
        EXPECT_EQ(fs::status(path).permissions(), kept);
        EXPECT_EQ(fs::status(BackupPathOf(path)).permissions(), kept);
        EXPECT_EQ(Contents(dir.path()).size(), 2u) << "a stray file is left";
    }
}

TEST_F(OpenStateFilesTest, AStateReachedThroughALinkIsReplacedWhereItLives) {
    TempDir dir;
    TempDir elsewhere;
    const Bytes original = fixture::Gzip(fixture::Snapshot(fixture::Wram(10)));
    WriteFile(elsewhere / "game.state", original);
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(elsewhere / "game.state", mode);
    const fs::path link = dir / "game.state";
    if (!fixture::MakeSymlink(elsewhere / "game.state", link)) {
        GTEST_SKIP() << "this system cannot make a symbolic link here";
    }
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(link, backedUp);
    ASSERT_TRUE(state->Save(LevelEdit(*state, 9), NoQuestions()).saved());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ImageIn(elsewhere / "game.state").records[0].Get(Field::Level), 9);
    EXPECT_EQ(fs::status(elsewhere / "game.state").permissions(), mode);
    // The backup goes beside the name the player gave.
    EXPECT_EQ(ReadFile(BackupPathOf(link)), original);
    EXPECT_EQ(Contents(dir.path()).size(), 2u);
    EXPECT_EQ(Contents(elsewhere.path()).size(), 1u);

    // A failure leaves the state where it lives as it was, and nothing
    // beside it.
    const Bytes saved = ReadFile(elsewhere / "game.state");
    file_access::testing::InjectFault(Fault::FlushFails);
    const SaveOutcome outcome = state->Save(LevelEdit(*state, 10), NoQuestions());
    file_access::testing::ClearFaults();
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure.action, "flush");
    // The new file that failed is beside the state where it lives.
    EXPECT_EQ(outcome.failure.path.parent_path(), elsewhere.path());
    EXPECT_TRUE(file_access::IsTemporaryOf(outcome.failure.path, elsewhere / "game.state"))
        << outcome.failure.path;
    EXPECT_EQ(ReadFile(elsewhere / "game.state"), saved);
    EXPECT_EQ(Contents(elsewhere.path()).size(), 1u);
    EXPECT_TRUE(fs::is_symlink(link));
}

// --- Backups ----------------------------------------------------------------

TEST_F(OpenStateFilesTest, TheBackupIsNamedAfterTheState) {
    EXPECT_EQ(BackupPathOf(fs::path("a") / "game.zst"), fs::path("a") / "game.zst.bak");
    EXPECT_EQ(BackupPathOf("x.state1"), fs::path("x.state1.bak"));
}

// The version the first save of a run replaces is kept whole: as the .bak
// when that name is free, or there already when the .bak holds the same
// bytes; beside it as the next numbered copy when something else stands at
// the .bak, which is never replaced (it may be another run's original).
TEST_F(OpenStateFilesTest, TheVersionReadIsKeptWholeAndNothingThereIsReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& bak, const Bytes& state)> make;
        const char* keptAs;  // the copy's ending
    };
    const std::vector<Case> cases = {
        {"no backup yet", [](const fs::path&, const Bytes&) {}, ".bak"},
        {"an older backup",
         [](const fs::path& bak, const Bytes&) { WriteFile(bak, Bytes(1000, 5)); }, ".bak2"},
        {"a read-only older backup",
         [](const fs::path& bak, const Bytes&) {
             WriteFile(bak, Bytes(1000, 5));
             fs::permissions(
                 bak, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         ".bak2"},
        {"an older backup and its first numbered copy",
         [](const fs::path& bak, const Bytes&) {
             WriteFile(bak, Bytes(1000, 5));
             WriteFile(bak.string() + "2", Bytes(1000, 6));
         },
         ".bak3"},
        {"the same bytes, kept by an earlier run",
         [](const fs::path& bak, const Bytes& state) { WriteFile(bak, state); }, ".bak"},
        {"a folder at the backup's name",
         [](const fs::path& bak, const Bytes&) { fs::create_directory(bak); }, ".bak2"},
    };
    for (const Kind& kind : Kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.what) + ", " + c.what);
            TempDir dir;
            const fs::path path = dir / kind.name;
            WriteFile(path, kind.file);
            c.make(BackupPathOf(path), kind.file);
            const auto before = Contents(dir.path());

            BackedUpFiles backedUp;
            auto state = OpenFile::Load(path, backedUp);
            const SaveOutcome outcome = state->Save(LevelEdit(*state, 9), NoQuestions());
            ASSERT_TRUE(outcome.saved());
            const fs::path copy = path.string() + c.keptAs;
            EXPECT_EQ(outcome.backups, std::vector<fs::path>{copy});
            auto after = Contents(dir.path());
            EXPECT_TRUE(after.at(copy.filename().string()) == kind.file);
            // Everything else as it was: nothing replaced, no stray file.
            after.erase(copy.filename().string());
            after.erase(path.filename().string());
            auto expected = before;
            expected.erase(copy.filename().string());
            expected.erase(path.filename().string());
            EXPECT_EQ(after, expected);
            EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 9);
        }
    }
}

TEST_F(OpenStateFilesTest, ASymbolicLinkAtTheBackupIsNeitherFollowedNorReplaced) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        TempDir dir;
        TempDir outside;
        const fs::path path = dir / kind.name;
        WriteFile(outside / "precious", Bytes(500, 8));
        if (!fixture::MakeSymlink(outside / "precious", BackupPathOf(path))) {
            GTEST_SKIP() << "this system cannot make a symbolic link here";
        }
        WriteFile(path, kind.file);

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        ASSERT_TRUE(state->Save(LevelEdit(*state, 9), NoQuestions()).saved());
        EXPECT_EQ(ReadFile(outside / "precious"), Bytes(500, 8));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(BackupPathOf(path))));
        EXPECT_TRUE(ReadFile(BackupPathOf(path).string() + "2") == kind.file);
        EXPECT_EQ(Contents(dir.path()).size(), 3u);
    }
}

// A backup that fails, at whichever step, is put to the player with the
// file of the failed step and the system's reason; answered No, the folder
// is exactly as it was: no partial backup, the older one unchanged, the
// state untouched. (A ZSNES state, written in place, makes the backup the
// only new file of its save.)
TEST_F(OpenStateFilesTest, AFailedBackupChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const TempDir& dir)> make;
        Fault fault;
        std::uint64_t after;
        const char* file;  // the file the failure names; "" for the folder
        std::string action;
        std::string reason;
    };
    const auto olderBackup = [](const TempDir& dir) {
        WriteFile(dir / "game.zst.bak", Bytes(4000, 6));
    };
    const std::vector<Case> cases = {
        {"a full disk", olderBackup, Fault::DiskFull, 131072, "game.zst.bak2", "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a full disk at once", olderBackup, Fault::DiskFull, 0, "game.zst.bak2", "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a failed flush", olderBackup, Fault::FlushFails, 0, "game.zst.bak2", "flush",
         ReasonFor(std::errc::io_error)},
        {"a failed rename", olderBackup, Fault::RenameFails, 0, "game.zst.bak2", "rename",
         ReasonFor(std::errc::permission_denied)},
        {"a folder that takes no new file", olderBackup, Fault::CreateFails, 0, "", "create",
         ReasonFor(std::errc::permission_denied)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteFile(dir / "game.zst", fixture::StateBuilder(5).bytes());
        c.make(dir);
        const auto before = Contents(dir.path());
        BackedUpFiles backedUp;
        auto state = OpenFile::Load(dir / "game.zst", backedUp);
        Asked asked;
        file_access::testing::InjectFault(c.fault, c.after);
        const SaveOutcome outcome = state->Save(LevelEdit(*state, 9), Answers(asked, true, false));
        file_access::testing::ClearFaults();

        EXPECT_EQ(outcome.result, SaveOutcome::Result::Declined);
        ASSERT_EQ(asked.backupFailures.size(), 1u);
        // The older .bak is not this run's: the copy would be the next one.
        EXPECT_EQ(asked.backups[0],
                  std::string(c.file).empty() ? dir / "game.zst.bak2" : dir / c.file);
        const Failure& failure = asked.backupFailures[0];
        EXPECT_EQ(failure.kind, Failure::Kind::File);
        EXPECT_EQ(failure.path, std::string(c.file).empty() ? dir.path() : dir / c.file);
        EXPECT_EQ(failure.action, c.action);
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_EQ(Contents(dir.path()), before);
    }
}

}  // namespace
}  // namespace tessaril
