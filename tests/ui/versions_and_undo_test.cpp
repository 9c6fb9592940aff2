// Nothing a player had is out of reach: Edit > Undo and Redo across the
// party, and File > Versions… with every copy the editor keeps, restored by
// keyboard.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <filesystem>

#include "editor_fixture.h"
#include "state/file_safety.h"
#include "ui/announcer.h"
#include "ui/frm_versions.h"

using namespace tessaril;

// Each test slot gets a fresh EditorFixture in init and drops it in cleanup, so no window, file or
// prompt answer carries over from one test to the next.
class VersionsAndUndoTest : public QObject {
    Q_OBJECT

private slots:
    // The keyboard shortcuts the tests send, such as Ctrl+Tab and Ctrl+Z, reach the editor only
    // once its window is active, so each test waits for that before it starts.
    void init() {
        f_ = std::make_unique<testing::EditorFixture>();
        QApplication::setActiveWindow(&f_->window);
        QVERIFY(QTest::qWaitForWindowActive(&f_->window));
    }
    // Resetting the pointer destroys the fixture and its window after every test slot.
    void cleanup() { f_.reset(); }

    void undoAndRedoStepThroughThePartyByKeyboard();
    void undoingPastASaveMakesThePartyUnsavedAgain();
    void versionsAreListedAndOneIsRestored();
    void theVersionsWindowWorksByKeyboard();
    void noToTheRestoreQuestionLeavesTheListOpenWithEveryDifference();
    void aRestoreAsksItsOwnQuestionsAndGivesUpNothingUnasked();
    void aStateThatIsGoneIsMadeAgainFromACopy();
    void undoWithNothingToUndoIsSaid();
    void aLatin1NameIsShownAndSaidAsItself();
    void theListIsThereAtOnceWithEveryCopyReadBesideIt();

private:
    static constexpr int kBound = 60000;  // only bounds a failure

    // Shows the Versions window and waits until every copy is read.
    static bool ShownAndRead(ui::FrmVersions& versions) {
        // The spy is made before show(), so an allRead emitted during show() is still counted; the
        // isEmpty check catches that case before wait() would block for a signal already gone.
        QSignalSpy read(&versions, &ui::FrmVersions::allRead);
        versions.show();
        return QTest::qWaitForWindowExposed(&versions) && (!read.isEmpty() || read.wait(kBound));
    }

    // The announcer is found by object name; the tests read it right after each action to check
    // what that action said.
    QString told() const {
        return f_->window.findChild<ui::Announcer*>(QStringLiteral("announcer"))->told();
    }
    // The title ends in "*" while the party has unsaved edits; the tests use it to follow the
    // saved state.
    QString caption() const { return f_->window.windowHandle()->title(); }

    std::unique_ptr<testing::EditorFixture> f_;
};

// Three edits are made (Player #1 Level, Player #2 Str, Player #2 Class), undone newest first
// across both tabs, and then two are redone.
void VersionsAndUndoTest::undoAndRedoStepThroughThePartyByKeyboard() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 10));
    const QString level = f_->control("txtLevel")->text();
    // Right after a load there is nothing to undo, so Undo starts disabled.
    QVERIFY(!f_->action("mnuEditUndo")->isEnabled());
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0"));

    f_->control("txtLevel")->setFocus();
    f_->type("txtLevel", QStringLiteral("44"));  // one step, key by key
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0*"));
    // Ctrl+Tab moves from the first player's tab to the second.
    QTest::keyClick(&f_->window, Qt::Key_Tab, Qt::ControlModifier);  // Player #2
    QLineEdit* str = f_->control("txtStr");
    str->setFocus();
    f_->type("txtStr", QStringLiteral("5"));
    // A change made in code rather than by keys is still one undo step: the first Ctrl+Z below
    // undoes this one before Str.
    f_->control<QComboBox>("cboClass")->setCurrentIndex(4);

    // Ctrl+Z from inside a box is the party's undo, not the box's own.
    QTest::keyClick(str, Qt::Key_Z, Qt::ControlModifier);
    // The expected text is built from the class Player #2 had in the canonical image, used as an
    // index into kClassEntries.
    const auto entry =
        static_cast<std::size_t>(testing::CanonicalImage().records[1].Get(Field::Class));
    QCOMPARE(told(), QStringLiteral("Player #2 Class back to ") +
                         QString::fromLatin1(kClassEntries.at(entry).data()));
    // An undo can move focus to the field it changes, so each later key goes to whatever widget
    // has focus now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(told(), QStringLiteral("Player #2 Str back to 21"));
    QCOMPARE(str->text(), QStringLiteral("21"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // The field is shown: its player's tab, the box focused.
    QCOMPARE(f_->control<QTabWidget>("tbsOptions")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), f_->control("txtLevel"));
    QCOMPARE(f_->control("txtLevel")->text(), level);
    QCOMPARE(told(), QStringLiteral("Player #1 Level back to %1").arg(level));
    // With all three steps undone the party matches the loaded file again, so Undo is disabled and
    // the "*" is gone.
    QVERIFY(!f_->action("mnuEditUndo")->isEnabled());
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0"));

    // Ctrl+Y redoes the oldest undone step, the Level change on Player #1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("44"));
    QCOMPARE(told(), QStringLiteral("Player #1 Level 44 again"));
    // Ctrl+Shift+Z is a second redo key; it redoes the Str step and brings back Player #2's tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f_->control<QTabWidget>("tbsOptions")->currentIndex(), 1);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("5"));
    // The redo reaches the party's data, not only the text in the box.
    QCOMPARE(f_->record(2).Get(Field::Str), 5);
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0*"));
}

// A save marks the point the undo history is measured from, so undoing past it makes the party
// differ from the file again.
void VersionsAndUndoTest::undoingPastASaveMakesThePartyUnsavedAgain() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0"));
    f_->action("mnuEditUndo")->trigger();
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0*"));
    // The file still holds 44 after the undo, since undo only changes the party in the window
    // until the next save.
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level), 44);
    f_->save();
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level),
             testing::CanonicalImage().records[0].Get(Field::Level));
    // Exit still closes without asking.
    f_->type("txtLevel", QStringLiteral("50"));
    f_->action("mnuFileExit")->trigger();
    QVERIFY(!f_->window.isVisible());
    // No question was put, so unsaved edits did not stop Exit.
    QVERIFY(f_->prompts.questions.isEmpty());
}

// The first save keeps the original file as a.zs1.bak, so the Versions list holds the state itself
// and that copy.
void VersionsAndUndoTest::versionsAreListedAndOneIsRestored() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string original = testing::ReadAll(path);
    const std::int32_t level = testing::CanonicalImage().records[0].Get(Field::Level);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    const std::string saved = testing::ReadAll(path);
    f_->type("txtLuc", QStringLiteral("500"));

    // These fixture fields script the prompts: the Versions prompt picks the .bak and every
    // question is answered yes.
    f_->prompts.nextVersion = ui::PathFromQt(path + QStringLiteral(".bak"));
    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileVersions")->trigger();
    // Waits for the work started by the menu, including the restore, to end.
    QVERIFY(f_->finishWork());
    QCOMPARE(f_->prompts.versionRequests.size(), std::size_t{1});
    const ui::VersionsRequest& request = f_->prompts.versionRequests[0];
    // Entry 0 is the state file itself and entry 1 the .bak.
    QCOMPARE(request.versions.size(), std::size_t{2});
    const KeptVersion bakRead = ReadKeptVersion(request.versions[1]);
    // A row compares a copy with the open party, window value first. Example: the window has Level
    // 44 and money 500, the .bak has the canonical level and money 10, giving "Level 44 → level;
    // money 500 → 10".
    const QString bak = ui::VersionRow(bakRead, request.open, request.openMoney);
    QVERIFY2(bak.startsWith(QStringLiteral("a.zs1.bak \u2014 kept before the first save \u2014 "
                                           "ZSNES state (V143) \u2014 written ")),
             qPrintable(bak));
    QVERIFY2(bak.endsWith(
                 QStringLiteral("Player #1 Level 44 \u2192 %1; money 500 \u2192 10").arg(level)),
             qPrintable(bak));
    const QString stateRow =
        ui::VersionRow(ReadKeptVersion(request.versions[0]), request.open, request.openMoney);
    // The state on disk was saved with Level 44, so against the window it differs only in money.
    QVERIFY2(stateRow.endsWith(QStringLiteral("money 500 \u2192 10")), qPrintable(stateRow));
    // The unsaved money edit leads to exactly one question, which warns that those edits are given
    // up.
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains(QStringLiteral("unsaved edits are given up")),
             qPrintable(f_->prompts.questions[0]));

    // The restored party is shown; what it replaced is kept.
    QVERIFY(f_->prompts.errors.isEmpty());
    // The .bak content is now the state, and the state it replaced (the save with Level 44) is
    // kept as .bak2, the next numbered name, since .bak is taken.
    QCOMPARE(testing::ReadAll(path), original);
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak2")), saved);
    QCOMPARE(f_->control("txtLevel")->text(), QString::number(level));
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("10"));
    // The restored party matches the file on disk, so the caption has no "*".
    QCOMPARE(caption(), QStringLiteral("Tessaril Editor v1.0"));
    const QString status = f_->control<QLabel>("lblStatus")->accessibleName();
    QVERIFY2(status.startsWith(QStringLiteral("Restored a.zs1.bak as a.zs1 at ")) &&
                 status.endsWith(QStringLiteral("; the version it replaced is kept as a.zs1.bak2")),
             qPrintable(status));
    // The status line's text is also what is announced.
    QCOMPARE(told(), status);
}

// The window is built directly from a request here, so its keys can be driven without the menu's
// scripted prompt.
void VersionsAndUndoTest::theVersionsWindowWorksByKeyboard() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    // .bak3 holds the saved state and .bak2 holds text that no state reader can accept.
    QVERIFY(QFile::copy(path, path + QStringLiteral(".bak3")));
    QFile junk(path + QStringLiteral(".bak2"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a state at all");
    junk.close();
    // The copy written last comes first, whatever its number.
    const QDateTime base = QFileInfo(path + QStringLiteral(".bak")).lastModified();
    for (const auto& [name, seconds] : {std::pair{".bak2", 1}, std::pair{".bak3", 2}}) {
        QFile copy(path + QLatin1String(name));
        // The file is opened only because setFileTime acts on an open file; nothing is written.
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(copy.setFileTime(base.addSecs(seconds), QFileDevice::FileModificationTime));
    }

    // The fields are the state path, its kept names, the open image, the money 10 and an empty
    // confirm callback.
    ui::VersionsRequest request{
        ui::PathFromQt(path), VersionNames(ui::PathFromQt(path)), f_->window.image(), 10, {}};
    ui::FrmVersions versions(request, &f_->window);
    QVERIFY(ShownAndRead(versions));
    auto* list = versions.findChild<QListWidget*>(QStringLiteral("lstVersions"));
    auto* restore = versions.findChild<QPushButton*>(QStringLiteral("btnRestore"));
    QCOMPARE(list->count(), 4);
    // The selection starts on the newest copy, not on the state itself in row 0.
    QCOMPARE(list->currentRow(), 1);  // the copy written last
    QVERIFY2(list->item(1)->text().startsWith(QStringLiteral("a.zs1.bak3 ")),
             qPrintable(list->item(1)->text()));
    QVERIFY(list->hasFocus());
    QVERIFY(restore->isEnabled());
    QVERIFY2(list->item(2)->text().contains(QStringLiteral("cannot be read: it is a text file")),
             qPrintable(list->item(2)->text()));
    // Down reaches row 2, the text file, which cannot be restored.
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(!restore->isEnabled());  // a copy that is no state
    QTest::keyClick(list, Qt::Key_Home);
    QVERIFY(!restore->isEnabled());  // the state itself
    // End reaches row 3, the .bak, which holds a real state.
    QTest::keyClick(list, Qt::Key_End);
    QVERIFY(restore->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    // Return with a restorable row accepts the window and reports that row's path.
    QCOMPARE(versions.result(), int(QDialog::Accepted));
    QCOMPARE(versions.chosen(), std::optional(ui::PathFromQt(path + QStringLiteral(".bak"))));
}

// The player changes their mind at "Restore?": the list stays, with the
// row chosen; every difference of that row is below the list, also those
// the row only counts.
void VersionsAndUndoTest::noToTheRestoreQuestionLeavesTheListOpenWithEveryDifference() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    // Six fields set to 9 make six differences between the window and the .bak.
    for (const char* box : {"txtLevel", "txtStr", "txtAgl", "txtVit", "txtInt", "txtLuck"}) {
        f_->type(box, QStringLiteral("9"));
    }
    f_->save();  // the .bak is the original: six differences from the window

    int asked = 0;
    // The callback stands for the restore question: it counts each time it is asked and always
    // answers No.
    ui::VersionsRequest request{ui::PathFromQt(path), VersionNames(ui::PathFromQt(path)),
                                f_->window.image(), 10, [&](const std::filesystem::path&) {
                                    ++asked;
                                    return false;
                                }};
    ui::FrmVersions versions(request, &f_->window);
    QVERIFY(ShownAndRead(versions));
    auto* list = versions.findChild<QListWidget*>(QStringLiteral("lstVersions"));
    auto* details = versions.findChild<QPlainTextEdit*>(QStringLiteral("txtDifferences"));
    QVERIFY(details != nullptr);
    QCOMPARE(list->currentRow(), 1);
    // The row lists some differences and only counts the remaining two.
    QVERIFY2(list->item(1)->text().endsWith(QStringLiteral("; and 2 more")),
             qPrintable(list->item(1)->text()));
    const QStringList lines = details->toPlainText().split(QLatin1Char('\n'));
    // The details box has one line per difference, all six.
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.contains(QStringLiteral("Player #1 Luck 9 \u2192 %1")
                                .arg(testing::CanonicalImage().records[0].Get(Field::Luck))),
             qPrintable(details->toPlainText()));
    // Every row wraps rather than being cut at the right.
    QVERIFY(list->wordWrap());

    QTest::keyClick(list, Qt::Key_Return);
    // Return put the question once; No leaves the window open, the row chosen and nothing picked.
    QCOMPARE(asked, 1);
    QVERIFY(versions.isVisible());
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(!versions.chosen().has_value());
    // Closes the window left open by the No.
    versions.reject();
}

// A restore puts its own questions: about the state changed on disk, and,
// when the state as it is now cannot be kept, whether to give it up; No
// keeps it and restores nothing.
void VersionsAndUndoTest::aRestoreAsksItsOwnQuestionsAndGivesUpNothingUnasked() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    const std::string saved = testing::ReadAll(path);
    // Every numbered copy is taken, and the emulator writes the slot.
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        QFile copy(path + QStringLiteral(".bak%1").arg(number));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("a copy kept");
    }
    // Moving the state's time 5 seconds past now makes the file look written since the load.
    std::filesystem::last_write_time(
        ui::PathFromQt(path),
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));

    f_->prompts.nextVersion = ui::PathFromQt(path + QStringLiteral(".bak"));
    QStringList asked;
    f_->prompts.confirmAnswer = true;
    bool readOnly = false;
    QString note;
    // The answer depends on how many questions have been put so far: yes while fewer than three,
    // No from the third on.
    f_->prompts.whileAsked = [&] {
        // Yes to the restore and to the change on disk; No to giving it up.
        f_->prompts.confirmAnswer = f_->prompts.questions.size() < 3;
        if (f_->prompts.questions.size() == 2) {
            // While the restore runs the party is about to be replaced.
            readOnly = f_->control("txtHPL")->isReadOnly();
            // A save asked for during the restore does not run; it leaves only the note in the
            // status line.
            f_->action("mnuFileSave")->trigger();
            note = f_->control<QLabel>("lblStatus")->accessibleName();
        }
    };
    f_->action("mnuFileVersions")->trigger();
    QVERIFY(f_->finishWork());
    QVERIFY(readOnly);
    QCOMPARE(note, QStringLiteral("A version is being restored: save again once it has ended."));
    // Once the restore has ended, the boxes can be edited again.
    QVERIFY(!f_->control("txtHPL")->isReadOnly());
    QCOMPARE(f_->prompts.questions.size(), 3);
    QCOMPARE(f_->prompts.questions[1],
             QStringLiteral("The file a.zs1 has changed on disk since it was loaded. Make "
                            "a.zs1.bak the state anyway? The state as it is on disk now is kept "
                            "as a copy."));
    QCOMPARE(f_->prompts.questions[2],
             QStringLiteral("Every numbered copy from a.zs1.bak2 to a.zs1.bak99 is kept already. "
                            "Remove the copies you no longer need (File > Versions\u2026 lists "
                            "them) to keep this version too.\n\nMake a.zs1.bak the state anyway? "
                            "The state a.zs1 as it is on disk now is then kept nowhere."));
    QVERIFY(f_->prompts.errors.isEmpty());
    // No to the third question leaves the saved file untouched and restores nothing.
    QCOMPARE(testing::ReadAll(path), saved);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("44"));
}

// Open a state, lose the file: File > Versions… makes it again from a copy.
void VersionsAndUndoTest::aStateThatIsGoneIsMadeAgainFromACopy() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string original = testing::ReadAll(path);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("44"));
    f_->save();
    // The state is removed after the save, so only its copies remain on disk.
    QVERIFY(QFile::remove(path));

    f_->prompts.nextVersion = ui::PathFromQt(path + QStringLiteral(".bak"));
    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileVersions")->trigger();
    QVERIFY(f_->finishWork());
    // A single question is put: the party had no unsaved edits, and a missing file gives no
    // "changed on disk" question.
    QCOMPARE(f_->prompts.questions,
             QStringList{QStringLiteral("a.zs1 is no longer on disk. Make a.zs1.bak the state "
                                        "a.zs1 again?")});
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    QCOMPARE(testing::ReadAll(path), original);
    QCOMPARE(f_->control("txtLevel")->text(),
             QString::number(testing::CanonicalImage().records[0].Get(Field::Level)));
}

void VersionsAndUndoTest::undoWithNothingToUndoIsSaid() {
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 10));
    QLineEdit* level = f_->control("txtLevel");
    level->setFocus();
    const QString before = level->text();
    QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(told(), QStringLiteral("Nothing to undo."));
    // Ctrl+Z goes to the party's undo even when it has nothing to undo.
    QCOMPARE(level->text(), before);  // the box's own undo does not run either
    QTest::keyClick(level, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(told(), QStringLiteral("Nothing to redo."));
    f_->control<QComboBox>("cboClass")->setFocus();
    // A combo box passes Ctrl+Z to the party's undo too.
    QTest::keyClick(f_->control<QComboBox>("cboClass"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(told(), QStringLiteral("Nothing to undo."));
}

// A name byte above 0x7F is one Latin-1 character, also where the window
// words what differs or what an undo changed back.
void VersionsAndUndoTest::aLatin1NameIsShownAndSaidAsItself() {
    StateImage image = testing::CanonicalImage();
    // The name holds one byte above 0x7F, and the UTF-8 bytes below spell that same single
    // character.
    image.names[0] = NameFieldFromText("\xC9ric");
    const QString path = f_->stateFile(image, 10);
    f_->loadThroughMenu(path);
    const QString eric = QString::fromUtf8("\xC3\x89ric");
    QCOMPARE(f_->control("txtName")->text(), eric);
    f_->control("txtName")->setFocus();
    f_->type("txtName", QStringLiteral("Zed"));
    f_->action("mnuEditUndo")->trigger();
    QCOMPARE(told(), QStringLiteral("Player #1 Name back to ") + eric);

    // Typed again and saved, so the name on disk is now "Zed" and the .bak keeps the original
    // name.
    f_->type("txtName", QStringLiteral("Zed"));
    f_->save();
    const std::vector<KeptVersion> versions = ListVersions(ui::PathFromQt(path));
    QCOMPARE(versions.size(), std::size_t{2});
    // The window shows Zed and the .bak has the original name, so the row ends with "Zed → "
    // followed by that name.
    const QString row = ui::VersionRow(versions[1], f_->window.image(), 10);
    QVERIFY2(row.endsWith(QStringLiteral("Player #1 Name Zed \u2192 ") + eric), qPrintable(row));
}

// A player who kept 98 copies: the list is there at once and answers a key
// before a single copy has been read; the rows fill in as they are read.
void VersionsAndUndoTest::theListIsThereAtOnceWithEveryCopyReadBesideIt() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    // One state, one .bak and numbered copies up to kLastNumberedCopy give the 100 entries checked
    // below.
    QVERIFY(QFile::copy(path, path + QStringLiteral(".bak")));
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        QVERIFY(QFile::copy(path, path + QStringLiteral(".bak%1").arg(number)));
    }
    ui::VersionsRequest request{
        ui::PathFromQt(path), VersionNames(ui::PathFromQt(path)), f_->window.image(), 10, {}};
    QCOMPARE(request.versions.size(), std::size_t{100});
    // The window is built but not yet shown, so every row carries its "being read…" text.
    ui::FrmVersions versions(request, &f_->window);
    QSignalSpy read(&versions, &ui::FrmVersions::allRead);
    auto* list = versions.findChild<QListWidget*>(QStringLiteral("lstVersions"));
    QCOMPARE(list->count(), 100);
    QVERIFY2(list->item(99)->text().endsWith(QStringLiteral("being read\u2026")),
             qPrintable(list->item(99)->text()));
    const int row = list->currentRow();
    // The list already takes a key while no copy has been read.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), row + 1);  // at once, before any copy is shown read
    QVERIFY(read.isEmpty());

    // allRead is awaited only after the window is shown.
    versions.show();
    QVERIFY(!read.isEmpty() || read.wait(kBound));
    // Each copy is a byte copy of the loaded state, so every row matches the party in the window.
    for (int i = 0; i < list->count(); ++i) {
        QVERIFY2(list->item(i)->text().endsWith(QStringLiteral("the same party as in the window")),
                 qPrintable(list->item(i)->text()));
    }
}

// QTEST_MAIN makes the application and runs each private slot in turn, with init and cleanup
// around each test.
QTEST_MAIN(VersionsAndUndoTest)
#include "versions_and_undo_test.moc"
