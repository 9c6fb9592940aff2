// The versions of a state the editor keeps, what differs between them, and
// a version made the state again.
#include "state/versions.h"

#include <gtest/gtest.h>

#include <chrono>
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

// Every copy kept, the one whose version was written last first (numbers
// do not tell: a copy takes the first free one); a link at a copy's name is
// no copy the editor kept.
TEST(VersionsTest, TheStateAndEveryCopyKeptAreListedNewestFirstAndRead) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.zs1";
    WriteFile(path, fixture::StateBuilder(3).Set(1, Field::Level, 12).bytes());
    const fs::file_time_type start = fs::last_write_time(path);
    BackedUpFiles first;
    auto a = OpenFile::Load(path, first);
    Asked asked;
    ASSERT_TRUE(a->Save(LevelEdit(*a, 20), Answers(asked, false, false)).saved());
    fs::last_write_time(path, start + std::chrono::seconds(20));  // Level 20 written later
    const std::int64_t level20Written = file_access::Status(path).modifiedNs;
    BackedUpFiles second;
    auto b = OpenFile::Load(path, second);
    ASSERT_TRUE(b->Save(LevelEdit(*b, 30), Answers(asked, false, false)).saved());
    const fs::path bak3 = BackupPathOf(path).string() + "3";
    WriteFile(bak3, Bytes(10, 0x41));  // no state at all
    fs::last_write_time(bak3, start + std::chrono::seconds(10));
    WriteFile(dir / "party.zs1.bak100", fixture::StateBuilder(4).bytes());  // not a name it keeps
    std::error_code linked;
    fs::create_symlink(path, BackupPathOf(path).string() + "4", linked);

    const std::vector<KeptVersion> versions = ListVersions(path);
    ASSERT_EQ(versions.size(), 4u);
    const std::vector<std::pair<KeptVersion::Kind, std::string>> expected = {
        {KeptVersion::Kind::State, "party.zs1"},
        {KeptVersion::Kind::Replaced, "party.zs1.bak2"},
        {KeptVersion::Kind::Replaced, "party.zs1.bak3"},
        {KeptVersion::Kind::Original, "party.zs1.bak"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(versions[i].kind, expected[i].first) << i;
        EXPECT_EQ(versions[i].path.filename(), expected[i].second) << i;
    }
    // A copy keeps the time its version was written.
    EXPECT_EQ(versions[1].modifiedNs, level20Written);
    const std::pair<std::size_t, std::int32_t> levels[] = {{0, 30}, {1, 20}, {3, 12}};
    for (const auto& [i, level] : levels) {
        ASSERT_TRUE(versions[i].image.has_value());
        EXPECT_EQ(versions[i].image->records[0].Get(Field::Level), level);
        EXPECT_EQ(versions[i].stateKind,
                  (StateKind{.family = StateKind::Family::Zsnes, .version = "V143"}));
    }
    EXPECT_FALSE(versions[2].image.has_value());
    EXPECT_EQ(versions[2].finding,
              (Finding{.kind = FindingKind::TextFile, .bytes = Bytes(10, 'A')}));
}

// The window lists the rows at once and reads each on its own: the names
// cost a status call each and no read, and each row read alone is the row
// the whole list gives.
TEST(VersionsTest, TheNamesComeWithoutAReadAndEachRowReadAloneIsTheListsRow) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.state";
    const Bytes gzip = fixture::Gzip(fixture::Snapshot(fixture::Wram(21)));
    WriteFile(path, gzip);
    WriteFile(BackupPathOf(path), fixture::Rzip(fixture::Snapshot(fixture::Wram(22))));
    WriteFile(BackupPathOf(path).string() + "2", fixture::StateBuilder(23).bytes());
    WriteFile(BackupPathOf(path).string() + "5", Bytes(10, 0x41));
    const fs::file_time_type start = fs::last_write_time(path);
    fs::last_write_time(BackupPathOf(path), start - std::chrono::seconds(30));
    fs::last_write_time(BackupPathOf(path).string() + "5", start + std::chrono::seconds(10));

    file_access::testing::ResetCounts();
    const std::vector<VersionSlot> slots = VersionNames(path);
    EXPECT_EQ(file_access::testing::Counts().reads, 0u);
    EXPECT_EQ(file_access::testing::Counts().opens, 0u);
    const std::vector<KeptVersion> listed = ListVersions(path);
    ASSERT_EQ(slots.size(), listed.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const KeptVersion row = ReadKeptVersion(slots[i]);
        EXPECT_EQ(row.kind, listed[i].kind) << i;
        EXPECT_EQ(row.path, listed[i].path) << i;
        EXPECT_EQ(row.modifiedNs, slots[i].modifiedNs) << i;
        EXPECT_EQ(row.stateKind, listed[i].stateKind) << i;
        EXPECT_EQ(row.finding, listed[i].finding) << i;
        EXPECT_EQ(row.problem, listed[i].problem) << i;
        EXPECT_EQ(row.image, listed[i].image) << i;
    }
    const std::vector<std::string> names = {"party.state", "party.state.bak5", "party.state.bak2",
                                            "party.state.bak"};
    ASSERT_EQ(slots.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(slots[i].path.filename(), names[i]) << i;
    }
    EXPECT_EQ(listed[0].stateKind,
              (StateKind{.family = StateKind::Family::Snes9x, .layers = {StateLayer::Gzip}}));
    EXPECT_EQ(listed[3].stateKind,
              (StateKind{.family = StateKind::Family::RetroArch, .layers = {StateLayer::Rzip}}));
    EXPECT_EQ(listed[1].finding,
              (Finding{.kind = FindingKind::TextFile, .bytes = Bytes(10, 0x41)}));

    // A link put at a copy's name after the list was made is not followed.
    std::error_code linked;
    fs::remove(BackupPathOf(path));
    fs::create_symlink(path, BackupPathOf(path), linked);
    if (!linked) {
        const KeptVersion row = ReadKeptVersion(slots[3]);
        EXPECT_FALSE(row.image.has_value());
        EXPECT_FALSE(row.finding.has_value());
        EXPECT_EQ(row.problem, "Is a symbolic link");
    }
}

TEST(VersionsTest, EveryDifferenceIsGivenFieldByField) {
    StateImage from = fixture::RandomImage(4);
    for (CharRecord& record : from.records) {
        record.Set(Field::Class, 1);
    }
    StateImage to = from;
    EXPECT_TRUE(PartyDifferences(from, 1200, to, 1200).empty());

    to.records[0].Set(Field::Level, 42);
    from.records[0].Set(Field::Level, 12);
    to.records[1].Set(Field::Class, 9);
    to.names[2] = NameFieldFromText("\xC9ric");  // Latin-1, as the box holds it
    const std::vector<PartyDifference> differences = PartyDifferences(from, 1200, to, 5000);
    ASSERT_EQ(differences.size(), 4u);
    const auto said = [](const PartyDifference& d) {
        return std::to_string(d.slot + 1) + " " + std::string(d.rule->control) + " " + d.before +
               " -> " + d.after;
    };
    EXPECT_EQ(said(differences[0]), "1 txtLevel 12 -> 42");
    EXPECT_EQ(said(differences[1]), "2 cboClass 1-Grappler -> ");
    EXPECT_EQ(differences[2].rule->control, "txtName");
    EXPECT_EQ(differences[2].after, "\xC9ric");
    EXPECT_EQ(differences[3].rule->control, "txtLuc");
    EXPECT_EQ(differences[3].before + " " + differences[3].after, "1200 5000");

    // A whole other party: every field, none summed up.
    const std::vector<PartyDifference> many = PartyDifferences(from, 1, fixture::RandomImage(5), 2);
    EXPECT_GT(many.size(), 20u);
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

// The moment a player needs a copy most: the state is gone. Restoring
// makes it again, from the copy, with the copy's permissions.
TEST(VersionsTest, RestoringToAStateThatIsGoneMakesItAgain) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.000";
    WriteFile(path, fixture::Gzip(fixture::Snapshot(fixture::Wram(3))));
    const Bytes original = ReadFile(path);
    BackedUpFiles run;
    auto state = OpenFile::Load(path, run);
    Asked asked;
    ASSERT_TRUE(state->Save(LevelEdit(*state, 40), Answers(asked, false, false)).saved());
    fs::remove(path);

    const SaveOutcome restored = state->Restore(BackupPathOf(path), Answers(asked, false, false));
    ASSERT_TRUE(restored.saved()) << restored.failure.reason;
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_TRUE(restored.backups.empty()) << "nothing stood there to keep";
    EXPECT_EQ(asked.changed, 0);
    EXPECT_EQ(fs::status(path).permissions(), fs::status(BackupPathOf(path)).permissions());
    ASSERT_TRUE(state->Save(LevelEdit(*state, 41), Answers(asked, false, false)).saved());
    EXPECT_EQ(ImageIn(path).records[0].Get(Field::Level), 41);
}

// A restore that fails (a full disk) leaves the state as it was, and no copy
// of it: a duplicate would only take one of the numbered names.
TEST(VersionsTest, AFailedRestoreLeavesNoCopyOfTheStateItLeftAlone) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.zs1";
    WriteFile(path, fixture::StateBuilder(3).bytes());
    BackedUpFiles run;
    auto state = OpenFile::Load(path, run);
    Asked asked;
    ASSERT_TRUE(state->Save(LevelEdit(*state, 40), Answers(asked, false, false)).saved());
    const Bytes saved = ReadFile(path);
    // Room for the copy of the state, not for the new state after it.
    file_access::testing::InjectFault(file_access::testing::Fault::DiskFull, saved.size());
    const SaveOutcome outcome = state->Restore(BackupPathOf(path), Answers(asked, false, false));
    file_access::testing::ClearFaults();
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure.written, Failure::Written::Nothing);
    EXPECT_TRUE(outcome.backups.empty());
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_FALSE(fs::exists(BackupPathOf(path).string() + "2"));
}

// A link at a copy's name is no copy the editor kept: never followed.
TEST(VersionsTest, ALinkIsNotRestored) {
    fixture::TempDir dir;
    const fs::path path = dir / "party.zs1";
    WriteFile(path, fixture::StateBuilder(3).bytes());
    WriteFile(dir / "elsewhere.zs1", fixture::StateBuilder(4).bytes());
    std::error_code error;
    fs::create_symlink(dir / "elsewhere.zs1", BackupPathOf(path), error);
    if (error) {
        GTEST_SKIP() << "this system cannot make a symbolic link here";
    }
    const Bytes before = ReadFile(path);
    BackedUpFiles run;
    auto state = OpenFile::Load(path, run);
    Asked asked;
    const SaveOutcome outcome = state->Restore(BackupPathOf(path), Answers(asked, true, true));
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure.reason, "Is a symbolic link");
    EXPECT_EQ(ReadFile(path), before);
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
