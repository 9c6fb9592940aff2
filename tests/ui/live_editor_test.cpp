// File > "Connect to RetroArch…" and Save while connected, against a fake
// RetroArch on a free local port.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "editor_fixture.h"
#include "fake_retroarch.h"
#include "live/live_protocol.h"
#include "state_builder.h"
#include "ui/editor_settings.h"
#include "ui/announcer.h"
#include "ui/messages.h"

using namespace tessaril;
using tessaril::testing::FakeRetroArch;

namespace {

// Base address in the fake game's work RAM from which FieldAddress counts the player records; the
// tests use it only through FieldAddress.
constexpr std::uint32_t kRecordsAt = 0x1EDF2;
// Used for every exchange that is expected to be answered, so a loaded machine does not turn a
// slow answer into a failure.
constexpr std::chrono::milliseconds kAnswerTimeout{5000};
// Set only while the fake RetroArch is silent or its answers are filtered away, so the expected
// failure arrives quickly instead of after kAnswerTimeout.
constexpr std::chrono::milliseconds kSilenceTimeout{200};

// Slots count from 1: slot 1 lands at kRecordsAt plus the field's offset, and slot 2 lies one
// kRecordSize further. For example, FieldAddress(2, Field::Str) is kRecordsAt + kRecordSize +
// LayoutOf(Field::Str).offset.
std::uint32_t FieldAddress(int slot, Field field) {
    return kRecordsAt + static_cast<std::uint32_t>(slot - 1) * kRecordSize + LayoutOf(field).offset;
}

// The canonical party (Aria, Bram, Cato) in the game's work RAM, with money.
void PutParty(FakeRetroArch& game, std::uint32_t money) {
    // The canonical image and the money are split into one byte block per region. Index r pairs
    // regions[r] with kRegions[r], so both must list the regions in the same order.
    const live::RegionBytes regions = live::RegionsFromImage(testing::CanonicalImage(), money);
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        game.setWram(kRegions[r].wramOffset, regions[r]);
    }
}

}  // namespace

// Each private slot runs between init and cleanup, so every test starts with a fresh fake
// RetroArch holding the canonical party and a fresh editor window.
class LiveEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot: a fresh fake with money 1234, a fresh fixture, the long answer
    // timeout, and empty settings.
    void init();
    void cleanup();

    // The first test covers the plain path: connect through the menu, see the party, edit two
    // fields, save with Ctrl+S, and check which bytes changed in the game.
    void connectFillsTheWindowAndSaveWritesIntoTheGame();
    void portIsAskedWithTheLastOneUsed();
    void cancelledPortQuestionChangesNothing();
    void failedConnectIsReportedAndChangesNothing();
    void gameChangesToEditedValuesAreAskedAbout();
    void failedLiveSaveIsReportedAndKeepsEdits();
    void loadingAFileEndsLiveModeAndConnectingAgainRereads();
    void onlyTheFieldsThePlayerEditedAreWritten();
    void anotherRomOfTheSameNameIsNotWrittenInto();
    void typingDuringALiveSaveIsKeptForTheNextSave();
    void dialogsDuringALiveSaveDoNotStallIt();
    void aSecondSaveWhileOneRunsIsSaidInTheStatusBar();
    void closingDuringAFailingSaveShowsTheFailureAndStays();
    void aFieldTypedBackIsWrittenAfterAQuestion();
    // Supplies the rows for the slot of the same name without _data; QtTest runs that slot once
    // per row.
    void undoWhileASaveRunsLeavesThePartyUnsaved_data();
    void undoWhileASaveRunsLeavesThePartyUnsaved();
    void connectingAsksBeforeGivingUpUnsavedEditsOfAFile();
    void connectingIsSaidAndAGameThatStoppedAnsweringIsShown();
    void gameProblemsAreWordedWithWhatReachedTheGame();
    void everyGameProblemHasItsWords();

private:
    // The whole line, as a screen reader has it.
    QString statusLine() const { return f_->control<QLabel>("lblStatus")->accessibleName(); }

    // Starts a save and returns while the fake is holding it at its first READ_CORE_RAM. The
    // caller must call game_->release() for the save to go on.
    void holdTheSaveAtItsFirstRead();

    // The fixture's port prompt answers with nextPort, so the connect goes to the fake's free
    // local port rather than a real RetroArch.
    void connectThroughMenu() {
        f_->prompts.nextPort = game_->port();
        f_->action("mnuFileConnect")->trigger();
        QVERIFY2(f_->finishWork(), "the connect did not end");
    }

    // cleanup resets f_ before game_, so the window is destroyed before the fake game it talks to.
    std::unique_ptr<FakeRetroArch> game_;
    std::unique_ptr<testing::EditorFixture> f_;
};

// Settings are cleared in every init, so no port remembered by an earlier test carries over.
// portIsAskedWithTheLastOneUsed depends on this when it expects 55355 to be offered first.
void LiveEditorTest::init() {
    game_ = std::make_unique<FakeRetroArch>();
    // The money put here is what txtLuc shows after connecting, as the first test checks against
    // 1234.
    PutParty(*game_, 1234);
    f_ = std::make_unique<testing::EditorFixture>();
    // An answer that comes may be slow on a loaded machine: the timeout only
    // bounds a failure. Tests of a silent RetroArch set a short one.
    f_->window.setLiveTimeout(kAnswerTimeout);
    // The fixture keeps the settings in a folder of the test run's own.
    ui::EditorSettings().clear();
}

// Resets the window first and then the fake, so the window never outlives the game it is connected
// to.
void LiveEditorTest::cleanup() {
    f_.reset();
    game_.reset();
}

// Checks the window after connecting: live mode, enabled options and Save, Player #1 values from
// the game, and a status line naming the RetroArch version and the game.
void LiveEditorTest::connectFillsTheWindowAndSaveWritesIntoTheGame() {
    connectThroughMenu();
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    QVERIFY(f_->window.isLive());
    QVERIFY(f_->control<QWidget>("picOptions")->isEnabled());
    QVERIFY(f_->action("mnuFileSave")->isEnabled());
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Aria"));
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("10"));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("1234"));
    QCOMPARE(statusLine(), QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe)"));

    // A snapshot of the game's RAM taken before editing; ChangedOffsets compares it with the RAM
    // after the save.
    const std::vector<std::uint8_t> before = game_->wram();
    // Tab 1 is Player #2: the Str typed next is expected at FieldAddress(2, Field::Str).
    f_->clickTab(1);
    f_->type("txtStr", QStringLiteral("25"));
    f_->type("txtLuc", QStringLiteral("1300"));
    // Saves through the keyboard shortcut rather than f_->save(), so the Ctrl+S binding is tested
    // too.
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));

    // Exactly the edited bytes changed in the game: Str of Player #2 and the
    // money's low byte (1234 = 0x04D2, 1300 = 0x0514: two bytes).
    const std::vector<std::uint8_t> after = game_->wram();
    // QCOMPARE on two vectors checks their order as well, so the expected offsets are listed in
    // the order ChangedOffsets returns them.
    QCOMPARE(testing::ChangedOffsets(before, after),
             (std::vector<std::uint32_t>{0x2C24, 0x2C25, FieldAddress(2, Field::Str)}));
    QCOMPARE(after[FieldAddress(2, Field::Str)], 25);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("25"));
    QCOMPARE(f_->window.image().Money(), 1300);
    QVERIFY2(
        statusLine().startsWith(QStringLiteral(
            "Live: RetroArch 1.14.0 \u2014 Tessaril (Europe) \u2014 written into the game at ")),
        qPrintable(statusLine()));
    // No state file, no backup.
    QVERIFY(QDir(f_->dir.path()).isEmpty());
    // A live session has no current file, so the save cannot have gone to disk.
    QVERIFY(f_->currentFile().isEmpty());
}

// Two connects in a row: the first offers 55355 because init left no remembered port, and the
// second offers the fake's port just used.
void LiveEditorTest::portIsAskedWithTheLastOneUsed() {
    connectThroughMenu();
    connectThroughMenu();
    QCOMPARE(f_->prompts.offeredPorts, (QList<int>{55355, game_->port()}));
    // Remembered between runs: a new window offers it too.
    testing::EditorFixture other;
    // A prompt answered with 0 is taken as cancelled, so this second window only asks and never
    // connects.
    other.prompts.nextPort = 0;
    other.action("mnuFileConnect")->trigger();
    QCOMPARE(other.prompts.offeredPorts, QList<int>{game_->port()});
}

// Port 0 stands for a cancelled question: no command reaches the fake, no error is shown, and the
// window stays out of live mode.
void LiveEditorTest::cancelledPortQuestionChangesNothing() {
    f_->prompts.nextPort = 0;
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(!f_->window.isLive());
    QVERIFY(game_->commands().empty());
    QVERIFY(f_->prompts.errors.isEmpty());
}

// A silent fake with the short timeout makes the connect fail quickly. The error must name the
// problem and the RetroArch setting that fixes it.
void LiveEditorTest::failedConnectIsReportedAndChangesNothing() {
    game_->setSilent(true);
    f_->window.setLiveTimeout(kSilenceTimeout);
    connectThroughMenu();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(f_->prompts.errors[0].contains("RetroArch does not answer") &&
                 f_->prompts.errors[0].contains("Settings > Network > Network Commands"),
             qPrintable(f_->prompts.errors[0]));
    QVERIFY(!f_->window.isLive());
    QVERIFY(!f_->control<QWidget>("picOptions")->isEnabled());
    QVERIFY(!f_->action("mnuFileSave")->isEnabled());
    QVERIFY(!statusLine().startsWith(QStringLiteral("Live")));

    // Second half of the test: the fake now answers, but it runs a non-SNES system. Errors pile up
    // across the test, so this one is the second.
    game_->setSilent(false);
    f_->window.setLiveTimeout(kAnswerTimeout);
    game_->setSystem("mega_drive");
    game_->setContent("Sonic");
    connectThroughMenu();
    QCOMPARE(f_->prompts.errors.size(), 2);
    QVERIFY2(f_->prompts.errors[1].contains("\"Sonic\" on mega_drive"),
             qPrintable(f_->prompts.errors[1]));
    QVERIFY(!f_->window.isLive());
}

// The player edits Level while the game changes both Level, which was edited, and HP, which was
// not. Only the edited field raises a question.
void LiveEditorTest::gameChangesToEditedValuesAreAskedAbout() {
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    // Meanwhile the game levels Aria up and heals her.
    game_->setWram(FieldAddress(1, Field::Level), {21});
    // HP takes two bytes, low byte first: 0x0190 is 400.
    game_->setWram(FieldAddress(1, Field::HP), {0x90, 0x01});  // 400

    // With the question declined, nothing is written, the typed 30 stays, and the fake is back in
    // the Playing state rather than left paused.
    f_->prompts.confirmAnswer = false;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains("The game has changed Player #1 Level"),
             qPrintable(f_->prompts.questions[0]));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 21);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("30"));
    QCOMPARE(game_->state(), FakeRetroArch::State::Playing);

    // Accepting writes the player's Level. The question is asked again because the conflict is
    // still there, so two questions have now been asked.
    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 2);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 30);
    // The healing was the game's alone and stays.
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], 0x90);
    QVERIFY(f_->prompts.errors.isEmpty());
}

// Hardcore mode makes the fake refuse writes. The edit stays in both the text box and the window's
// record, and the window stays live.
void LiveEditorTest::failedLiveSaveIsReportedAndKeepsEdits() {
    connectThroughMenu();
    f_->type("txtVit", QStringLiteral("20"));
    game_->setHardcore(true);
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(f_->prompts.errors[0].contains("RetroArch refused to write") &&
                 f_->prompts.errors[0].contains("hardcore"),
             qPrintable(f_->prompts.errors[0]));
    QCOMPARE(f_->control("txtVit")->text(), QStringLiteral("20"));
    QCOMPARE(f_->record(1).Get(Field::Vit), 20);
    QVERIFY(f_->window.isLive());

    // Once hardcore mode is off, the same edits go in.
    game_->setHardcore(false);
    f_->save();
    // The error count is still 1, so the retry added no new error.
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Vit)], 20);
}

// A state file loaded before connecting is left untouched by a live save. Loading it again ends
// live mode, and the next save goes to the file and not to the game.
void LiveEditorTest::loadingAFileEndsLiveModeAndConnectingAgainRereads() {
    // A file open before connecting is left alone by a save into the game.
    const QString path = f_->stateFile(testing::CanonicalImage(), 77);
    f_->loadThroughMenu(path);
    const std::string original = testing::ReadAll(path);
    connectThroughMenu();
    QVERIFY(statusLine().startsWith(QStringLiteral("Live: RetroArch")));
    f_->type("txtLuck", QStringLiteral("4"));
    f_->save();
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Luck)], 4);
    QCOMPARE(testing::ReadAll(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));

    // The game changes Luck by itself. A second connect reads the game again instead of keeping
    // the window's 4.
    game_->setWram(FieldAddress(1, Field::Luck), {3});
    connectThroughMenu();
    QCOMPARE(f_->control("txtLuck")->text(), QStringLiteral("3"));

    f_->loadThroughMenu(path);
    QVERIFY(!f_->window.isLive());
    QVERIFY2(statusLine().startsWith(QStringLiteral("a.zs1")), qPrintable(statusLine()));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("77"));

    // Once the file is loaded, a save must send no command to the game and change no byte of its
    // RAM.
    const std::vector<std::uint8_t> before = game_->wram();
    const std::size_t commands = game_->commands().size();
    f_->type("txtLuck", QStringLiteral("9"));
    f_->save();
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(game_->wram(), before);
    QCOMPARE(game_->commands().size(), commands);
    const std::string bytes = testing::ReadAll(path);
    // The state file holds the work RAM from kZsnesWramOffset, so a field's byte in the file lies
    // at that offset plus its RAM address.
    QCOMPARE(static_cast<std::uint8_t>(bytes.at(kZsnesWramOffset + FieldAddress(1, Field::Luck))),
             9);
}

// Showing a character rewrites what the window cannot show as it is: a
// zero-padded name comes back padded with spaces, a level above the game's
// range is lowered. A save writes none of that, only what the player typed
// or chose.
void LiveEditorTest::onlyTheFieldsThePlayerEditedAreWritten() {
    // A name with zero bytes between its letters, which the window can only show rewritten with
    // spaces.
    game_->setWram(0x2C00, {0x42, 0, 0x6F, 0, 0x62, 0, 0, 0, 0, 0, 0, 0});  // "Bob"
    // 120 is above the game's range, so the window shows 98. The game's 120 must survive the save.
    game_->setWram(FieldAddress(1, Field::Level), {120});
    connectThroughMenu();
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Bob"));
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("98"));
    const std::vector<std::uint8_t> before = game_->wram();

    f_->type("txtLuc", QStringLiteral("1300"));
    f_->clickTab(1);
    // Picks class index 3 for Player #2, who is on tab 1.
    f_->control<QComboBox>("cboClass")->setCurrentIndex(3);
    f_->clickTab(0);  // shown again: the name and level rewritten once more
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));

    // The money bytes always change (1234 becomes 1300). The class byte changes only if Player #2
    // did not already have class 3, so it is expected only then.
    std::vector<std::uint32_t> expected{0x2C24, 0x2C25};
    if (before[FieldAddress(2, Field::Class)] != 3) {
        expected.push_back(FieldAddress(2, Field::Class));
    }
    QCOMPARE(testing::ChangedOffsets(before, game_->wram()), expected);
    // The level shown as 98 was never typed, so the game keeps its out-of-range 120.
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 120);
}

// A changed CRC32 under the same game name must stop the save before any write, with the edit
// still in the window.
void LiveEditorTest::anotherRomOfTheSameNameIsNotWrittenInto() {
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    game_->setCrc32("0badf00d");  // RetroArch restarted with another ROM of the same name
    const std::vector<std::uint8_t> before = game_->wram();
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(f_->prompts.errors[0].contains(QStringLiteral("Nothing was written")),
             qPrintable(f_->prompts.errors[0]));
    QCOMPARE(game_->wram(), before);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("30"));
}

// What the player does while a save waits for RetroArch: the save is held
// at its first read of the game's memory, and the test acts meanwhile.
// Level 10 at connect; the player types 77 and saves, and undoes while the
// save runs (RetroArch late to answer), or after one whose read-back was
// lost. The window shows 10 while the game may hold 77: unsaved, and the
// next save writes 10.
void LiveEditorTest::undoWhileASaveRunsLeavesThePartyUnsaved_data() {
    // Decides whether the read-back after the write is lost, which leaves the save's outcome
    // unknown, or the undo happens while the save is held before writing.
    QTest::addColumn<bool>("readBackLost");
    QTest::newRow("undone while the save runs") << false;
    QTest::newRow("undone after a save whose outcome is not known") << true;
}

// Both rows end with the game holding 77 and the window showing 10 as unsaved. The next save must
// then actually write 10.
void LiveEditorTest::undoWhileASaveRunsLeavesThePartyUnsaved() {
    QFETCH(bool, readBackLost);
    const std::uint32_t level = FieldAddress(1, Field::Level);
    game_->setWram(level, {10});
    // In the lost read-back row, reads after the write go unanswered, so the short timeout keeps
    // the failure quick.
    f_->window.setLiveTimeout(readBackLost ? kSilenceTimeout : kAnswerTimeout);
    connectThroughMenu();
    f_->control("txtLevel")->setFocus();
    f_->type("txtLevel", QStringLiteral("77"));
    if (readBackLost) {
        // The flag sits behind a shared_ptr so every copy of the lambda shares it. Once any
        // WRITE_CORE_RAM has gone through, each later READ_CORE_RAM gets an empty answer; earlier
        // commands are answered as usual.
        game_->setAnswerFilter([wrote = std::make_shared<bool>(false)](const std::string& command,
                                                                       const std::string& answer) {
            *wrote = *wrote || command.starts_with("WRITE_CORE_RAM");
            return *wrote && command.starts_with("READ_CORE_RAM") ? std::string() : answer;
        });
        f_->save();
        QCOMPARE(f_->prompts.errors.size(), 1);
        QVERIFY(
            f_->prompts.errors[0].contains(QStringLiteral("whether it kept them is not known")));
        // The filter is removed before the undo, so the next save is answered in full.
        game_->setAnswerFilter(nullptr);
        f_->action("mnuEditUndo")->trigger();
    } else {
        // The save is held just before its first write. The undo lands after the save took its
        // values but before 77 reaches the game.
        game_->holdNext([](const std::string& c) { return c.starts_with("WRITE_CORE_RAM"); });
        f_->action("mnuFileSave")->trigger();
        QVERIFY(game_->waitUntilHeld().has_value());
        f_->action("mnuEditUndo")->trigger();
        game_->release();
        QVERIFY(f_->finishWork());
        QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    }
    // In both rows the save wrote 77, but after the undo the window shows 10. The window must stay
    // modified, because what it shows is not what the game holds.
    QCOMPARE(game_->wram()[level], 77);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("10"));
    QVERIFY(f_->window.isWindowModified());

    f_->window.setLiveTimeout(kAnswerTimeout);
    // Counts the WRITE_CORE_RAM commands in the fake's log, to show that the next save really
    // sends a write.
    const auto writes = [this] {
        const std::vector<std::string> commands = game_->commands();
        return std::count_if(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.starts_with("WRITE_CORE_RAM"); });
    };
    const auto writesBefore = writes();
    f_->save();
    // The lost read-back row keeps its earlier error, so the count must stay at 1 there and at 0
    // in the other row. The new save adds no error in either.
    QVERIFY2(f_->prompts.errors.size() == (readBackLost ? 1 : 0),
             qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(game_->wram()[level], 10);
    // Even though 10 equals the level read at connect, a write is sent, because the game was left
    // holding 77.
    QVERIFY(writes() > writesBefore);
    QVERIFY(!f_->window.isWindowModified());
    QVERIFY2(statusLine().contains(QStringLiteral("written into the game at")),
             qPrintable(statusLine()));
}

// The party read from the game takes the place of the file's: unsaved
// edits of it are not given up without a word.
void LiveEditorTest::connectingAsksBeforeGivingUpUnsavedEditsOfAFile() {
    // Unsaved edits of a loaded file raise a question before connecting. Declining keeps the
    // file's session and the typed 44.
    const QString path = f_->stateFile(testing::CanonicalImage(), 77);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->prompts.nextPort = game_->port();
    f_->prompts.confirmAnswer = false;
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.questions.size(), 1);
    QCOMPARE(f_->prompts.questions[0],
             QStringLiteral("Your unsaved edits of a.zs1 are given up when the party is read "
                            "from RetroArch. Connect anyway?"));
    QVERIFY(!f_->window.isLive());
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("44"));

    // Accepting connects and replaces the file's party with the game's.
    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(f_->finishWork());
    QVERIFY(f_->window.isLive());
    // Saved edits are nothing to give up: no question.
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.questions.size(), 2);
}

// Connecting is said when it starts and when the party is shown; a save
// that finds RetroArch gone leaves the status bar saying so.
void LiveEditorTest::connectingIsSaidAndAGameThatStoppedAnsweringIsShown() {
    // Holding GET_STATUS stops the connect partway, so the "Connecting" text can be checked in the
    // status line and in what the announcer said.
    f_->prompts.nextPort = game_->port();
    game_->holdNext([](const std::string& c) { return c == "GET_STATUS"; });
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(game_->waitUntilHeld().has_value());
    // The announcer's told() is the last text given to screen readers; both the start and the end
    // of the connect must be spoken.
    auto* announcer = f_->window.findChild<ui::Announcer*>(QStringLiteral("announcer"));
    const QString connecting =
        QStringLiteral("Connecting to RetroArch on port %1\u2026").arg(game_->port());
    QCOMPARE(statusLine(), connecting);
    QCOMPARE(announcer->told(), connecting);
    game_->release();
    QVERIFY(f_->finishWork());
    QCOMPARE(announcer->told(),
             QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe). Showing Player #1."));

    // A save to a silent game fails, and the status line gets "(not answering)" added.
    f_->window.setLiveTimeout(kSilenceTimeout);
    game_->setSilent(true);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(statusLine(), QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe) (not "
                                          "answering)"));
    game_->setSilent(false);
    f_->window.setLiveTimeout(kAnswerTimeout);
    // A save that gets answers removes the "(not answering)" mark and adds no error.
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(!statusLine().contains(QStringLiteral("not answering")), qPrintable(statusLine()));
}

// busy() is checked right after the trigger, before waiting on the fake, so the save runs in the
// background and does not block the trigger.
void LiveEditorTest::holdTheSaveAtItsFirstRead() {
    game_->holdNext(
        [](const std::string& command) { return command.starts_with("READ_CORE_RAM"); });
    f_->action("mnuFileSave")->trigger();
    QVERIFY(f_->window.busy());
    QVERIFY(game_->waitUntilHeld().has_value());
}

// Typed while a save into the game runs: shown, kept as unsaved, and
// written by the next save, not dropped.
void LiveEditorTest::typingDuringALiveSaveIsKeptForTheNextSave() {
    connectThroughMenu();
    const std::vector<std::uint8_t> atConnect = game_->wram();
    // Player #1's two HP bytes as read at connect. They must still be there after the held save.
    const std::uint8_t hp[] = {atConnect[FieldAddress(1, Field::HP)],
                               atConnect[FieldAddress(1, Field::HP) + 1]};
    f_->type("txtLevel", QStringLiteral("77"));
    // The save starts holding Level 77. The HP typed while it is held is not part of it.
    holdTheSaveAtItsFirstRead();
    f_->type("txtHPL", QStringLiteral("500"));
    game_->release();
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    // Only Level is written. HP keeps its bytes from connect while the window still shows 500.
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 77);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], hp[0]);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP) + 1], hp[1]);
    QCOMPARE(f_->control("txtHPL")->text(), QStringLiteral("500"));
    // edited() indexes players from 0, while FieldAddress counts slots from 1. HP stays marked as
    // edited; Level no longer is.
    QVERIFY(f_->window.edited().HasField(0, Field::HP));
    QVERIFY(!f_->window.edited().HasField(0, Field::Level));
    QVERIFY(f_->window.isWindowModified());

    f_->save();
    // 500 is 0x01F4: 0xF4 goes in the low byte and 0x01 in the next one.
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], 500 & 0xFF);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP) + 1], 500 >> 8);
    QVERIFY(!f_->window.isWindowModified());
}

// About, and File > Load, while a save waits: RetroArch goes on being
// talked to, the save ends well inside the dialog, and the file picked is
// opened once it has.
void LiveEditorTest::dialogsDuringALiveSaveDoNotStallIt() {
    // File > Load during a held save is queued behind it, and About opened meanwhile does not stop
    // the save from ending.
    const QString path = f_->stateFile(testing::CanonicalImage(), 77);
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    holdTheSaveAtItsFirstRead();

    f_->prompts.nextPick = path;
    f_->action("mnuFileLoad")->trigger();
    QVERIFY(f_->window.isLive());  // not yet: the save goes first
    QVERIFY2(statusLine() == QStringLiteral("A save is already under way: a.zs1 opens once it "
                                            "has ended; until then the party cannot be changed."),
             qPrintable(statusLine()));

    // The save ends while About is open; its end closes About.
    bool endedInsideAbout = false;
    // When the window's work ends while a modal dialog is open, the dialog is closed and the test
    // records that the save ended inside it.
    const QMetaObject::Connection closeAbout =
        connect(&f_->window, &ui::FrmEditor::workEnded, this, [&] {
            if (QWidget* about = QApplication::activeModalWidget()) {
                endedInsideAbout = true;
                about->close();
            }
        });
    // Only ends a stalled save's test.
    QTimer::singleShot(testing::EditorFixture::kWorkBound, this, [] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            about->close();
        }
    });
    // The release is queued with a zero timer, so it runs only once About's modal event loop is
    // turning: the save finishes inside the dialog.
    QTimer::singleShot(0, this, [this] { game_->release(); });
    // Returns only when About is closed, by the workEnded handler or by the bounding timer.
    f_->action("mnuFileAbout")->trigger();
    // The handler is removed so later work, such as the queued file load, closes no dialog.
    disconnect(closeAbout);
    QVERIFY(endedInsideAbout);
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 30);
    // The queued load ran after the save: live mode has ended and the picked file is current.
    QVERIFY(!f_->window.isLive());
    QCOMPARE(f_->currentFile(), path);
}

// A second Save during a held save only changes the status line. Exactly one WRITE_CORE_RAM
// reaches the fake.
void LiveEditorTest::aSecondSaveWhileOneRunsIsSaidInTheStatusBar() {
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    holdTheSaveAtItsFirstRead();
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(statusLine(),
             QStringLiteral("A save is already under way: save again once it has ended."));
    game_->release();
    QVERIFY(f_->finishWork());
    QVERIFY(f_->prompts.errors.isEmpty());
    const std::vector<std::string> commands = game_->commands();
    const auto writes = std::count_if(commands.begin(), commands.end(), [](const std::string& c) {
        return c.starts_with("WRITE_CORE_RAM");
    });
    QCOMPARE(writes, 1);
}

// File > Exit while a save waits for a RetroArch gone silent: the window
// stays until the save's outcome, shows the failure, and keeps the edits.
void LiveEditorTest::closingDuringAFailingSaveShowsTheFailureAndStays() {
    // The silent game and short timeout make the pending save fail. Exit must wait for that
    // outcome rather than close with the edits unsaved.
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    game_->setSilent(true);
    f_->window.setLiveTimeout(kSilenceTimeout);
    f_->action("mnuFileSave")->trigger();
    f_->action("mnuFileExit")->trigger();
    // Right after Exit the window is still shown, because the save has not ended yet.
    QVERIFY(f_->window.isVisible());
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(f_->prompts.errors[0].contains(QStringLiteral("stopped answering")),
             qPrintable(f_->prompts.errors[0]));
    QVERIFY(f_->window.isVisible());
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("30"));
    QVERIFY(f_->window.isWindowModified());
}

// Typed 77, then back to the value at connect; the game changes it itself:
// the player's value is written, after a question.
void LiveEditorTest::aFieldTypedBackIsWrittenAfterAQuestion() {
    // Typing 77 and then 10 returns the field to its value at connect, but it still counts as the
    // player's edit.
    game_->setWram(FieldAddress(1, Field::Level), {10});
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("77"));
    f_->type("txtLevel", QStringLiteral("10"));
    // The game now holds 55, which differs from the 10 read at connect, so the save asks before
    // writing the player's 10.
    game_->setWram(FieldAddress(1, Field::Level), {55});
    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains(QStringLiteral("Player #1 Level")),
             qPrintable(f_->prompts.questions[0]));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 10);
    QVERIFY(f_->prompts.errors.isEmpty());
}

// The core tells a game problem as facts; the window words it, for a
// connect or with what a save wrote. A value of RetroArch's that holds "%2"
// stays as it is.
void LiveEditorTest::gameProblemsAreWordedWithWhatReachedTheGame() {
    using K = GameProblem::Kind;
    using W = Failure::Written;
    // Each message starts with one of these openings, chosen by what reached the game: a connect,
    // nothing, an unknown outcome, or everything.
    const QString connect = QStringLiteral("The party could not be read from RetroArch.\n\n");
    const QString nothing = QStringLiteral("Your edits could not be written into the game.\n\n");
    const QString unknown = QStringLiteral(
        "Your edits were sent to the game, but whether it kept them is not known. They stay "
        "unsaved here: save again to be sure.\n\n");
    const QString everything =
        QStringLiteral("Your edits are written into the game, but then something went wrong.\n\n");
    // The game the editor read: its name and its checksum, as the OtherGame case quotes them.
    const GameName tessaril{"Tessaril (Europe)", "4ad1ce55"};
    // A case without written is worded as a connect failure; one with written is worded as a save
    // failure of that outcome.
    struct Case {
        GameProblem problem;
        std::optional<W> written;  // none: a connect
        QString said;
    };
    // The NotSnes case runs "Sonic %2" through the wording, and the "%2" must come out as it was.
    const Case cases[] = {
        {{.kind = K::NoSocket, .reason = "Address in use"},
         std::nullopt,
         connect + "The editor could not open a network socket to talk to RetroArch: Address in "
                   "use."},
        {{.kind = K::NoAnswer, .port = 55355},
         std::nullopt,
         connect + "RetroArch does not answer on port 55355 of this computer. Start RetroArch "
                   "with the game and turn on its network commands: Settings > Network > Network "
                   "Commands, with the Network Command Port set to 55355. Then connect again."},
        {{.kind = K::NoGame},
         std::nullopt,
         connect + "RetroArch runs no game. Load Tessaril in RetroArch, then connect again."},
        {{.kind = K::NotSnes, .system = "mega_drive", .runs = GameName{"Sonic %2", "1"}},
         std::nullopt,
         connect + "RetroArch runs \"Sonic %2\" on mega_drive, not a SNES game. Load Tessaril "
                   "with a SNES core (bsnes or Snes9x), then connect again."},
        {{.kind = K::NotUnderstood,
          .step = GameStep::ReadingTheParty,
          .answer = {.kind = AnswerFault::Kind::ByteCount, .found = 35, .wanted = 36}},
         std::nullopt,
         connect + "RetroArch gave an answer the editor does not understand while reading the "
                   "party from the game's memory: the answer holds 35 bytes instead of 36."},
        {{.kind = K::NotUnderstood,
          .step = GameStep::AskingWhatItRuns,
          .answer = {.kind = AnswerFault::Kind::NotAStatus,
                     .excerpt = "READ_CORE_RAM",
                     .cut = true}},
         std::nullopt,
         connect + "RetroArch gave an answer the editor does not understand while telling what "
                   "it runs: it answered \"READ_CORE_RAM...\" to GET_STATUS."},
        {{.kind = K::NotUnderstood,
          .step = GameStep::ReadingBeforeWriting,
          .answer = {.kind = AnswerFault::Kind::OtherAddress, .found = 0x2C01, .wanted = 0x2C00}},
         W::Nothing,
         nothing + "RetroArch gave an answer the editor does not understand while reading the "
                   "game's memory before writing: the answer is for address 0x2C01 instead of "
                   "0x2C00. Nothing was written into the game."},
        {{.kind = K::ReadRefused,
          .step = GameStep::ReadingTheParty,
          .refusal = "no memory map",
          .address = 0x2C00},
         std::nullopt,
         connect + "RetroArch refused to read the game's memory at 0x2C00 (no memory map) while "
                   "reading the party from the game's memory. Only a core that shows RetroArch "
                   "the game's memory can be edited: the Snes9x cores and bsnes-mercury do; the "
                   "bsnes core (version 115) does not, so load the game with one of those."},
        {{.kind = K::NoLongerAnswers, .port = 55355},
         W::Nothing,
         nothing + "RetroArch stopped answering on port 55355: it did not answer when asked what "
                   "it runs. Nothing was written into the game. Is RetroArch still running, with "
                   "the game?"},
        {{.kind = K::StoppedAnswering, .step = GameStep::ReadingBack},
         W::Unknown,
         unknown + "RetroArch stopped answering while reading the written bytes back. Your edits "
                   "were sent to RetroArch, but whether the game kept them is not known. Is "
                   "RetroArch still running, with the game?"},
        {{.kind = K::Unreachable, .step = GameStep::Writing, .reason = "Network unreachable"},
         W::Unknown,
         unknown + "RetroArch could not be reached while writing into the game's memory: Network "
                   "unreachable. Your edits were sent to RetroArch, but whether the game kept "
                   "them is not known."},
        {{.kind = K::OtherGame, .step = GameStep::CheckingAfterWriting, .read = tessaril},
         W::Unknown,
         unknown + "RetroArch now runs no game, not the game the editor read, \"Tessaril "
                   "(Europe)\" (checksum 4ad1ce55). Your edits were sent to RetroArch, but "
                   "whether the game kept them is not known. Connect again to edit the game it "
                   "runs."},
        {{.kind = K::OtherGame,
          .runs = GameName{"Tessaril (Europe)", "0badf00d"},
          .read = {"Tessaril (Europe)", ""}},
         W::Nothing,
         nothing + "RetroArch now runs \"Tessaril (Europe)\" (checksum 0badf00d), not the game "
                   "the editor read, \"Tessaril (Europe)\". Nothing was written into the game. "
                   "Connect again to edit the game it runs."},
        {{.kind = K::WriteRefused, .step = GameStep::Writing, .refusal = "hardcore mode active"},
         W::Unknown,
         unknown + "RetroArch refused to write into the game's memory (hardcore mode active). It "
                   "does so in hardcore achievement mode: turn hardcore mode off in RetroArch "
                   "(Settings > Achievements), then save again."},
        {{.kind = K::WriteRefused, .step = GameStep::Writing},
         W::Unknown,
         unknown + "RetroArch refused to write into the game's memory. It does so in hardcore "
                   "achievement mode: turn hardcore mode off in RetroArch (Settings > "
                   "Achievements), then save again."},
        {{.kind = K::NotKept, .step = GameStep::ReadingBack, .address = 0x1EDF9},
         W::Unknown,
         unknown + "RetroArch did not keep the bytes written into the game's memory (the byte at "
                   "0x1EDF9 reads back different). RetroArch refuses memory writes in hardcore "
                   "achievement mode: turn it off (Settings > Achievements), then save again."},
        {{.kind = K::NotPaused, .step = GameStep::Pausing},
         W::Nothing,
         nothing + "RetroArch did not pause the game when asked. Nothing was written into the "
                   "game. Save again."},
        {{.kind = K::NotResumed, .step = GameStep::Resuming},
         W::Everything,
         everything + "RetroArch did not resume the game when asked. Your edits are in the game: "
                      "they read back as written. Resume the game in RetroArch."},
        {{.kind = K::KeptChanging},
         W::Nothing,
         nothing + "The game kept changing while the editor waited to write into it. Nothing was "
                   "written into the game. Save again."},
        {{.kind = K::MoneyTooLarge, .money = 16777216},
         W::Nothing,
         nothing + "The money 16777216 does not fit in the game's three bytes (at most "
                   "16777215). Nothing was written into the game."},
    };
    // Each case picks its message function by whether written is set, and compares the whole text.
    for (const Case& c : cases) {
        if (!c.written) {
            QCOMPARE(ui::ConnectFailureMessage(c.problem), c.said);
            continue;
        }
        // A save failure of kind Game carries what reached the game and the problem behind it.
        Failure failure;
        failure.kind = Failure::Kind::Game;
        failure.written = *c.written;
        failure.game = c.problem;
        // The first argument is left default here. Only the failure decides the text in these
        // cases.
        QCOMPARE(ui::SaveFailureMessage({}, failure), c.said);
    }
}

// A kind added to the core without words in the window would show its
// name in the code.
void LiveEditorTest::everyGameProblemHasItsWords() {
    // Goes through every value from 0 to MoneyTooLarge. It reaches all kinds only as long as they
    // are numbered from 0 without gaps and MoneyTooLarge stays last.
    for (int kind = 0; kind <= static_cast<int>(GameProblem::Kind::MoneyTooLarge); ++kind) {
        GameProblem problem;
        problem.kind = static_cast<GameProblem::Kind>(kind);
        // The kind's name in the code. A message that falls back to showing it would contain that
        // name.
        const QString name = QString::fromLatin1(NameOf(problem.kind));
        const QString said = ui::ConnectFailureMessage(problem);
        QVERIFY2(!said.contains(name), qPrintable(said));
    }
}

// QTEST_MAIN creates the QApplication and runs the private slots. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LiveEditorTest)
#include "live_editor_test.moc"
