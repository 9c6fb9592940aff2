/*
 * Tests how state files are stamped, backed up and replaced. TakeStamp tells whether a file
 * changed, BackupPathOf and MakeBackup keep a whole copy beside the state, and ReplaceContents
 * swaps in new bytes while keeping the permissions. The failure tests use the fault hooks in
 * file_access::testing to make a create, write, flush or rename fail. Each of them snapshots the
 * folder with Contents before the call and compares it afterwards. The fixture clears faults
 * before and after each test, so a fault injected in one test cannot leak into the next.
 */
#include "state/file_safety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::Fault;
using file_access::testing::ReasonFor;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

class FileSafetyTest : public ::testing::Test {
protected:
    // Faults are process-wide, so they are cleared on both sides of every test, even one that
    // stopped at a failed assertion.
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }
};

// Every entry of the folder with its content ("<folder>" for a folder): a
// failure must leave exactly this behind.
std::map<std::string, Bytes> Contents(const TempDir& dir) {
    // Keyed by file name, so two snapshots compare equal only when they hold the same entries with
    // the same bytes.
    std::map<std::string, Bytes> contents;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // This is checked before is_directory, which follows links. A link is recorded as its
        // target path, so a link that was retargeted or replaced by a file compares as different,
        // and the target is never read.
        if (entry.is_symlink()) {
            const std::string target = fs::read_symlink(entry.path()).string();
            contents[name] = Bytes(target.begin(), target.end());
        } else if (entry.is_directory()) {
            // A folder's entries are not read, so only whether a folder stands at that name
            // counts.
            contents[name] = Bytes{'<', 'd', 'i', 'r', '>'};
        } else {
            contents[name] = ReadFile(entry.path());
        }
    }
    return contents;
}

// --- Stamps -----------------------------------------------------------------

TEST_F(FileSafetyTest, AStampIsTheSameOnlyWhileTheFileIs) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    const Bytes content = fixture::RandomBytes(300000, 1);
    WriteFile(path, content);
    // A fixed time in the past, set by hand, makes each stamp depend only on the times the test
    // sets and not on the clock at each write.
    const auto when = fs::last_write_time(path) - std::chrono::seconds(30);
    fs::last_write_time(path, when);
    const auto stamp = TakeStamp(path);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->size, content.size());
    // The stamps are compared as optionals, so this also shows that a second stamp of the
    // untouched file is present.
    EXPECT_EQ(TakeStamp(path), stamp) << "untouched, yet a different stamp";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"other content of the same size and the same time",
         [&] {
             Bytes other = content;
             // Flipping one bit at byte 150000 of 300000 keeps the size and the time, so only the
             // content can tell this stamp apart.
             other[150000] ^= 0x01;
             WriteFile(path, other);
             fs::last_write_time(path, when);
         }},
        {"the same content, a moment later (a microsecond where the library can set one)",
         [&] {
             WriteFile(path, content);
             fs::last_write_time(path, when + std::chrono::microseconds(1));
             // MinGW's library sets and reads file times in whole seconds.
             if (fs::last_write_time(path) == when) {
                 fs::last_write_time(path, when + std::chrono::seconds(1));
             }
         }},
        {"one byte more, the same time",
         [&] {
             Bytes longer = content;
             longer.push_back(0);
             WriteFile(path, longer);
             fs::last_write_time(path, when);
         }},
    };
    for (const Change& change : changes) {
        change.make();
        const auto changed = TakeStamp(path);
        ASSERT_TRUE(changed.has_value());
        EXPECT_NE(changed, stamp) << change.what;
        // Restoring the content and the time must give back the first stamp, so a stamp depends on
        // the file as it stands and not on how often it was written.
        WriteFile(path, content);
        fs::last_write_time(path, when);
        EXPECT_EQ(TakeStamp(path), stamp) << "put back after " << change.what;
    }
}

TEST_F(FileSafetyTest, AStampOfNothingIsNoneAndOfAFolderAnError) {
    TempDir dir;
    // A missing file is no error and gives no stamp. An empty file still gets a stamp, of size 0,
    // while a folder throws naming its own path.
    EXPECT_EQ(TakeStamp(dir / "missing.zst"), std::nullopt);
    WriteFile(dir / "empty.zst", {});
    EXPECT_EQ(TakeStamp(dir / "empty.zst")->size, 0u);
    fs::create_directory(dir / "folder.zst");
    try {
        TakeStamp(dir / "folder.zst");
        ADD_FAILURE() << "a folder has a stamp";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), dir / "folder.zst");
        EXPECT_EQ(error.reason(), ReasonFor(std::errc::is_a_directory));
    }
}

// --- Backups ----------------------------------------------------------------

TEST_F(FileSafetyTest, TheBackupIsNamedAfterTheState) {
    // The whole file name gains ".bak" and its extension is kept, so game.zst becomes
    // game.zst.bak.
    EXPECT_EQ(BackupPathOf(fs::path("a") / "game.zst"), fs::path("a") / "game.zst.bak");
    EXPECT_EQ(BackupPathOf("x.state1"), fs::path("x.state1.bak"));
}

TEST_F(FileSafetyTest, ABackupIsAWholeCopyWhateverFileStoodThere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& bak)> make;
    };
    // Each case sets up what stands at the backup's name before MakeBackup. The read-only case
    // requires the old backup to be replaced rather than written into, and the longer one requires
    // that none of its tail survives.
    const std::vector<Case> cases = {
        {"no backup yet", [](const fs::path&) {}},
        {"an older backup", [](const fs::path& bak) { WriteFile(bak, Bytes(1000, 5)); }},
        {"a read-only older backup",
         [](const fs::path& bak) {
             WriteFile(bak, Bytes(1000, 5));
             fs::permissions(
                 bak, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"a longer older backup",
         [](const fs::path& bak) { WriteFile(bak, Bytes(fixture::kRealisticSize * 2, 5)); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const Bytes state = fixture::StateBuilder(3).bytes();
        WriteFile(dir / "game.zst", state);
        c.make(dir / "game.zst.bak");

        MakeBackup(dir / "game.zst");
        const auto contents = Contents(dir);
        // Exactly two entries means no temporary file was left beside the state and its backup.
        EXPECT_EQ(contents.size(), 2u) << c.what << ": a stray file is left";
        EXPECT_EQ(contents.at("game.zst"), state) << c.what;
        EXPECT_EQ(contents.at("game.zst.bak"), state) << c.what;
    }
}

TEST_F(FileSafetyTest, ASymbolicLinkAtTheBackupIsReplacedAndNotFollowed) {
    TempDir dir;
    TempDir outside;
    WriteFile(outside / "precious.zst", Bytes(500, 8));
    // The link at the backup's name points into another folder, whose file must come through
    // unchanged.
    if (!fixture::MakeSymlink(outside / "precious.zst", dir / "game.zst.bak")) {
        GTEST_SKIP() << "this system cannot make a symbolic link here";
    }
    const Bytes state = fixture::StateBuilder(4).bytes();
    WriteFile(dir / "game.zst", state);

    MakeBackup(dir / "game.zst");
    EXPECT_EQ(ReadFile(outside / "precious.zst"), Bytes(500, 8));
    // symlink_status does not follow links, so this shows the link itself was replaced by a
    // regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "game.zst.bak")));
    EXPECT_EQ(ReadFile(dir / "game.zst.bak"), state);
    EXPECT_EQ(Contents(dir).size(), 2u);
}

// A failed backup names the file of the failed step and the system's
// reason, and leaves the folder exactly as it was.
TEST_F(FileSafetyTest, AFailedBackupChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const TempDir& dir)> make;
        Fault fault;
        // Passed to InjectFault with the fault. The two full-disk cases use 131072 and 0, so the
        // disk fills partway through the copy or before its first write.
        std::uint64_t after;
        const char* file;  // the file the error names
        std::string action;
        std::string reason;
    };
    const auto olderBackup = [](const TempDir& dir) {
        WriteFile(dir / "game.zst.bak", Bytes(4000, 6));
    };
    const std::vector<Case> cases = {
        {"a full disk", olderBackup, Fault::DiskFull, 131072, "game.zst.bak", "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a full disk at once", olderBackup, Fault::DiskFull, 0, "game.zst.bak", "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a failed flush", olderBackup, Fault::FlushFails, 0, "game.zst.bak", "flush",
         ReasonFor(std::errc::io_error)},
        {"a failed rename", olderBackup, Fault::RenameFails, 0, "game.zst.bak", "rename",
         ReasonFor(std::errc::permission_denied)},
        {"a folder that takes no new file", olderBackup, Fault::CreateFails, 0, "", "create",
         ReasonFor(std::errc::permission_denied)},
        {"a folder at the backup's name",
         [](const TempDir& dir) {
             // With no fault injected, the folder at the backup's name makes the final rename fail
             // with is_a_directory, and the folder and its file must survive.
             fs::create_directory(dir / "game.zst.bak");
             WriteFile(dir / "game.zst.bak" / "inside", Bytes{1});
         },
         Fault::None, 0, "game.zst.bak", "rename", ReasonFor(std::errc::is_a_directory)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "game.zst", fixture::StateBuilder(5).bytes());
        c.make(dir);
        // Taken after the case's setup and before the fault is injected, so it is the state the
        // failure must restore.
        const auto before = Contents(dir);
        file_access::testing::InjectFault(c.fault, c.after);
        try {
            MakeBackup(dir / "game.zst");
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const StateFileError& error) {
            // An empty file name means the error names the folder itself, as when no new file
            // could be created in it.
            EXPECT_EQ(error.path(), std::string(c.file).empty() ? dir.path() : dir / c.file)
                << c.what;
            EXPECT_EQ(error.action(), c.action) << c.what;
            EXPECT_EQ(error.reason(), c.reason) << c.what;
        }
        // Cleared inside the loop before the folder is read back, so one case's fault cannot reach
        // the next case.
        file_access::testing::ClearFaults();
        EXPECT_EQ(Contents(dir), before) << c.what;
    }
}

TEST_F(FileSafetyTest, NoStateNoBackup) {
    TempDir dir;
    // An older backup stands alone, with no state to copy.
    WriteFile(dir / "game.zst.bak", Bytes(10, 1));
    try {
        MakeBackup(dir / "game.zst");
        ADD_FAILURE() << "backed up nothing";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), dir / "game.zst");
        // The failed step is opening the missing state, so the error names the state and the old
        // backup must stay untouched.
        EXPECT_EQ(error.action(), "open");
        EXPECT_EQ(error.reason(), ReasonFor(std::errc::no_such_file_or_directory));
    }
    EXPECT_EQ(Contents(dir), (std::map<std::string, Bytes>{{"game.zst.bak", Bytes(10, 1)}}));
}

// --- Replacing the content --------------------------------------------------

TEST_F(FileSafetyTest, ReplacedContentKeepsThePermissions) {
    // The first mode is owner-only and the second adds read for group and others, so keeping them
    // cannot pass by luck.
    const std::vector<fs::perms> modes = {
        fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
            fs::perms::others_read,
    };
    for (const fs::perms mode : modes) {
        TempDir dir;
        WriteFile(dir / "game.state", fixture::RandomBytes(5000, 6));
        fs::permissions(dir / "game.state", mode);
        // As the system keeps them: Windows knows only read-only or not.
        const fs::perms kept = fs::status(dir / "game.state").permissions();
        const Bytes content = fixture::RandomBytes(7000, 7);

        ReplaceContents(dir / "game.state", content);
        EXPECT_EQ(ReadFile(dir / "game.state"), content);
        // Compared with the mode read back before the replacement, so each system is held to what
        // it can store.
        EXPECT_EQ(fs::status(dir / "game.state").permissions(), kept);
        EXPECT_EQ(Contents(dir).size(), 1u) << "a stray file is left";
    }
}

// As an in-place write would be refused.
TEST_F(FileSafetyTest, AFileThisUserMayNotWriteIsRefused) {
    TempDir dir;
    const Bytes content = fixture::RandomBytes(5000, 12);
    WriteFile(dir / "game.state", content);
    fs::permissions(dir / "game.state", fs::perms::owner_read | fs::perms::group_read);
    // If the file can still be opened for appending, for instance by a user who bypasses
    // permissions, refusal cannot be shown, so the test is skipped.
    if (std::ofstream(dir / "game.state", std::ios::app)) {
        GTEST_SKIP() << "this user may write any file";
    }
    try {
        ReplaceContents(dir / "game.state", Bytes{1, 2});
        ADD_FAILURE() << "replaced a read-only file";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), dir / "game.state");
        EXPECT_EQ(error.reason(), ReasonFor(std::errc::permission_denied));
    }
    // A refusal leaves only the original with its old content, and no temporary file.
    EXPECT_EQ(Contents(dir), (std::map<std::string, Bytes>{{"game.state", content}}));
}

TEST_F(FileSafetyTest, AStateReachedThroughALinkIsReplacedWhereItLives) {
    TempDir dir;
    TempDir elsewhere;
    WriteFile(elsewhere / "game.state", fixture::RandomBytes(5000, 10));
    fs::permissions(elsewhere / "game.state",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (!fixture::MakeSymlink(elsewhere / "game.state", dir / "game.state")) {
        GTEST_SKIP() << "this system cannot make a symbolic link here";
    }
    const Bytes content = fixture::RandomBytes(6000, 11);
    // Writing through the link must change the target's content, keep the link a link, keep the
    // target's mode and leave no stray file in either folder.
    ReplaceContents(dir / "game.state", content);
    EXPECT_TRUE(fs::is_symlink(dir / "game.state"));
    EXPECT_EQ(ReadFile(elsewhere / "game.state"), content);
    EXPECT_EQ(fs::status(elsewhere / "game.state").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Contents(dir).size(), 1u);
    EXPECT_EQ(Contents(elsewhere).size(), 1u);

    // A failure names the link, the name the player knows.
    file_access::testing::InjectFault(Fault::FlushFails);
    try {
        ReplaceContents(dir / "game.state", Bytes{1});
        ADD_FAILURE() << "no failure";
    } catch (const StateFileError& error) {
        // Even though the write happens beside the target, the error names the path that was
        // passed in.
        EXPECT_EQ(error.path(), dir / "game.state");
    }
    file_access::testing::ClearFaults();
    // The failed flush left the content of the earlier successful replacement in place.
    EXPECT_EQ(ReadFile(elsewhere / "game.state"), content);
    EXPECT_EQ(Contents(elsewhere).size(), 1u);
}

TEST_F(FileSafetyTest, AFailedReplacementLeavesTheOriginalAsItWas) {
    struct Case {
        const char* what;
        Fault fault;
        std::uint64_t after;
        bool namesFolder;
        std::string action;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a folder that takes no new file", Fault::CreateFails, 0, true, "create",
         ReasonFor(std::errc::permission_denied)},
        {"a full disk", Fault::DiskFull, 3000, false, "write",
         ReasonFor(std::errc::no_space_on_device)},
        {"a failed flush", Fault::FlushFails, 0, false, "flush", ReasonFor(std::errc::io_error)},
        {"a failed rename", Fault::RenameFails, 0, false, "rename",
         ReasonFor(std::errc::permission_denied)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "game.state", fixture::RandomBytes(5000, 8));
        const auto before = Contents(dir);
        file_access::testing::InjectFault(c.fault, c.after);
        try {
            ReplaceContents(dir / "game.state", fixture::RandomBytes(7000, 9));
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.path(), c.namesFolder ? dir.path() : dir / "game.state") << c.what;
            EXPECT_EQ(error.action(), c.action) << c.what;
            EXPECT_EQ(error.reason(), c.reason) << c.what;
        }
        file_access::testing::ClearFaults();
        EXPECT_EQ(Contents(dir), before) << c.what;
    }
}

TEST_F(FileSafetyTest, ReplacingAMissingFileCreatesNothing) {
    TempDir dir;
    // The call must not create the file: it throws, and the folder stays empty.
    EXPECT_THROW(ReplaceContents(dir / "game.state", Bytes{1, 2}), StateFileError);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace tessaril
