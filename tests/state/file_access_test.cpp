/*
 * Exercises the file layer that saves go through: reads and writes at offsets on an open File,
 * status queries, the three open modes, per-folder save turns, temporary files beside a target
 * with their commit and replace, and the test seam that injects faults, runs hooks and counts
 * calls. Faults and hooks live in process-wide state, so the fixture clears them around every
 * test. The OtherSave helper takes a SaveTurn on its own thread and reports, through a record
 * guarded by a mutex, whether it had to wait. Most tests are tables of cases that name themselves
 * in failure messages, and they leave out steps a system cannot do, such as symbolic links, named
 * pipes, locks or threads.
 */
#include "state/file_access.h"
#include "state/failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::File;
using file_access::FileType;
using file_access::SaveTurn;
using file_access::testing::Fault;
using file_access::testing::ReasonFor;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

// Every test starts and ends with no fault set.
class FileAccessTest : public ::testing::Test {
protected:
    // ClearFaults also drops hooks (TheFlushHookSeesEveryFlushedFile checks that the flush hook
    // stops), so a hook left by one test cannot run in the next.
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }
};

// Lists the folder's direct entries by file name, sorted so that two listings compare equal
// whatever order the directory iterator yields; tests compare listings taken before and after a
// step to prove it created or removed nothing.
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
    // ReadAt returns how many bytes it copied. At 990, asking for 20 gets only bytes 990..999, so
    // 10. At or past the end of 1000 it returns 0 rather than failing, and a zero-size buffer also
    // gets 0.
    for (const Read& r : std::vector<Read>{{0, 1000, 1000},
                                           {10, 20, 20},
                                           {990, 20, 10},  // a short file: what is there
                                           {1000, 8, 0},   // right at the end
                                           {5000, 8, 0},   // far past it
                                           {0, 0, 0}}) {
        // Prefilled with 0xEE so the second loop catches any byte a read touched beyond the count
        // it returned.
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
    // Writing 3 bytes at 2000 into a 1000-byte file leaves a gap at 1000..1999 and makes the size
    // 2000 + 3 = 2003.
    file.WriteAt(2000, tail);
    file.Flush();
    // Status queries the open file again, while StatusAtOpen keeps what was seen at open, still
    // 1000.
    EXPECT_EQ(file.Status().size, 2003u);
    EXPECT_EQ(file.StatusAtOpen().size, 1000u);
    file.Close();

    Bytes expected = content;
    // The gap left by writing past the end is expected to read back as zeros.
    expected.resize(2000, 0);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(FileAccessTest, StatusTellsFilesFoldersAndNothingApart) {
    TempDir dir;
    WriteFile(dir / "game.zst", Bytes(77, 1));
    fs::create_directory(dir / "folder");
    // The time is set back ten seconds so the value compared below is one the test chose, not the
    // one left by the write.
    fs::last_write_time(dir / "game.zst",
                        fs::last_write_time(dir / "game.zst") - std::chrono::seconds(10));

    const auto file = file_access::Status(dir / "game.zst");
    EXPECT_EQ(file.type, FileType::Regular);
    EXPECT_EQ(file.size, 77u);
    File open = File::Open(dir / "game.zst", File::Mode::Read);
    // Opening for Read leaves the modification time as Status reported it, both as captured at
    // open and as queried afterwards.
    EXPECT_EQ(open.StatusAtOpen().modifiedNs, file.modifiedNs);
    EXPECT_EQ(open.Status().modifiedNs, file.modifiedNs);

    EXPECT_EQ(file_access::Status(dir / "folder").type, FileType::Directory);
    EXPECT_EQ(file_access::Status(dir / "missing").type, FileType::Missing);
    // A path that runs through a regular file is reported as Missing, not raised as an error.
    EXPECT_EQ(file_access::Status(dir / "game.zst" / "under").type, FileType::Missing);
    // MakeFifo returns false where named pipes cannot be made, and the check is then left out.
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
    // Expected reasons come from ReasonFor, so they match whatever text this system gives for each
    // error code.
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
    // Update mode opens for writing, so the listing taken here checks that a failed open never
    // made a file.
    const std::vector<std::string> before = Names(dir);
    // Every mode, Update included, must refuse the same paths with the same path, action and
    // reason.
    for (const auto mode : {File::Mode::Read, File::Mode::Update, File::Mode::ReadNoLink}) {
        for (const Case& c : cases) {
            try {
                File::Open(c.path, mode);
                ADD_FAILURE() << "opened " << c.what;
            } catch (const StateFileError& error) {
                EXPECT_EQ(error.path(), c.path) << c.what;
                EXPECT_EQ(error.action(), "open") << c.what;
                EXPECT_EQ(error.reason(), c.reason) << c.what;
                // The message joins the three parts as: Cannot open "<path>": <reason>.
                EXPECT_EQ(std::string(error.what()),
                          "Cannot open \"" + c.path.string() + "\": " + c.reason);
            }
        }
    }
    EXPECT_EQ(Names(dir), before) << "opening created something";
}

TEST_F(FileAccessTest, ReadNoLinkReadsAFileButRefusesALinkAtItsName) {
    TempDir dir;
    TempDir outside;
    const fs::path file = outside / "game.zst";
    WriteFile(file, Bytes{1, 2, 3});
    {
        // On a plain file ReadNoLink behaves like Read: 3 of the 4 bytes asked for come back and
        // the last stays zero.
        File plain = File::Open(file, File::Mode::ReadNoLink);
        Bytes out(4);
        EXPECT_EQ(plain.ReadAt(0, out), 3u);
        EXPECT_EQ(out, (Bytes{1, 2, 3, 0}));
        EXPECT_EQ(plain.StatusAtOpen().size, 3u);
    }
    struct Case {
        const char* what;
        fs::path target;
    };
    const std::vector<Case> cases = {
        {"a link to a file", file},
        {"a link to a folder", outside.path()},
        {"a link to nothing", outside / "missing.zst"},
    };
    for (const Case& c : cases) {
        const fs::path link = dir / "game.zst";
        // The same link name serves every case, so the previous case's link is removed first.
        fs::remove(link);
        if (!fixture::MakeSymlink(c.target, link)) {
            // GTEST_SKIP ends the whole test here, not only this case.
            GTEST_SKIP() << "this system cannot make a symbolic link here";
        }
        try {
            File::Open(link, File::Mode::ReadNoLink);
            ADD_FAILURE() << "opened " << c.what;
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.path(), link) << c.what;
            EXPECT_EQ(error.action(), "open") << c.what;
            // The refusal is the same whether the link points at a file, a folder or nothing, so
            // the check is on the name itself, not on its target.
            EXPECT_EQ(error.reason(), "Is a symbolic link") << c.what;
        }
    }
    // Only the name itself counts: a linked folder on the way is followed,
    // as a link at the name is in the other modes.
    ASSERT_TRUE(fixture::MakeSymlink(outside.path(), dir / "linked"));
    // The link sits on a folder in the path, not at the name, so ReadNoLink follows it and opens
    // the 3-byte file.
    EXPECT_EQ(File::Open(dir / "linked" / "game.zst", File::Mode::ReadNoLink).StatusAtOpen().size,
              3u);
    fs::remove(dir / "game.zst");
    ASSERT_TRUE(fixture::MakeSymlink(file, dir / "game.zst"));
    // Read mode follows a link at the name to the file behind it.
    EXPECT_EQ(File::Open(dir / "game.zst", File::Mode::Read).StatusAtOpen().size, 3u);
}

TEST_F(FileAccessTest, IsLinkTellsALinkAtTheNameFromWhatItPointsAt) {
    TempDir dir;
    WriteFile(dir / "game.zst", Bytes{1});
    fs::create_directory(dir / "folder");
    struct Case {
        const char* what;
        fs::path path;
        bool link;
    };
    // IsLink looks at the name alone: plain entries, a missing name and a path through a file all
    // give false, and none of them raises an error.
    std::vector<Case> cases = {
        {"a file", dir / "game.zst", false},
        {"a folder", dir / "folder", false},
        {"nothing", dir / "missing.zst", false},
        {"a path under a file", dir / "game.zst" / "under", false},
    };
    const std::vector<std::pair<const char*, fs::path>> links = {
        {"a link to a file", dir / "game.zst"},
        {"a link to a folder", dir / "folder"},
        {"a link to nothing", dir / "missing.zst"},
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        const fs::path link = dir / ("link-" + std::to_string(i));
        // Link cases join only where the system can make links; the link to nothing must still
        // count as a link.
        if (fixture::MakeSymlink(links[i].second, link)) {
            cases.push_back({links[i].first, link, true});
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(file_access::IsLink(c.path), c.link) << c.what;
    }
}

TEST_F(FileAccessTest, AFileKeepsTheModificationTimeItIsGiven) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kSecondsInWebAssembly);
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, Bytes(10, 3));
    struct Case {
        const char* what;
        std::int64_t ns;
    };
    const std::vector<Case> cases = {
        {"2024-01-02 03:04:05.123456789", 1'704'164'645'123'456'789},
        {"1999-12-31 23:59:59", 946'684'799'000'000'000},
        {"1969-12-31 23:59:58.765432109", -1'234'567'891},
    };
    // The last case lies before the epoch, so negative nanosecond values must work too.
    for (const Case& c : cases) {
        File file = File::Open(path, File::Mode::Update);
        file.SetModifiedTime(c.ns);
        // To the system's resolution (1 ns here, 100 ns on Windows), never later.
        const std::int64_t kept = file.Status().modifiedNs;
        // A time may be rounded down to the system's step, never up, so it must lie in (ns - 100,
        // ns]. With a 100 ns step, a value ending in ...456'789 would be kept as ...456'700, and
        // -1'234'567'891 as -1'234'567'900, which is earlier yet still above the lower bound.
        EXPECT_LE(kept, c.ns) << c.what;
        EXPECT_GT(kept, c.ns - 100) << c.what;
        file.Close();
        // Closing the file must not overwrite the time just set.
        EXPECT_EQ(file_access::Status(path).modifiedNs, kept) << c.what;
    }
    // Setting times never touches the content.
    EXPECT_EQ(ReadFile(path), Bytes(10, 3));
}

// --- Taking turns -------------------------------------------------------------

// Another save, on a thread of its own as another window's or another
// editor's would be, taking its turn and giving it back at once.
class OtherSave {
public:
    // The wait hook is installed before the thread starts, so a wait at the thread's very first
    // Take is counted. The hook is process-wide: a second OtherSave alive at once would replace
    // it.
    explicit OtherSave(fs::path state) {
        // Runs each time Take starts to wait for the turn; it counts the wait and wakes Waits().
        file_access::testing::RunWhileWaitingForTurn([this] {
            const std::lock_guard lock(mutex_);
            ++waits_;
            changed_.notify_all();
        });
        // The state path is moved into the thread, which tries once to take the turn and then
        // records the outcome.
        thread_ = std::thread([this, state = std::move(state)] {
            std::string failure;
            bool took = false;
            try {
                // The turn is destroyed at the end of this try block, so it is given back at once
                // after being taken.
                const SaveTurn turn = SaveTurn::Take(state);
                took = true;
            } catch (const StateFileError& error) {
                failure = error.what();
            }
            // The outcome and ended_ are set together under the lock, so Waits() never sees ended_
            // without the result.
            const std::lock_guard lock(mutex_);
            took_ = took;
            failure_ = std::move(failure);
            ended_ = true;
            changed_.notify_all();
        });
    }
    OtherSave(const OtherSave&) = delete;
    OtherSave& operator=(const OtherSave&) = delete;
    // Joins before removing the hook, so the hook is never cleared while the thread could still
    // call it; joinable() is checked because Took() may already have joined.
    ~OtherSave() {
        if (thread_.joinable()) {
            thread_.join();
        }
        file_access::testing::RunWhileWaitingForTurn(nullptr);
    }

    // Whether it waits for its turn: it started waiting before it ended.
    bool Waits() {
        std::unique_lock lock(mutex_);
        // Blocks until the thread either starts waiting or ends. If it ended without a wait, the
        // turn was free and the answer is false.
        changed_.wait(lock, [this] { return waits_ > 0 || ended_; });
        return waits_ > 0 && !ended_;
    }

    // Once it has ended: whether it took its turn (else failure() says why),
    // and how often it started to wait.
    bool Took() {
        // Call at most once, since joining a thread that was already joined throws
        // std::system_error. The join orders the thread's writes before the reads here, so no lock
        // is taken.
        thread_.join();
        return took_;
    }
    // Read without the lock, so only meaningful after Took() has joined the thread.
    int waits() const { return waits_; }
    const std::string& failure() const { return failure_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int waits_ = 0;
    bool ended_ = false;
    bool took_ = false;
    std::string failure_;
    std::thread thread_;
};

// Two editors saving states of one folder at once: the second waits until
// the first gives its turn back, then takes it.
TEST_F(FileAccessTest, ASaveWaitsForTheTurnOfAnotherSaveInItsFolder) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kNoThreadsInWebAssembly);
    struct Case {
        const char* what;
        // The state the second save takes, from the first's folder and another.
        fs::path (*second)(const fs::path& folder, const fs::path& elsewhere);
    };
    // Every case reaches the same folder by a different path: the same file, a sibling file, a
    // detour through sub/.., a link placed in another folder, or a change of letter case. The
    // second save must wait in each, so turns follow the folder the path resolves to, not its
    // spelling.
    std::vector<Case> cases = {
        {"the same state",
         [](const fs::path& folder, const fs::path&) { return folder / "game.zst"; }},
        {"another state in the folder",
         [](const fs::path& folder, const fs::path&) { return folder / "other.zst"; }},
        {"the folder by another path",
         [](const fs::path& folder, const fs::path&) {
             // sub must exist for the path through sub/.. to resolve.
             fs::create_directory(folder / "sub");
             return folder / "sub" / ".." / "game.zst";
         }},
        {"the state through a link in another folder",
         [](const fs::path& folder, const fs::path& elsewhere) {
             const fs::path link = elsewhere / "linked.zst";
             // An empty path tells the loop that no link could be made, and the case is skipped.
             return fixture::MakeSymlink(folder / "game.zst", link) ? link : fs::path();
         }},
#ifdef _WIN32
        // Names are the same in any case on Windows.
        {"the folder in another case",
         [](const fs::path& folder, const fs::path&) {
             std::wstring name = folder.native();
             std::transform(name.begin(), name.end(), name.begin(), ::towupper);
             return fs::path(name) / "game.zst";
         }},
#endif
    };
    for (const Case& c : cases) {
        // Fresh folders for each case, so no turn from an earlier case is still held.
        TempDir dir;
        TempDir elsewhere;
        WriteFile(dir / "game.zst", Bytes{1});
        const fs::path second = c.second(dir.path(), elsewhere.path());
        if (second.empty()) {
            continue;  // no link on this system
        }
        std::optional<SaveTurn> first;
        {
            // Taking into a local and moving it into the optional checks that a moved-from turn
            // gives nothing back when destroyed; if it did, the second save would not have to
            // wait.
            SaveTurn taken = SaveTurn::Take(dir / "game.zst");
            first.emplace(std::move(taken));
        }  // the turn it was moved from held nothing to give back

        OtherSave other(second);
        // ASSERT stops the test here, because Took() below would otherwise wait on a thread whose
        // outcome is already wrong.
        ASSERT_TRUE(other.Waits()) << c.what << ": took a turn another save held";
        // Giving the first turn back is what lets the waiting save go on.
        first.reset();
        EXPECT_TRUE(other.Took()) << c.what << ": " << other.failure();
        // Exactly one wait: once woken it takes the turn without waiting again.
        EXPECT_EQ(other.waits(), 1) << c.what;
    }
}

TEST_F(FileAccessTest, ATurnNobodyHoldsIsTakenAtOnce) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kNoThreadsInWebAssembly);
    TempDir dir;
    TempDir other;
    WriteFile(dir / "game.zst", Bytes{1});
    struct Case {
        const char* what;
        fs::path state;
    };
    const std::vector<Case> cases = {
        {"a state whose turn was given back", dir / "game.zst"},
        {"a state in another folder", other / "game.zst"},
        // The save reports what is wrong with the folder; no turn stops it.
        {"a state in a folder that is not there", dir / "nowhere" / "game.zst"},
    };
    std::optional<SaveTurn> held = SaveTurn::Take(dir / "game.zst");
    // The optional still holds the moved-from turn, which holds nothing, so assigning a new turn
    // to it gives nothing back.
    SaveTurn given = std::move(*held);
    held = SaveTurn::Take(other / "game.zst");
    // Taking the place of the other folder's turn gives that one back.
    held = std::move(given);
    // After this both turns are free: the other folder's turn went back at the move assignment,
    // and this folder's at reset.
    held.reset();
    // Each save must take its turn without starting to wait even once.
    for (const Case& c : cases) {
        OtherSave save(c.state);
        EXPECT_TRUE(save.Took()) << c.what << ": " << save.failure();
        EXPECT_EQ(save.waits(), 0) << c.what;
    }
}

// --- New files and replacing ------------------------------------------------

TEST_F(FileAccessTest, ATemporaryFileIsNewAndBesideItsTarget) {
    TempDir dir;
    const fs::path target = dir / "game.zst";
    WriteFile(target, Bytes(5, 9));
    // Two temporaries beside one target must get different names, since both stay open at once.
    File first = file_access::CreateTemporaryBeside(target);
    File second = file_access::CreateTemporaryBeside(target);

    for (const File* file : {&first, &second}) {
        EXPECT_EQ(file->path().parent_path(), dir.path());
        // rfind with position 0 is a prefix test: the temporary's name begins with the target's
        // name.
        EXPECT_EQ(file->path().filename().string().rfind("game.zst", 0), 0u)
            << file->path() << " does not start with the target's name";
        EXPECT_EQ(file->Status().size, 0u);
    }
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(ReadFile(target), Bytes(5, 9));

    first.WriteAt(0, Bytes{4, 5});
    first.Close();
    // Close keeps the temporary under its own name with what was written; closing does not remove
    // it.
    EXPECT_EQ(ReadFile(first.path()), (Bytes{4, 5}));
}

// Another editor tidying up at the very instant of the rename finds the
// file still held, and leaves it to take its name.
TEST_F(FileAccessTest, ATemporaryFileIsHeldUntilItHasItsNewName) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kNoLocksInWebAssembly);
    struct Case {
        const char* how;
        bool replaces;  // the state, else a new copy beside it
        // Returns whether the commit took place; the replacing case always reports true.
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
        // Just before the rename, a tidy-up of left temporaries runs as another editor's would.
        // The temporary is still held, so the tidy-up must leave it and the rename still finds it.
        file_access::testing::RunBeforeRename(
            [&target] { file_access::RemoveLeftTemporaries(target); });
        EXPECT_TRUE(c.commit(temporary, to)) << c.how;
        // Cleared within the case, because the hook captures target by reference and target goes
        // out of scope when the iteration ends.
        file_access::testing::ClearFaults();
        EXPECT_EQ(ReadFile(to), Bytes(3, 7)) << c.how;
        // Replacing leaves only the state; the new copy leaves the state and the .bak. In both,
        // the temporary's own name is gone.
        EXPECT_EQ(Names(dir).size(), c.replaces ? 1u : 2u) << c.how;  // nothing left behind
    }
}

TEST_F(FileAccessTest, ATemporaryFileBesideALongNameStillFitsInTheFolder) {
    TempDir dir;
    // 240 'a' plus ".zst" makes a 244-character name, so adding anything to it could go past the
    // system's limit for one name.
    const fs::path target = dir / (std::string(240, 'a') + ".zst");
    try {
        WriteFile(target, Bytes{1});
    } catch (const std::exception&) {
        GTEST_SKIP() << "this system cannot hold so long a path";
    }
    File file = file_access::CreateTemporaryBeside(target);
    EXPECT_EQ(file.path().parent_path(), dir.path());
    // Only the first 100 characters of the target's name must survive, so the temporary's name may
    // be trimmed to fit while staying in the same folder.
    EXPECT_EQ(file.path().filename().string().rfind(std::string(100, 'a'), 0), 0u);
}

// A folder or a link at a temporary name never goes away by itself: the
// message names it for the player to remove. Files there are other saves'.
TEST_F(FileAccessTest, WhenEveryTemporaryNameIsTakenTheFailureSaysWhatTakesThem) {
    enum class Blocker { Folder, Link };
    struct Case {
        const char* what;
        std::vector<std::pair<int, Blocker>> blockers;  // slot, what stands there
    };
    const std::vector<Case> cases = {
        {"other saves' files", {}},
        {"a folder", {{3, Blocker::Folder}}},
        {"a folder and a link to a file", {{2, Blocker::Folder}, {5, Blocker::Link}}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path state = dir / "game.zst";
        WriteFile(state, Bytes(5, 9));
        bool made = true;
        std::vector<fs::path> blocked;
        // TemporaryName gives the name CreateTemporaryBeside would try in that slot; a folder or
        // link is put there first.
        for (const auto& [slot, blocker] : c.blockers) {
            const fs::path name = file_access::TemporaryName(state, slot);
            // made stays false once any blocker cannot be made, and the whole case is then
            // skipped.
            made = made && (blocker == Blocker::Folder ? fs::create_directory(name)
                                                       : fixture::MakeSymlink(state, name));
            blocked.push_back(name);
        }
        if (!made) {
            continue;  // no link on this system
        }
        std::vector<File> held;
        // Starting at the number of blockers, held files fill every remaining slot; they stay open
        // so their names remain taken.
        for (std::size_t i = c.blockers.size(); i < file_access::kTemporarySlots; ++i) {
            held.push_back(file_access::CreateTemporaryBeside(state));
        }
        const std::vector<std::string> before = Names(dir);
        try {
            file_access::CreateTemporaryBeside(state);
            ADD_FAILURE() << c.what << ": a ninth temporary file";
        } catch (const StateFileError& error) {
            // FailureOf turns the error into a Failure record that carries the kind and the list
            // of paths.
            const Failure failure = FailureOf(error);
            EXPECT_EQ(failure.kind, Failure::Kind::TemporaryNamesTaken) << c.what;
            // The failure names the folder, not the state file, since the folder has no free name
            // left.
            EXPECT_EQ(failure.path, dir.path()) << c.what;
            EXPECT_EQ(failure.action, "create") << c.what;
            // What the player must remove, and nothing that other saves hold.
            EXPECT_EQ(failure.paths, blocked) << c.what;
        }
        // The failed create neither removes a blocker nor leaves a file behind.
        EXPECT_EQ(Names(dir), before) << c.what << ": something was made or removed";
    }
}

TEST_F(FileAccessTest, AFolderThatCannotTakeANewFileIsNamed) {
    TempDir dir;
    try {
        file_access::CreateTemporaryBeside(dir / "nowhere" / "game.zst");
        ADD_FAILURE() << "created a file in a missing folder";
    } catch (const StateFileError& error) {
        // The error names the missing folder, not the file that was to go in it.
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
             // A read-only file at the name is replaced just the same.
             fs::permissions(at, fs::perms::owner_read | fs::perms::group_read);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFile(dir / "new", Bytes{1, 2, 3});
        c.make(dir / "game.zst.bak");
        file_access::Replace(dir / "new", dir / "game.zst.bak");
        EXPECT_EQ(ReadFile(dir / "game.zst.bak"), (Bytes{1, 2, 3})) << c.what;
        // The source name is gone: Replace moves the file to the new name rather than copying it.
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
    // The link itself is replaced by a plain file, and the file it pointed to keeps its 20 bytes.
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
        // The failure reports the destination and the rename step, and both the source and the
        // folder's content stay as they were.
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
    // Each fault is paired with the step it fails, the action named in the error and the error
    // code whose reason it reports.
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
    // Order matters: once cleared, the rename case moves the file away, so the cases that open the
    // file come before it.
    for (const Case& c : cases) {
        // From here until cleared, the matching step fails.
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

// What another program does while a flush takes its time: the hook sees
// each file just before its flush, one that then fails included.
TEST_F(FileAccessTest, TheFlushHookSeesEveryFlushedFile) {
    TempDir dir;
    WriteFile(dir / "game.zst", Bytes(10, 0));
    WriteFile(dir / "other.zst", Bytes(10, 0));
    std::vector<fs::path> seen;
    // The hook records each path handed to it; it is called before the flush itself.
    file_access::testing::RunBeforeFlush([&seen](const fs::path& path) { seen.push_back(path); });

    File::Open(dir / "game.zst", File::Mode::Update).Flush();
    File temporary = file_access::CreateTemporaryBeside(dir / "game.zst");
    // A temporary's flush goes through the hook like any other.
    temporary.Flush();
    file_access::testing::InjectFault(Fault::FlushFails);
    // The flush that fails still ran the hook first, so its path is the third one recorded.
    EXPECT_THROW(File::Open(dir / "other.zst", File::Mode::Update).Flush(), StateFileError);
    EXPECT_EQ(seen, (std::vector<fs::path>{dir / "game.zst", temporary.path(), dir / "other.zst"}));

    file_access::testing::ClearFaults();
    File::Open(dir / "game.zst", File::Mode::Update).Flush();
    // ClearFaults also removes the hook, so this flush is not recorded.
    EXPECT_EQ(seen.size(), 3u) << "cleared, the hook still ran";
}

// A full disk takes what fits, then refuses the rest.
TEST_F(FileAccessTest, AFullDiskTakesTheBytesThatFitAndNoMore) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, {});
    File file = File::Open(path, File::Mode::Update);
    // Six bytes of room. The first write of 4 fits; the second gets only the 2 bytes left, at
    // offsets 4 and 5, before failing; the third finds no room at all; and an empty write still
    // succeeds.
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
    // Counts are process-wide, so they are reset after the fixture file is written and before the
    // calls being measured.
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
    // Kinds not set here, such as renames, are expected to stay at their defaults.
    file_access::testing::CallCounts expected;
    expected.opens = 1;
    // The test never calls Status, so this one status is taken by one of the file's own steps.
    expected.statuses = 1;
    // The 30-byte read is one call; the read at 90 is two, one giving 10 bytes and one giving
    // nothing at the end, so 30 + 10 = 40 bytes in all.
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
