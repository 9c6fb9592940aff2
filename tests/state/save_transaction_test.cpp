// A save is one transaction: every question comes before anything is
// written, and what an answer depended on is looked at again just before
// the write. A version that appears on disk while a question is open is
// asked about and copied in its turn, never replaced unseen; a state that
// cannot be replaced at all is said so before any question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"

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
