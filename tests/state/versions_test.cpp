// The versions of a state the editor keeps, what differs between them, and
// a version made the state again.
#include "state/versions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Answers;
using fixture::Asked;
using fixture::Bytes;
using fixture::ImageIn;
using fixture::ReadFile;
using fixture::WriteFile;

Edits LevelEdit(const OpenState& state, std::int32_t level) {
    Edits edits{state.image(), static_cast<std::uint32_t>(state.image().Money()), {}};
    edits.image.records[0].Set(Field::Level, level);
    edits.edited.MarkField(0, Field::Level);
    return edits;
}

TEST(VersionsTest, TheStateAndEveryCopyKeptAreListedAndRead) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.zs1";
    WriteFile(path, fixture::StateBuilder(3).Set(1, Field::Level, 12).bytes());
    BackedUpFiles first;
    auto a = OpenFile::Load(path, first);
    Asked asked;
    ASSERT_TRUE(a->Save(LevelEdit(*a, 20), Answers(asked, false, false)).saved());
    BackedUpFiles second;
    auto b = OpenFile::Load(path, second);
    ASSERT_TRUE(b->Save(LevelEdit(*b, 30), Answers(asked, false, false)).saved());
    WriteFile(BackupPathOf(path).string() + "3", Bytes(10, 0x41));          // no state at all
    WriteFile(dir / "party.zs1.bak100", fixture::StateBuilder(4).bytes());  // not a name it keeps

    const std::vector<KeptVersion> versions = ListVersions(path);
    ASSERT_EQ(versions.size(), 4u);
    const std::vector<std::pair<KeptVersion::Kind, std::string>> expected = {
        {KeptVersion::Kind::State, "party.zs1"},
        {KeptVersion::Kind::Original, "party.zs1.bak"},
        {KeptVersion::Kind::Replaced, "party.zs1.bak2"},
        {KeptVersion::Kind::Replaced, "party.zs1.bak3"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(versions[i].kind, expected[i].first) << i;
        EXPECT_EQ(versions[i].path.filename(), expected[i].second) << i;
        EXPECT_NE(versions[i].modifiedNs, 0) << i;
    }
    const std::int32_t levels[] = {30, 12, 20};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(versions[i].image.has_value()) << versions[i].problem;
        EXPECT_EQ(versions[i].image->records[0].Get(Field::Level), levels[i]);
    }
    EXPECT_FALSE(versions[3].image.has_value());
    EXPECT_EQ(versions[3].problem, "it is a text file (it starts with \"AAAAAAAAAA\")");
}

TEST(VersionsTest, DifferencesAreSaidAsTheWindowShowsTheValues) {
    StateImage from = fixture::RandomImage(4);
    for (CharRecord& record : from.records) {
        record.Set(Field::Class, 1);
    }
    StateImage to = from;
    EXPECT_EQ(PartyDifferences(from, 1200, to, 1200), "");

    to.records[0].Set(Field::Level, 42);
    from.records[0].Set(Field::Level, 12);
    to.records[1].Set(Field::Class, 9);
    EXPECT_EQ(PartyDifferences(from, 1200, to, 5000),
              "Player #1 Level 12 \u2192 42; Player #2 Class 1-Grappler \u2192 none; "
              "money 1,200 \u2192 5,000");

    StateImage other = fixture::RandomImage(5);
    const std::string many = PartyDifferences(from, 1, other, 2);
    EXPECT_EQ(std::count(many.begin(), many.end(), ';'), 4) << many;
    EXPECT_NE(many.find(" more"), std::string::npos) << many;
}

// Restoring makes the chosen version the state; the version it replaces is
// kept like any other, even one this run wrote itself.
TEST(VersionsTest, ARestoredVersionBecomesTheStateAndTheOneItReplacesIsKept) {
    for (const bool zsnes : {true, false}) {
        SCOPED_TRACE(zsnes ? "ZSNES" : "gzip");
        fixture::TempDir dir;
        const fs::path path = dir / (zsnes ? "party.zs1" : "party.000");
        WriteFile(path, zsnes ? fixture::StateBuilder(3).bytes()
                              : fixture::Gzip(fixture::Snapshot(fixture::Wram(3))));
        const Bytes original = ReadFile(path);
        BackedUpFiles run;
        auto state = OpenFile::Load(path, run);
        Asked asked;
        ASSERT_TRUE(state->Save(LevelEdit(*state, 40), Answers(asked, false, false)).saved());
        const Bytes saved = ReadFile(path);

        const SaveOutcome restored =
            state->Restore(BackupPathOf(path), Answers(asked, false, false));
        ASSERT_TRUE(restored.saved()) << restored.failure.reason;
        EXPECT_EQ(ReadFile(path), original);
        const fs::path kept = BackupPathOf(path).string() + "2";
        EXPECT_EQ(restored.backups, std::vector<fs::path>{kept});
        EXPECT_EQ(ReadFile(kept), saved);
        EXPECT_EQ(ReadFile(BackupPathOf(path)), original);
        EXPECT_EQ(state->image(), ImageIn(path));
        EXPECT_EQ(asked.changed, 0);

        // The state restored is the one the next save works on.
        ASSERT_TRUE(state->Save(LevelEdit(*state, 50), Answers(asked, false, false)).saved());
        EXPECT_EQ(asked.changed, 0);
        EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 50);
    }
}

TEST(VersionsTest, AVersionTheEditorCannotReadIsNotRestored) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.zs1";
    WriteFile(path, fixture::StateBuilder(3).bytes());
    const Bytes before = ReadFile(path);
    WriteFile(dir / "party.zs1.bak2", Bytes(300, 0x41));
    BackedUpFiles run;
    auto state = OpenFile::Load(path, run);
    Asked asked;
    const SaveOutcome outcome = state->Restore(dir / "party.zs1.bak2", Answers(asked, true, true));
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure.kind, Failure::Kind::NotEditable);
    EXPECT_EQ(outcome.failure.path, dir / "party.zs1.bak2");
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_FALSE(fs::exists(BackupPathOf(path)));
}

}  // namespace
}  // namespace tessaril
