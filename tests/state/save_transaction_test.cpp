// A save is one transaction: every question comes before anything is
// written, and what an answer depended on is looked at again just before
// the write. A version that appears on disk while a question is open is
// asked about and copied in its turn, never replaced unseen; a state that
// cannot be replaced at all is said so before any question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::Fault;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::WriteFile;

enum class Container { Zsnes, Gzip };

// A state of the container with content seeded by version: each version's
// bytes differ everywhere, the regions included.
Bytes Version(Container container, std::uint32_t version) {
    if (container == Container::Zsnes) {
        return fixture::StateBuilder(version).Money(100 + version).bytes();
    }
    return fixture::Gzip(fixture::Snapshot(fixture::Wram(version), {}, version));
}

// What the file holds as the editor opens it: the regions, the rest aside.
StateImage Opened(const fs::path& path) {
    return fixture::ImageIn(path);
}

fs::path Numbered(const fs::path& path, int number) {
    return BackupPathOf(path).string() + std::to_string(number);
}

int TemporaryFilesIn(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().find(".tessaril-") != std::string::npos;
    }
    return count;
}

class SaveTransactionTest : public ::testing::TestWithParam<Container> {
protected:
    void SetUp() override { file_access::testing::ClearFaults(); }
    void TearDown() override { file_access::testing::ClearFaults(); }

    fs::path State() {
        const fs::path path = dir / (GetParam() == Container::Zsnes ? "party.zs1" : "party.000");
        WriteFile(path, Version(GetParam(), 1));
        return path;
    }

    static Edits LevelEdit(const OpenState& state, std::int32_t level) {
        Edits edits{state.image(), static_cast<std::uint32_t>(state.image().Money()), {}};
        edits.image.records[0].Set(Field::Level, level);
        edits.edited.MarkField(0, Field::Level);
        return edits;
    }

    fixture::TempDir dir;
    BackedUpFiles backedUp;
};

// Asked about version 2; while the question is open the emulator writes
// version 3. The answer covered version 2 only: version 3 is asked about in
// its turn, then kept as the copy of what the save replaced.
TEST_P(SaveTransactionTest, AVersionWrittenWhileTheQuestionIsOpenIsAskedAboutAndKept) {
    const fs::path path = State();
    auto state = OpenFile::Load(path, backedUp);
    WriteFile(path, Version(GetParam(), 2));
    const Bytes third = Version(GetParam(), 3);

    int asked = 0;
    SaveQuestions questions;
    questions.overwriteChanged = [&] {
        // Nothing of the save's stays beside the state while the player thinks.
        EXPECT_EQ(TemporaryFilesIn(dir.path()), 0) << "at question " << asked + 1;
        if (++asked == 1) {
            WriteFile(path, third);
        }
        return true;
    };
    const Edits edits = LevelEdit(*state, 42);
    const SaveOutcome outcome = state->Save(edits, questions);
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(outcome.backups, std::vector<fs::path>{Numbered(path, 2)});
    EXPECT_EQ(ReadFile(Numbered(path, 2)), third);
    EXPECT_EQ(Opened(path).records, edits.image.records);
    EXPECT_EQ(Opened(path).names, edits.image.names);
    if (GetParam() == Container::Zsnes) {
        // Written into version 3: every byte outside the regions is its.
        const Bytes saved = ReadFile(path);
        ASSERT_EQ(saved.size(), third.size());
        for (std::size_t at = 0; at < saved.size(); ++at) {
            const bool inRegions = (at >= kNamesOffset && at < kMoneyOffset + kMoneySize) ||
                                   (at >= kRecordsOffset && at < kStateEnd);
            if (!inRegions) {
                ASSERT_EQ(saved[at], third[at]) << "at " << at;
            }
        }
    }
}

TEST_P(SaveTransactionTest, NoToTheVersionThatAppearedMeanwhileWritesNothing) {
    const fs::path path = State();
    auto state = OpenFile::Load(path, backedUp);
    WriteFile(path, Version(GetParam(), 2));
    const Bytes third = Version(GetParam(), 3);
    int asked = 0;
    SaveQuestions questions;
    questions.overwriteChanged = [&] {
        if (++asked == 1) {
            WriteFile(path, third);
            return true;
        }
        return false;
    };
    EXPECT_EQ(state->Save(LevelEdit(*state, 42), questions).result, SaveOutcome::Result::Declined);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ReadFile(path), third);
    EXPECT_FALSE(fs::exists(Numbered(path, 2)));
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// The disk is full: "Save without a backup?" While it is open, room is
// made and the emulator saves into the slot. Yes waived the copy of the
// version loaded, not of the newer one: that is asked about and copied.
TEST_P(SaveTransactionTest, ANewerStateWrittenWhileSavingWithoutABackupIsAskedAboutAndCopied) {
    const fs::path path = State();
    auto state = OpenFile::Load(path, backedUp);
    const Bytes newer = Version(GetParam(), 2);

    std::vector<fs::path> backupQuestions;
    int changedQuestions = 0;
    SaveQuestions questions;
    questions.saveWithoutBackup = [&](const fs::path& backup, const Failure& failure) {
        backupQuestions.push_back(backup);
        EXPECT_EQ(failure.kind, Failure::Kind::File);
        EXPECT_EQ(failure.path, BackupPathOf(path));
        file_access::testing::ClearFaults();
        WriteFile(path, newer);
        return true;
    };
    questions.overwriteChanged = [&] {
        ++changedQuestions;
        return true;
    };
    file_access::testing::InjectFault(Fault::DiskFull);
    const SaveOutcome outcome = state->Save(LevelEdit(*state, 42), questions);
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(backupQuestions, std::vector<fs::path>{BackupPathOf(path)});
    EXPECT_EQ(changedQuestions, 1);
    EXPECT_EQ(outcome.backups, std::vector<fs::path>{Numbered(path, 2)});
    EXPECT_EQ(ReadFile(Numbered(path, 2)), newer);
    EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 42);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

// The same answer holds when nothing changed meanwhile: saved, no copy.
TEST_P(SaveTransactionTest, SavingWithoutABackupWritesWhenTheFileStayedAsItWas) {
    const fs::path path = State();
    auto state = OpenFile::Load(path, backedUp);
    int asked = 0;
    SaveQuestions questions;
    questions.saveWithoutBackup = [&](const fs::path&, const Failure&) {
        ++asked;
        file_access::testing::ClearFaults();
        return true;
    };
    file_access::testing::InjectFault(Fault::DiskFull);
    const SaveOutcome outcome = state->Save(LevelEdit(*state, 42), questions);
    ASSERT_TRUE(outcome.saved());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(outcome.backups.empty());
    EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 42);
}

// The emulator writes its slot while the save's copy or new file is being
// flushed (seconds on an SD card): the save looks once more, in its turn,
// just before it writes, asks about the new version and keeps it; No
// writes nothing.
TEST_P(SaveTransactionTest, AVersionWrittenWhileTheSaveFlushesIsAskedAboutAndKept) {
    for (const bool laterSave : {false, true}) {
        for (const bool overwrite : {true, false}) {
            SCOPED_TRACE(std::string(laterSave ? "a later save" : "the first save") +
                         (overwrite ? ", Yes" : ", No"));
            fixture::TempDir folder;
            const fs::path path =
                folder / (GetParam() == Container::Zsnes ? "party.zs1" : "party.000");
            WriteFile(path, Version(GetParam(), 1));
            BackedUpFiles run;
            auto state = OpenFile::Load(path, run);
            if (laterSave) {
                ASSERT_TRUE(state->Save(LevelEdit(*state, 30), fixture::NoQuestions()).saved());
            }
            // A ZSNES state written in place flushes only after its write,
            // so its first save's copy is the slow step there.
            if (laterSave && GetParam() == Container::Zsnes) {
                continue;
            }
            const Bytes second = Version(GetParam(), 2);
            bool written = false;
            file_access::testing::RunBeforeFlush([&](const fs::path&) {
                if (!std::exchange(written, true)) {
                    WriteFile(path, second);
                }
            });
            int asked = 0;
            SaveQuestions questions;
            questions.overwriteChanged = [&] { return ++asked, overwrite; };
            const SaveOutcome outcome = state->Save(LevelEdit(*state, 42), questions);
            file_access::testing::ClearFaults();
            EXPECT_EQ(asked, 1);
            if (!overwrite) {
                EXPECT_EQ(outcome.result, SaveOutcome::Result::Declined);
                EXPECT_EQ(ReadFile(path), second);
                continue;
            }
            ASSERT_TRUE(outcome.saved()) << outcome.failure.reason;
            const fs::path kept = Numbered(path, 2);
            EXPECT_EQ(outcome.backups.back(), kept);
            EXPECT_EQ(ReadFile(kept), second);
            EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 42);
            if (!laterSave) {
                EXPECT_EQ(ReadFile(BackupPathOf(path)), Version(GetParam(), 1));
            }
            EXPECT_EQ(TemporaryFilesIn(folder.path()), 0);
        }
    }
}

// Two editors save one state. B saves while A's copy is flushed: A looks
// again in its turn, asks about B's version and keeps it; the original is
// kept once, whoever kept it first.
TEST_P(SaveTransactionTest, AnotherEditorsSaveMadeMeanwhileIsAskedAboutAndKept) {
    const fs::path path = State();
    auto a = OpenFile::Load(path, backedUp);
    BackedUpFiles otherRun;
    auto b = OpenFile::Load(path, otherRun);
    std::optional<SaveOutcome> bSaved;
    file_access::testing::RunBeforeFlush([&](const fs::path&) {
        if (!bSaved) {
            bSaved.emplace();  // B's own flushes come back here
            *bSaved = b->Save(LevelEdit(*b, 22), fixture::NoQuestions());
        }
    });
    int asked = 0;
    SaveQuestions questions;
    questions.overwriteChanged = [&] { return ++asked, true; };
    const SaveOutcome outcome = a->Save(LevelEdit(*a, 11), questions);
    file_access::testing::ClearFaults();
    ASSERT_TRUE(bSaved.has_value());
#ifdef _WIN32
    if (GetParam() == Container::Gzip) {
        // Windows renames nothing over a file another handle holds open, as
        // A's save holds the state while it copies it: B is told, keeps its
        // edits and wrote nothing; A saves as if B had not tried.
        EXPECT_EQ(bSaved->result, SaveOutcome::Result::Failed);
        EXPECT_EQ(bSaved->failure.action, "rename");
        EXPECT_EQ(bSaved->failure.written, Failure::Written::Nothing);
        ASSERT_TRUE(outcome.saved()) << outcome.failure.reason;
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 11);
        EXPECT_EQ(TemporaryFilesIn(dir.path()), 0);
        return;
    }
#endif
    ASSERT_TRUE(bSaved->saved()) << bSaved->failure.reason;
    // B kept the original first; A finds it there and does not keep it twice.
    EXPECT_EQ(bSaved->backups, std::vector<fs::path>{BackupPathOf(path)});
    ASSERT_TRUE(outcome.saved()) << outcome.failure.reason;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadFile(BackupPathOf(path)), Version(GetParam(), 1));
    EXPECT_EQ(Opened(Numbered(path, 2)).records[0].Get(Field::Level), 22);
    EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 11);
    EXPECT_FALSE(fs::exists(Numbered(path, 3)));
}

// Saves of one state take turns: B's save comes while A holds its turn,
// waits for it, then finds A's version, asks and keeps it.
TEST_P(SaveTransactionTest, TwoEditorsSavingOneStateTakeTurns) {
    TESSARIL_SKIP_IN_WEBASSEMBLY(fixture::kNoThreadsInWebAssembly);
    const fs::path path = State();
    BackedUpFiles otherRun;
    auto a = OpenFile::Load(path, backedUp);
    auto b = OpenFile::Load(path, otherRun);
    std::promise<void> bWaits;
    std::thread bThread;
    std::optional<SaveOutcome> bOutcome;
    int bAsked = 0;
    file_access::testing::RunWhileWaitingForTurn([&] { bWaits.set_value(); });
    // Inside A's turn: the state's in-place flush, or the rename of its new file.
    const auto insideTurn = [&] {
        if (bThread.joinable()) {
            return;
        }
        bThread = std::thread([&] {
            SaveQuestions questions;
            questions.overwriteChanged = [&] { return ++bAsked, true; };
            bOutcome = b->Save(LevelEdit(*b, 22), questions);
        });
        bWaits.get_future().wait();
    };
    if (GetParam() == Container::Zsnes) {
        file_access::testing::RunBeforeFlush([&](const fs::path& flushed) {
            if (flushed == path) {
                insideTurn();
            }
        });
    } else {
        file_access::testing::RunBeforeRename([&] {
            if (TemporaryFilesIn(dir.path()) > 0 && fs::exists(BackupPathOf(path))) {
                insideTurn();
            }
        });
    }
    ASSERT_TRUE(a->Save(LevelEdit(*a, 11), fixture::NoQuestions()).saved());
    ASSERT_TRUE(bThread.joinable()) << "B never came";
    bThread.join();
    file_access::testing::ClearFaults();
    ASSERT_TRUE(bOutcome && bOutcome->saved()) << (bOutcome ? bOutcome->failure.reason : "");
    EXPECT_EQ(bAsked, 1);
    EXPECT_EQ(Opened(path).records[0].Get(Field::Level), 22);
    EXPECT_EQ(ReadFile(BackupPathOf(path)), Version(GetParam(), 1));
    EXPECT_EQ(Opened(Numbered(path, 2)).records[0].Get(Field::Level), 11);
}

// Save As: the edited state, wrapped as it came, under a name the player
// picked. What stood there is kept as that file's copy; the state it came
// from is left as it was, and the next save writes the new name.
TEST_P(SaveTransactionTest, SaveAsWritesTheEditedStateUnderTheNameGiven) {
    const fs::path path = State();
    const Bytes original = ReadFile(path);
    auto state = OpenFile::Load(path, backedUp);
    for (const bool standing : {false, true}) {
        SCOPED_TRACE(standing ? "over a file" : "a new name");
        const fs::path target = dir / (standing ? "over.state" : "new.state");
        const Bytes before = Version(GetParam(), 7);
        if (standing) {
            WriteFile(target, before);
        }
        const SaveOutcome outcome =
            state->SaveAs(target, LevelEdit(*state, standing ? 43 : 42), fixture::NoQuestions());
        ASSERT_TRUE(outcome.saved()) << outcome.failure.reason;
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_EQ(Opened(target).records[0].Get(Field::Level), standing ? 43 : 42);
        if (GetParam() == Container::Zsnes) {
            EXPECT_EQ(ReadFile(target).size(), original.size());
        }
        EXPECT_EQ(fs::path(state->file()), target);
        if (standing) {
            EXPECT_EQ(outcome.backups, std::vector<fs::path>{BackupPathOf(target)});
            EXPECT_EQ(ReadFile(BackupPathOf(target)), before);
        } else {
            EXPECT_TRUE(outcome.backups.empty());
        }
        if (GetParam() == Container::Gzip) {
            const Bytes saved = ReadFile(target);
            EXPECT_TRUE(saved.size() > 2 && saved[0] == 0x1F && saved[1] == 0x8B) << "gzip";
        }
    }
    // The next save is the new name's.
    ASSERT_TRUE(state->Save(LevelEdit(*state, 44), fixture::NoQuestions()).saved());
    EXPECT_EQ(Opened(dir / "over.state").records[0].Get(Field::Level), 44);
    EXPECT_EQ(ReadFile(path), original);
}

INSTANTIATE_TEST_SUITE_P(Containers, SaveTransactionTest,
                         ::testing::Values(Container::Zsnes, Container::Gzip),
                         [](const ::testing::TestParamInfo<Container>& info) {
                             return info.param == Container::Zsnes ? "Zsnes" : "Gzip";
                         });

// A compressed state is replaced by a new file beside it: when its folder
// takes no new file, no answer can save it, so nothing is asked.
TEST(SaveTransaction, AStateThatCannotBeReplacedIsSaidSoBeforeAnyQuestion) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.000";
    WriteFile(path, Version(Container::Gzip, 1));
    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    WriteFile(path, Version(Container::Gzip, 2));  // a question would be due
    const Bytes before = ReadFile(path);

    int asked = 0;
    SaveQuestions questions;
    questions.overwriteChanged = [&] { return ++asked, true; };
    questions.saveWithoutBackup = [&](const fs::path&, const Failure&) { return ++asked, true; };
    file_access::testing::InjectFault(Fault::CreateFails);
    Edits edits{state->image(), 5, {}};
    const SaveOutcome outcome = state->Save(edits, questions);
    file_access::testing::ClearFaults();
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(outcome.failure.kind, Failure::Kind::File);
    EXPECT_EQ(outcome.failure.action, "create");
    EXPECT_EQ(outcome.failure.path, dir.path());
    EXPECT_EQ(ReadFile(path), before);
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
        left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left, std::vector<fs::path>{"party.000"}) << "no copy, no new file left";
}

}  // namespace
}  // namespace tessaril
