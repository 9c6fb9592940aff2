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

#include "editor_fixture.h"
#include "fake_retroarch.h"
#include "live/live_protocol.h"
#include "state_builder.h"
#include "ui/announcer.h"

using namespace tessaril;
using tessaril::testing::FakeRetroArch;

namespace {

constexpr std::uint32_t kRecordsAt = 0x1EDF2;
constexpr std::chrono::milliseconds kAnswerTimeout{5000};
constexpr std::chrono::milliseconds kSilenceTimeout{200};

std::uint32_t FieldAddress(int slot, Field field) {
    return kRecordsAt + static_cast<std::uint32_t>(slot - 1) * kRecordSize + LayoutOf(field).offset;
}

// The canonical party (Aria, Bram, Cato) in the game's work RAM, with money.
void PutParty(FakeRetroArch& game, std::uint32_t money) {
    const live::RegionBytes regions = live::RegionsFromImage(testing::CanonicalImage(), money);
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        game.setWram(kRegions[r].wramOffset, regions[r]);
    }
}

}  // namespace

class LiveEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
    void undoWhileASaveRunsLeavesThePartyUnsaved_data();
    void undoWhileASaveRunsLeavesThePartyUnsaved();
    void connectingAsksBeforeGivingUpUnsavedEditsOfAFile();
    void connectingIsSaidAndAGameThatStoppedAnsweringIsShown();

private:
    // The whole line, as a screen reader has it.
    QString statusLine() const { return f_->control<QLabel>("lblStatus")->accessibleName(); }

    void holdTheSaveAtItsFirstRead();

    void connectThroughMenu() {
        f_->prompts.nextPort = game_->port();
        f_->action("mnuFileConnect")->trigger();
        QVERIFY2(f_->finishWork(), "the connect did not end");
    }

    std::unique_ptr<FakeRetroArch> game_;
    std::unique_ptr<testing::EditorFixture> f_;
};

void LiveEditorTest::init() {
    game_ = std::make_unique<FakeRetroArch>();
    PutParty(*game_, 1234);
    f_ = std::make_unique<testing::EditorFixture>();
    // An answer that comes may be slow on a loaded machine: the timeout only
    // bounds a failure. Tests of a silent RetroArch set a short one.
    f_->window.setLiveTimeout(kAnswerTimeout);
    // The fixture keeps the settings in a folder of the test run's own.
    ui::EditorSettings().clear();
}

void LiveEditorTest::cleanup() {
    f_.reset();
    game_.reset();
}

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

    const std::vector<std::uint8_t> before = game_->wram();
    f_->clickTab(1);
    f_->type("txtStr", QStringLiteral("25"));
    f_->type("txtLuc", QStringLiteral("1300"));
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));

    // Exactly the edited bytes changed in the game: Str of Player #2 and the
    // money's low byte (1234 = 0x04D2, 1300 = 0x0514: two bytes).
    const std::vector<std::uint8_t> after = game_->wram();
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
    QVERIFY(f_->currentFile().isEmpty());
}

void LiveEditorTest::portIsAskedWithTheLastOneUsed() {
    connectThroughMenu();
    connectThroughMenu();
    QCOMPARE(f_->prompts.offeredPorts, (QList<int>{55355, game_->port()}));
    // Remembered between runs: a new window offers it too.
    testing::EditorFixture other;
    other.prompts.nextPort = 0;
    other.action("mnuFileConnect")->trigger();
    QCOMPARE(other.prompts.offeredPorts, QList<int>{game_->port()});
}

void LiveEditorTest::cancelledPortQuestionChangesNothing() {
    f_->prompts.nextPort = 0;
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(!f_->window.isLive());
    QVERIFY(game_->commands().empty());
    QVERIFY(f_->prompts.errors.isEmpty());
}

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

void LiveEditorTest::gameChangesToEditedValuesAreAskedAbout() {
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    // Meanwhile the game levels Aria up and heals her.
    game_->setWram(FieldAddress(1, Field::Level), {21});
    game_->setWram(FieldAddress(1, Field::HP), {0x90, 0x01});  // 400

    f_->prompts.confirmAnswer = false;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains("The game has changed Player #1 Level"),
             qPrintable(f_->prompts.questions[0]));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 21);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("30"));
    QCOMPARE(game_->state(), FakeRetroArch::State::Playing);

    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 2);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 30);
    // The healing was the game's alone and stays.
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], 0x90);
    QVERIFY(f_->prompts.errors.isEmpty());
}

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
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Vit)], 20);
}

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

    game_->setWram(FieldAddress(1, Field::Luck), {3});
    connectThroughMenu();
    QCOMPARE(f_->control("txtLuck")->text(), QStringLiteral("3"));

    f_->loadThroughMenu(path);
    QVERIFY(!f_->window.isLive());
    QVERIFY2(statusLine().startsWith(QStringLiteral("a.zs1")), qPrintable(statusLine()));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("77"));

    const std::vector<std::uint8_t> before = game_->wram();
    const std::size_t commands = game_->commands().size();
    f_->type("txtLuck", QStringLiteral("9"));
    f_->save();
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(game_->wram(), before);
    QCOMPARE(game_->commands().size(), commands);
    const std::string bytes = testing::ReadAll(path);
    QCOMPARE(static_cast<std::uint8_t>(bytes.at(kZsnesWramOffset + FieldAddress(1, Field::Luck))),
             9);
}

// Showing a character rewrites what the window cannot show as it is: a
// zero-padded name comes back padded with spaces, a level above the game's
// range is lowered. A save writes none of that, only what the player typed
// or chose.
void LiveEditorTest::onlyTheFieldsThePlayerEditedAreWritten() {
    game_->setWram(0x2C00, {0x42, 0, 0x6F, 0, 0x62, 0, 0, 0, 0, 0, 0, 0});  // "Bob"
    game_->setWram(FieldAddress(1, Field::Level), {120});
    connectThroughMenu();
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Bob"));
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("98"));
    const std::vector<std::uint8_t> before = game_->wram();

    f_->type("txtLuc", QStringLiteral("1300"));
    f_->clickTab(1);
    f_->control<QComboBox>("cboClass")->setCurrentIndex(3);
    f_->clickTab(0);  // shown again: the name and level rewritten once more
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));

    std::vector<std::uint32_t> expected{0x2C24, 0x2C25};
    if (before[FieldAddress(2, Field::Class)] != 3) {
        expected.push_back(FieldAddress(2, Field::Class));
    }
    QCOMPARE(testing::ChangedOffsets(before, game_->wram()), expected);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 120);
}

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
    QTest::addColumn<bool>("readBackLost");
    QTest::newRow("undone while the save runs") << false;
    QTest::newRow("undone after a save whose outcome is not known") << true;
}

void LiveEditorTest::undoWhileASaveRunsLeavesThePartyUnsaved() {
    QFETCH(bool, readBackLost);
    const std::uint32_t level = FieldAddress(1, Field::Level);
    game_->setWram(level, {10});
    f_->window.setLiveTimeout(readBackLost ? kSilenceTimeout : kAnswerTimeout);
    connectThroughMenu();
    f_->control("txtLevel")->setFocus();
    f_->type("txtLevel", QStringLiteral("77"));
    if (readBackLost) {
        game_->setAnswerFilter([wrote = std::make_shared<bool>(false)](const std::string& command,
                                                                       const std::string& answer) {
            *wrote = *wrote || command.starts_with("WRITE_CORE_RAM");
            return *wrote && command.starts_with("READ_CORE_RAM") ? std::string() : answer;
        });
        f_->save();
        QCOMPARE(f_->prompts.errors.size(), 1);
        QVERIFY(
            f_->prompts.errors[0].contains(QStringLiteral("whether it kept them is not known")));
        game_->setAnswerFilter(nullptr);
        f_->action("mnuEditUndo")->trigger();
    } else {
        game_->holdNext([](const std::string& c) { return c.starts_with("WRITE_CORE_RAM"); });
        f_->action("mnuFileSave")->trigger();
        QVERIFY(game_->waitUntilHeld().has_value());
        f_->action("mnuEditUndo")->trigger();
        game_->release();
        QVERIFY(f_->finishWork());
        QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    }
    QCOMPARE(game_->wram()[level], 77);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("10"));
    QVERIFY(f_->window.isWindowModified());

    f_->window.setLiveTimeout(kAnswerTimeout);
    const auto writes = [this] {
        const std::vector<std::string> commands = game_->commands();
        return std::count_if(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.starts_with("WRITE_CORE_RAM"); });
    };
    const auto writesBefore = writes();
    f_->save();
    QVERIFY2(f_->prompts.errors.size() == (readBackLost ? 1 : 0),
             qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(game_->wram()[level], 10);
    QVERIFY(writes() > writesBefore);
    QVERIFY(!f_->window.isWindowModified());
    QVERIFY2(statusLine().contains(QStringLiteral("written into the game at")),
             qPrintable(statusLine()));
}

// The party read from the game takes the place of the file's: unsaved
// edits of it are not given up without a word.
void LiveEditorTest::connectingAsksBeforeGivingUpUnsavedEditsOfAFile() {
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
    f_->prompts.nextPort = game_->port();
    game_->holdNext([](const std::string& c) { return c == "GET_STATUS"; });
    f_->action("mnuFileConnect")->trigger();
    QVERIFY(game_->waitUntilHeld().has_value());
    auto* announcer = f_->window.findChild<ui::Announcer*>(QStringLiteral("announcer"));
    const QString connecting =
        QStringLiteral("Connecting to RetroArch on port %1\u2026").arg(game_->port());
    QCOMPARE(statusLine(), connecting);
    QCOMPARE(announcer->told(), connecting);
    game_->release();
    QVERIFY(f_->finishWork());
    QCOMPARE(announcer->told(),
             QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe). Showing Player #1."));

    f_->window.setLiveTimeout(kSilenceTimeout);
    game_->setSilent(true);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QCOMPARE(statusLine(), QStringLiteral("Live: RetroArch 1.14.0 \u2014 Tessaril (Europe) (not "
                                          "answering)"));
    game_->setSilent(false);
    f_->window.setLiveTimeout(kAnswerTimeout);
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(!statusLine().contains(QStringLiteral("not answering")), qPrintable(statusLine()));
}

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
    const std::uint8_t hp[] = {atConnect[FieldAddress(1, Field::HP)],
                               atConnect[FieldAddress(1, Field::HP) + 1]};
    f_->type("txtLevel", QStringLiteral("77"));
    holdTheSaveAtItsFirstRead();
    f_->type("txtHPL", QStringLiteral("500"));
    game_->release();
    QVERIFY(f_->finishWork());
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 77);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], hp[0]);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP) + 1], hp[1]);
    QCOMPARE(f_->control("txtHPL")->text(), QStringLiteral("500"));
    QVERIFY(f_->window.edited().HasField(0, Field::HP));
    QVERIFY(!f_->window.edited().HasField(0, Field::Level));
    QVERIFY(f_->window.isWindowModified());

    f_->save();
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP)], 500 & 0xFF);
    QCOMPARE(game_->wram()[FieldAddress(1, Field::HP) + 1], 500 >> 8);
    QVERIFY(!f_->window.isWindowModified());
}

// About, and File > Load, while a save waits: RetroArch goes on being
// talked to, the save ends well inside the dialog, and the file picked is
// opened once it has.
void LiveEditorTest::dialogsDuringALiveSaveDoNotStallIt() {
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
    QTimer::singleShot(0, this, [this] { game_->release(); });
    f_->action("mnuFileAbout")->trigger();
    disconnect(closeAbout);
    QVERIFY(endedInsideAbout);
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 30);
    QVERIFY(!f_->window.isLive());
    QCOMPARE(f_->currentFile(), path);
}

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
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("30"));
    game_->setSilent(true);
    f_->window.setLiveTimeout(kSilenceTimeout);
    f_->action("mnuFileSave")->trigger();
    f_->action("mnuFileExit")->trigger();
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
    game_->setWram(FieldAddress(1, Field::Level), {10});
    connectThroughMenu();
    f_->type("txtLevel", QStringLiteral("77"));
    f_->type("txtLevel", QStringLiteral("10"));
    game_->setWram(FieldAddress(1, Field::Level), {55});
    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains(QStringLiteral("Player #1 Level")),
             qPrintable(f_->prompts.questions[0]));
    QCOMPARE(game_->wram()[FieldAddress(1, Field::Level)], 10);
    QVERIFY(f_->prompts.errors.isEmpty());
}

QTEST_MAIN(LiveEditorTest)
#include "live_editor_test.moc"
