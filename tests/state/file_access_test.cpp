#include "state/file_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::File;
using file_access::FileType;
using file_access::testing::Fault;
using file_access::testing::ReasonFor;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

// Every test starts and ends with no fault set.
class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }
};

std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// --- Reading and writing ---------------------------------------------------

TEST_F(FileAccessTest, ReadsStopAtTheEndAndWritesPastItLengthenTheFile) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    const Bytes content = fixture::RandomBytes(1000, 1);
    WriteFile(path, content);

    File file = File::Open(path, File::Mode::Update);
    struct Read {
        std::uint64_t offset;
        std::size_t size;
        std::size_t expected;
    };
    for (const Read& r : std::vector<Read>{{0, 1000, 1000},
                                           {10, 20, 20},
                                           {990, 20, 10},  // a short file: what is there
                                           {1000, 8, 0},   // right at the end
                                           {5000, 8, 0},   // far past it
                                           {0, 0, 0}}) {
        Bytes out(r.size, 0xEE);
        ASSERT_EQ(file.ReadAt(r.offset, out), r.expected) << "offset " << r.offset;
        for (std::size_t i = 0; i < r.expected; ++i) {
            ASSERT_EQ(out[i], content[r.offset + i]) << "offset " << r.offset << " + " << i;
        }
        for (std::size_t i = r.expected; i < r.size; ++i) {
            ASSERT_EQ(out[i], 0xEE) << "a read wrote past what it returned";
        }
    }

    const Bytes tail = {1, 2, 3};
    file.WriteAt(2000, tail);
    file.Flush();
    EXPECT_EQ(file.Status().size, 2003u);
    EXPECT_EQ(file.StatusAtOpen().size, 1000u);
    file.Close();

    Bytes expected = content;
    expected.resize(2000, 0);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(FileAccessTest, StatusTellsFilesFoldersAndNothingApart) {
    TempDir dir;
    WriteFile(dir / "game.zst", Bytes(77, 1));
    fs::create_directory(dir / "folder");
    fs::last_write_time(dir / "game.zst",
                        fs::last_write_time(dir / "game.zst") - std::chrono::seconds(10));

    const auto file = file_access::Status(dir / "game.zst");
    EXPECT_EQ(file.type, FileType::Regular);
    EXPECT_EQ(file.size, 77u);
    File open = File::Open(dir / "game.zst", File::Mode::Read);
    EXPECT_EQ(open.StatusAtOpen().modifiedNs, file.modifiedNs);
    EXPECT_EQ(open.Status().modifiedNs, file.modifiedNs);

    EXPECT_EQ(file_access::Status(dir / "folder").type, FileType::Directory);
    EXPECT_EQ(file_access::Status(dir / "missing").type, FileType::Missing);
    EXPECT_EQ(file_access::Status(dir / "game.zst" / "under").type, FileType::Missing);
    if (fixture::MakeFifo(dir / "pipe")) {
        EXPECT_EQ(file_access::Status(dir / "pipe").type, FileType::Other);
    }
}

// --- Files that cannot be opened --------------------------------------------

TEST_F(FileAccessTest, OpeningWhatIsNoFileFailsWithTheSystemsReasonAndWithoutWaiting) {
    TempDir dir;
    WriteFile(dir / "plain.zst", Bytes(10, 1));
    fs::create_directory(dir / "folder.zst");
    struct Case {
        const char* what;
        fs::path path;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"a missing file", dir / "missing.zst", ReasonFor(std::errc::no_such_file_or_directory)},
        {"a folder", dir / "folder.zst", ReasonFor(std::errc::is_a_directory)},
        {"a path under a missing folder", dir / "nowhere" / "game.zst",
         ReasonFor(std::errc::no_such_file_or_directory)},
    };
    if (fixture::MakeFifo(dir / "pipe.zst")) {
        // Opening a pipe for reading would wait for a writer that never comes.
        cases.push_back({"a named pipe", dir / "pipe.zst", "Not a regular file"});
    }
    const std::vector<std::string> before = Names(dir);
    for (const auto mode : {File::Mode::Read, File::Mode::Update}) {
        for (const Case& c : cases) {
            try {
                File::Open(c.path, mode);
                ADD_FAILURE() << "opened " << c.what;
            } catch (const StateFileError& error) {
                EXPECT_EQ(error.path(), c.path) << c.what;
                EXPECT_EQ(error.action(), "open") << c.what;
                EXPECT_EQ(error.reason(), c.reason) << c.what;
                EXPECT_EQ(std::string(error.what()),
                          "Cannot open \"" + c.path.string() + "\": " + c.reason);
            }
        }
    }
    EXPECT_EQ(Names(dir), before) << "opening created something";
}

// --- New files and replacing ------------------------------------------------

TEST_F(FileAccessTest, ATemporaryFileIsNewAndBesideItsTarget) {
    TempDir dir;
    const fs::path target = dir / "game.zst";
    WriteFile(target, Bytes(5, 9));
    File first = file_access::CreateTemporaryBeside(target);
    File second = file_access::CreateTemporaryBeside(target);

    for (const File* file : {&first, &second}) {
        EXPECT_EQ(file->path().parent_path(), dir.path());
        EXPECT_EQ(file->path().filename().string().rfind("game.zst", 0), 0u)
            << file->path() << " does not start with the target's name";
        EXPECT_EQ(file->Status().size, 0u);
    }
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(ReadFile(target), Bytes(5, 9));

    first.WriteAt(0, Bytes{4, 5});
    first.Close();
    EXPECT_EQ(ReadFile(first.path()), (Bytes{4, 5}));
}

// Another editor tidying up at the very instant of the rename finds the
// file still held, and leaves it to take its name.
TEST_F(FileAccessTest, ATemporaryFileIsHeldUntilItHasItsNewName) {
    struct Case {
        const char* how;
        bool replaces;  // the state, else a new copy beside it
        bool (*commit)(File& temporary, const fs::path& to);
    };
    const std::vector<Case> cases = {
        {"replacing the state", true,
         [](File& temporary, const fs::path& to) {
             file_access::CommitTemporary(temporary, to);
             return true;
         }},
        {"as a new copy", false,
         [](File& temporary, const fs::path& to) {
             return file_access::CommitTemporaryAsNew(temporary, to);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path target = dir / "game.zst";
        WriteFile(target, Bytes(5, 9));
        File temporary = file_access::CreateTemporaryBeside(target);
        temporary.WriteAt(0, Bytes(3, 7));
        temporary.Flush();
        const fs::path to = c.replaces ? target : dir / "game.zst.bak";
        file_access::testing::RunBeforeRename(
            [&target] { file_access::RemoveLeftTemporaries(target); });
        EXPECT_TRUE(c.commit(temporary, to)) << c.how;
        file_access::testing::ClearFaults();
        EXPECT_EQ(ReadFile(to), Bytes(3, 7)) << c.how;
        EXPECT_EQ(Names(dir).size(), c.replaces ? 1u : 2u) << c.how;  // nothing left behind
    }
}

TEST_F(FileAccessTest, ATemporaryFileBesideALongNameStillFitsInTheFolder) {
    TempDir dir;
    const fs::path target = dir / (std::string(240, 'a') + ".zst");
    try {
        WriteFile(target, Bytes{1});
    } catch (const std::exception&) {
        GTEST_SKIP() << "this system cannot hold so long a path";
    }
    File file = file_access::CreateTemporaryBeside(target);
    EXPECT_EQ(file.path().parent_path(), dir.path());
    EXPECT_EQ(file.path().filename().string().rfind(std::string(100, 'a'), 0), 0u);
}

TEST_F(FileAccessTest, AFolderThatCannotTakeANewFileIsNamed) {
    TempDir dir;
    try {
        file_access::CreateTemporaryBeside(dir / "nowhere" / "game.zst");
        ADD_FAILURE() << "created a file in a missing folder";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), dir / "nowhere");
        EXPECT_EQ(error.action(), "create");
        EXPECT_EQ(error.reason(), ReasonFor(std::errc::no_such_file_or_directory));
    }
}

// What stands at the new name is replaced, never followed; a folder stays.
TEST_F(FileAccessTest, ReplaceTakesThePlaceOfWhatStandsAtTheName) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& at);
    };
    const std::vector<Case> cases = {
        {"nothing", [](const fs::path&) {}},
        {"a file", [](const fs::path& at) { WriteFile(at, Bytes(50, 7)); }},
        {"a read-only file",
         [](const fs::path& at) {
             WriteFile(at, Bytes(50, 7));
             fs::permissions(at, fs::perms::owner_read | fs::perms::group_read);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "new", Bytes{1, 2, 3});
        c.make(dir / "game.zst.bak");
        file_access::Replace(dir / "new", dir / "game.zst.bak");
        EXPECT_EQ(ReadFile(dir / "game.zst.bak"), (Bytes{1, 2, 3})) << c.what;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"game.zst.bak"}) << c.what;
    }
}

TEST_F(FileAccessTest, ReplaceDoesNotFollowASymbolicLink) {
    TempDir dir;
    TempDir outside;
    WriteFile(outside / "other.zst", Bytes(20, 4));
    if (!fixture::MakeSymlink(outside / "other.zst", dir / "game.zst.bak")) {
        GTEST_SKIP() << "this system cannot make a symbolic link here";
    }
    WriteFile(dir / "new", Bytes{1, 2, 3});
    file_access::Replace(dir / "new", dir / "game.zst.bak");
    EXPECT_FALSE(fs::is_symlink(dir / "game.zst.bak"));
    EXPECT_EQ(ReadFile(dir / "game.zst.bak"), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadFile(outside / "other.zst"), Bytes(20, 4));
}

TEST_F(FileAccessTest, ReplaceReportsAFolderAtTheNameAndLeavesBothAlone) {
    TempDir dir;
    WriteFile(dir / "new", Bytes{1, 2, 3});
    fs::create_directory(dir / "game.zst.bak");
    WriteFile(dir / "game.zst.bak" / "inside", Bytes{9});
    try {
        file_access::Replace(dir / "new", dir / "game.zst.bak");
        ADD_FAILURE() << "replaced a folder";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), dir / "game.zst.bak");
        EXPECT_EQ(error.action(), "rename");
        EXPECT_EQ(error.reason(), ReasonFor(std::errc::is_a_directory));
    }
    EXPECT_EQ(ReadFile(dir / "new"), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadFile(dir / "game.zst.bak" / "inside"), Bytes{9});
}

// --- The seam ---------------------------------------------------------------

TEST_F(FileAccessTest, InjectedFaultsFailTheirStepWithTheSystemsReason) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, Bytes(10, 0));
    struct Case {
        Fault fault;
        std::string action;
        std::errc reason;
        void (*run)(const fs::path& path);
    };
    const std::vector<Case> cases = {
        {Fault::DiskFull, "write", std::errc::no_space_on_device,
         [](const fs::path& path) {
             File::Open(path, File::Mode::Update).WriteAt(0, Bytes(10, 1));
         }},
        {Fault::FlushFails, "flush", std::errc::io_error,
         [](const fs::path& path) { File::Open(path, File::Mode::Update).Flush(); }},
        {Fault::RenameFails, "rename", std::errc::permission_denied,
         [](const fs::path& path) { file_access::Replace(path, path.string() + ".bak"); }},
        {Fault::CreateFails, "create", std::errc::permission_denied,
         [](const fs::path& path) { file_access::CreateTemporaryBeside(path); }},
    };
    for (const Case& c : cases) {
        file_access::testing::InjectFault(c.fault);
        try {
            c.run(path);
            ADD_FAILURE() << c.action << " did not fail";
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.action(), c.action);
            EXPECT_EQ(error.reason(), ReasonFor(c.reason)) << c.action;
        }
        file_access::testing::ClearFaults();
        c.run(path);  // and works again once cleared
    }
}

// A full disk takes what fits, then refuses the rest.
TEST_F(FileAccessTest, AFullDiskTakesTheBytesThatFitAndNoMore) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, {});
    File file = File::Open(path, File::Mode::Update);
    file_access::testing::InjectFault(Fault::DiskFull, 6);
    file.WriteAt(0, Bytes(4, 1));
    EXPECT_THROW(file.WriteAt(4, Bytes(4, 2)), StateFileError);
    EXPECT_THROW(file.WriteAt(8, Bytes(1, 3)), StateFileError);
    file.WriteAt(8, {});  // nothing to write needs no room
    file.Close();
    EXPECT_EQ(ReadFile(path), (Bytes{1, 1, 1, 1, 2, 2}));
}

TEST_F(FileAccessTest, CallsAreCountedByKind) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, Bytes(100, 0));
    file_access::testing::ResetCounts();
    {
        File file = File::Open(path, File::Mode::Update);
        Bytes out(30);
        file.ReadAt(0, out);
        file.ReadAt(90, out);  // 10 bytes, then the end
        file.WriteAt(0, Bytes(5, 1));
        file.Flush();
        file.Close();
    }
    file_access::testing::CallCounts expected;
    expected.opens = 1;
    expected.statuses = 1;
    expected.reads = 3;
    expected.bytesRead = 40;
    expected.writes = 1;
    expected.bytesWritten = 5;
    expected.flushes = 1;
    expected.closes = 1;
    EXPECT_EQ(file_access::testing::Counts(), expected);
}

}  // namespace
}  // namespace tessaril
