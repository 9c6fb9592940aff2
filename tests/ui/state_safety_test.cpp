// The editor's guards around a player's state: the changed-on-disk question,
// the backup before the first save, drag and drop, file names shown and
// opened exactly, and accessible fields.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <future>
#include <utility>

#include "container_fixture.h"
#include "editor_fixture.h"
#include "state/file_access.h"
#include "state/file_safety.h"
#include "state_fixture.h"
#include "ui/command_line.h"

using namespace tessaril;

namespace {

// Truncates the file and writes all of bytes. A failed QVERIFY or QCOMPARE here leaves only this
// helper, but it is still recorded against the running test.
void Overwrite(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Sends a drag enter and, when it is accepted, the drop, both offering
// actions; returns the action the drop was accepted with, IgnoreAction
// (false) when the drag was refused.
Qt::DropAction Drop(QWidget* target, const QList<QUrl>& urls,
                    Qt::DropActions offered = Qt::CopyAction) {
    // The mime data lives on the stack, which holds because sendEvent delivers both events before
    // it returns.
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A refused enter sends no drop, just as a real drag would not.
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDropEvent drop(QPointF(centre), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // The drop must end with the action the enter chose; any other outcome counts as refused and
    // is warned about.
    if (!drop.isAccepted() || drop.dropAction() != enter.dropAction()) {
        qWarning("the drop was not taken as the drag was");
        return Qt::IgnoreAction;
    }
    // IgnoreAction is zero, so callers may test the result as a bool.
    return drop.dropAction();
}

// The text and format of the message box that action opens, closed at once.
std::pair<QString, Qt::TextFormat> MessageBoxOf(const std::function<void()>& action) {
    std::pair<QString, Qt::TextFormat> seen{QString(), Qt::AutoText};
    // action blocks in the box's modal loop, and the zero timer fires inside that loop. It reads
    // the box and rejects it, which lets action return. The reference to seen stays valid because
    // the timer fires before this function returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box, seen keeps its empty text and AutoText, so the caller's checks fail.
        if (box == nullptr) {
            return;
        }
        // The label is what is drawn; its format must be plain too.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen = {box->text(), label != nullptr ? label->textFormat() : Qt::AutoText};
        box->reject();
    });
    action();
    return seen;
}

}  // namespace

// What happens to a loaded state on disk before Save.
enum class DiskChange { None, NewerTime, TimeUnderAMillisecondLater, SameSizeAndTime };

class StateSafetyTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function, and each data row, gets a fresh fixture with its own folder and its own
    // recorded prompts.
    void init() { f_ = std::make_unique<testing::EditorFixture>(); }
    void cleanup() { f_.reset(); }

    void unchangedFileIsSavedWithoutAQuestion();
    void fileReplacedOnDiskAsksFirst();
    void versionWrittenWhileAQuestionIsOpenIsAskedAboutAndKept();
    void newerStateWrittenWhileSavingWithoutABackupIsAskedAbout();
    void editsMadeWhileASaveRunsStayForTheNextSave();
    void fileOpenedWhileASaveRunsOpensAfterIt();
    void closingWhileASaveRunsWaitsAndAFailureKeepsTheWindow();
    void changesOnDiskAreSeen_data();
    void changesOnDiskAreSeen();
    void firstSaveKeepsABackupOfTheFileAsItWas();
    void backupThatCannotBeWrittenAsksFirst();
    void backupCutShortByAFullDiskLeavesNothing();
    void folderThatTakesNoNewFileIsBlamed();
    void fileThatIsNoStateIsRefusedByName();
    void markupInFileNamesIsShownLiterally_data();
    void markupInFileNamesIsShownLiterally();
    void nonUtf8FileNameFromTheCommandLineIsOpenedAndShown();
    void commandLine_data();
    void commandLine();
    void dropIsTakenOnlyAsCopyOrLink_data();
    void dropIsTakenOnlyAsCopyOrLink();
    void droppedFileLoadsLikeFileLoad();
    void dropsThatAreNotLocalFilesAreRefused();
    void droppedFolderIsReportedAndChangesNothing();
    void fieldsCarryAccessibleNames();
    void undoWhileASaveFlushesLeavesThePartyUnsaved();
    void everyNumberedCopyTakenIsSaidAsSuch();
    void saveAsWritesTheStateUnderANewNameAndAFailedSaveOffersIt();

private:
    std::unique_ptr<testing::EditorFixture> f_;
};

// Luc is the party money box, so the file's money shows which save landed last: 11, then 12.
void StateSafetyTest::unchangedFileIsSavedWithoutAQuestion() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("11"));
    f_->save();
    f_->type("txtLuc", QStringLiteral("12"));
    f_->save();  // our own save is no change on disk
    // Both saves pass with no question and no error.
    QVERIFY(f_->prompts.questions.isEmpty());
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).Money(), 12);
}

void StateSafetyTest::fileReplacedOnDiskAsksFirst() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("3"));
    const StateImage edited = f_->window.image();
    // The emulator writes a new state into the same slot.
    const fixture::Bytes newer = fixture::StateBuilder(7).bytes();
    const std::string replaced(newer.begin(), newer.end());
    Overwrite(path, replaced);

    // Refused: the emulator's bytes stay on disk, no backup is made, and the edit stays in the
    // window and its box.
    f_->prompts.confirmAnswer = false;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QCOMPARE(f_->prompts.questions[0],
             QStringLiteral("The file a.zs1 has changed on disk since it was loaded. "
                            "Save your edits into it anyway?"));
    QCOMPARE(testing::ReadAll(path), replaced);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
    QCOMPARE(f_->window.image(), edited);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("3"));

    // Accepted: the edit is written into the emulator's file at full state size, the displaced
    // bytes go to .bak2, and the status says so.
    f_->prompts.confirmAnswer = true;
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 2);
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(QFileInfo(path).size(), qint64(fixture::kRealisticSize));
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Str), 3);
    // The version replaced was not the one loaded: kept beside where the
    // run's .bak goes, never over an older .bak (which may hold the original).
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak2")), replaced);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
    QVERIFY2(f_->control<QLabel>("lblStatus")
                 ->accessibleName()
                 .endsWith(QStringLiteral("; the version it replaced is kept as a.zs1.bak2")),
             qPrintable(f_->control<QLabel>("lblStatus")->accessibleName()));

    f_->save();  // written by us: no question now
    QCOMPARE(f_->prompts.questions.size(), 2);
}

// The emulator writes version 2, the player saves and is asked; while the
// question is open the emulator writes version 3. Yes was said to version
// 2: version 3 is asked about in its turn and kept as the copy.
void StateSafetyTest::versionWrittenWhileAQuestionIsOpenIsAskedAboutAndKept() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLevel", QStringLiteral("11"));
    const fixture::Bytes second = fixture::StateBuilder(7).bytes();
    const fixture::Bytes third = fixture::StateBuilder(8).bytes();
    Overwrite(path, std::string(second.begin(), second.end()));
    f_->prompts.confirmAnswer = true;
    // The hook runs while a question is open. Only during the first one does it write version 3,
    // so the second question finds the file changed again.
    f_->prompts.whileAsked = [&] {
        if (f_->prompts.questions.size() == 1) {
            Overwrite(path, std::string(third.begin(), third.end()));
        }
    };
    f_->save();
    const QString changed = QStringLiteral(
        "The file a.zs1 has changed on disk since it was loaded. Save your edits into it anyway?");
    // There are two identical questions, one for each version seen on disk.
    QCOMPARE(f_->prompts.questions, QStringList({changed, changed}));
    QVERIFY2(f_->prompts.errors.isEmpty(), qPrintable(f_->prompts.errors.join('\n')));
    // .bak2 holds version 3, the one actually replaced, not version 2.
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak2")),
             std::string(third.begin(), third.end()));
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level), 11);
    const QString status = f_->control<QLabel>("lblStatus")->accessibleName();
    QVERIFY2(status.endsWith(QStringLiteral("; the version it replaced is kept as a.zs1.bak2")),
             qPrintable(status));
    // The save completed, so the window is clean.
    QVERIFY(!f_->window.isWindowModified());
}

// "Save without a backup?" was said of the version loaded; a newer state
// written while it was open is asked about and copied, not replaced unseen.
void StateSafetyTest::newerStateWrittenWhileSavingWithoutABackupIsAskedAbout() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));
    const fixture::Bytes newer = fixture::StateBuilder(7).bytes();
    f_->prompts.confirmAnswer = true;
    // During the first question, the backup's, the fault is lifted and a newer state lands. The
    // save must notice that change after the Yes.
    f_->prompts.whileAsked = [&] {
        if (f_->prompts.questions.size() == 1) {
            file_access::testing::ClearFaults();  // room again
            Overwrite(path, std::string(newer.begin(), newer.end()));
        }
    };
    // DiskFull makes the backup fail first, and that is the question the hook acts on.
    file_access::testing::InjectFault(file_access::testing::Fault::DiskFull);
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 2);
    QVERIFY2(f_->prompts.questions[0].startsWith(QStringLiteral("The backup ")),
             qPrintable(f_->prompts.questions[0]));
    QVERIFY2(f_->prompts.questions[1].contains(QStringLiteral("has changed on disk")),
             qPrintable(f_->prompts.questions[1]));
    // Once there is room again, the newer state is copied to .bak2 before the edited money 99 is
    // written.
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak2")),
             std::string(newer.begin(), newer.end()));
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).Money(), 99);
}

// A save takes the edits as they are when it starts. Typed while it runs
// (here: while its question is open): shown as unsaved, written next time.
void StateSafetyTest::editsMadeWhileASaveRunsStayForTheNextSave() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    const std::int32_t level = f_->record(1).Get(Field::Level);
    f_->type("txtStr", QStringLiteral("3"));
    QVERIFY(f_->window.isWindowModified());
    // A modification time five seconds ahead makes the save ask, and the open question is when the
    // edits below are typed.
    std::filesystem::last_write_time(
        ui::PathFromQt(path),
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    f_->prompts.confirmAnswer = true;
    f_->prompts.whileAsked = [&] {
        f_->type("txtLevel", QStringLiteral("44"));
        // Level 44 is typed and Save triggered again inside the question; the count of one
        // question shows that no second save began.
        f_->action("mnuFileSave")->trigger();  // a second save is not started
    };
    f_->save();
    f_->prompts.whileAsked = nullptr;
    QCOMPARE(f_->prompts.questions.size(), 1);
    // The file has Str 3, typed before the save began, and the old level.
    const StateImage saved = fixture::ImageIn(ui::PathFromQt(path));
    QCOMPARE(saved.records[0].Get(Field::Str), 3);
    QCOMPARE(saved.records[0].Get(Field::Level), level);
    QCOMPARE(f_->control("txtLevel")->text(), QStringLiteral("44"));
    // Level stays marked as edited and Str no longer is, so the window is still modified.
    QVERIFY(f_->window.edited().HasField(0, Field::Level));
    QVERIFY(!f_->window.edited().HasField(0, Field::Str));
    QVERIFY(f_->window.isWindowModified());

    // The next save writes 44 and leaves the window clean.
    f_->save();
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level), 44);
    QVERIFY(!f_->window.isWindowModified());
    QVERIFY(f_->prompts.errors.isEmpty());
}

void StateSafetyTest::fileOpenedWhileASaveRunsOpensAfterIt() {
    const QString first = f_->stateFile(testing::CanonicalImage(), 10, "first.zs1");
    StateImage other = testing::CanonicalImage();
    other.records[0].Set(Field::Str, 2);
    const QString second = f_->stateFile(other, 20, "second.zs1");
    f_->loadThroughMenu(first);
    f_->type("txtStr", QStringLiteral("3"));
    // The future time makes the save ask, which opens the question the load below happens in.
    std::filesystem::last_write_time(
        ui::PathFromQt(first),
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    f_->prompts.confirmAnswer = true;
    QString note;
    bool readOnly = false;
    f_->prompts.whileAsked = [&] {
        // A load during a save is deferred: the status explains it and the boxes go read-only.
        f_->loadThroughMenu(second);
        note = f_->control<QLabel>("lblStatus")->accessibleName();
        // The party is about to be replaced: what is typed now would be
        // lost without a word, so the boxes take nothing.
        readOnly = f_->control("txtHPL")->isReadOnly();
        // Typed into a read-only box, 555 goes nowhere, so the first file keeps its canonical HP.
        f_->type("txtHPL", QStringLiteral("555"));
    };
    f_->save();
    QCOMPARE(note, QStringLiteral(
                       "A save is already under way: second.zs1 opens once it has ended; until "
                       "then the party cannot be changed."));
    QVERIFY(readOnly);
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(first)).records[0].Get(Field::Str), 3);
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(first)).records[0].Get(Field::HP),
             testing::CanonicalImage().records[0].Get(Field::HP));
    // After the save the second file is current, its Str 2 is shown, and the boxes take input
    // again.
    QCOMPARE(f_->currentFile(), second);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("2"));
    QVERIFY(!f_->control("txtHPL")->isReadOnly());
    QVERIFY(f_->prompts.errors.isEmpty());
}

// File > Exit while a save runs: the window waits for the outcome. A save
// that fails is shown and keeps the window, and the edits, open; a save
// that ends well closes it.
void StateSafetyTest::closingWhileASaveRunsWaitsAndAFailureKeepsTheWindow() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("3"));
    std::filesystem::last_write_time(
        ui::PathFromQt(path),
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    f_->prompts.confirmAnswer = true;
    bool exited = false;
    f_->prompts.whileAsked = [&] {
        // std::exchange returns false only on the first call, so exit and the folder swap happen
        // once. On the later call the hook sees the failure message and does nothing.
        if (std::exchange(exited, true)) {
            return;  // the failure's message: the player reads it
        }
        // Exit is asked for while the save still waits on its answer.
        f_->action("mnuFileExit")->trigger();
        // The state goes, a folder takes its name: the save cannot be made.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    };
    f_->save();
    // There is one error, and the window and its Str 3 survive the exit request.
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY(f_->window.isVisible());
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("3"));

    // Saved well this time: the window closes once it is.
    QVERIFY(QDir().rmdir(path));
    // A freshly written file counts as changed on disk, so the save asks again and the hook
    // triggers exit once more.
    testing::WriteStateFile(path, testing::CanonicalImage(), 10);
    f_->prompts.whileAsked = [&] { f_->action("mnuFileExit")->trigger(); };
    f_->save();
    // The save succeeded, so the pending exit closes the window.
    QVERIFY(!f_->window.isVisible());
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Str), 3);
}

void StateSafetyTest::changesOnDiskAreSeen_data() {
    QTest::addColumn<DiskChange>("change");
    QTest::addColumn<bool>("asks");
    QTest::newRow("untouched") << DiskChange::None << false;
    QTest::newRow("newer time") << DiskChange::NewerTime << true;
    QTest::newRow("under a millisecond later") << DiskChange::TimeUnderAMillisecondLater << true;
    // Another state of the same size put in place with the old time (touch -r).
    QTest::newRow("same size and time, other content") << DiskChange::SameSizeAndTime << true;
}

// Each row changes the file after loading and then saves. Whenever a question comes, the file must
// be left exactly as it was.
void StateSafetyTest::changesOnDiskAreSeen() {
    QFETCH(DiskChange, change);
    QFETCH(bool, asks);
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    const std::filesystem::path file = ui::PathFromQt(path);
    // loadedTime is read after loading, so each case moves the time relative to what the editor
    // saw.
    const auto loadedTime = std::filesystem::last_write_time(file);
    switch (change) {
        case DiskChange::None:
            break;
        case DiskChange::NewerTime:
            std::filesystem::last_write_time(file, loadedTime + std::chrono::seconds(5));
            break;
        case DiskChange::TimeUnderAMillisecondLater:
            // A step of 300 microseconds must still count as a change.
            std::filesystem::last_write_time(file, loadedTime + std::chrono::microseconds(300));
            break;
        case DiskChange::SameSizeAndTime: {
            // Str 1 instead of 10 keeps the same layout, and so the same size, with other bytes.
            // The old time is then put back, leaving only the content to differ.
            StateImage other = testing::CanonicalImage();
            other.records[0].Set(Field::Str, 1);
            testing::WriteStateFile(path, other, 10);
            std::filesystem::last_write_time(file, loadedTime);
            break;
        }
    }
    // Read before saving, so the file can be compared after a refused save.
    const std::string onDisk = testing::ReadAll(path);
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(testing::ReadAll(path), onDisk);  // answered No: nothing written
    }
}

// The first save keeps the state as it was; an older .bak (another run's
// original, say) stays as it is, and the copy goes beside it.
void StateSafetyTest::firstSaveKeepsABackupOfTheFileAsItWas() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    // A .bak already exists below, so the backup is expected as .bak2.
    const QString backup = path + QStringLiteral(".bak2");
    const std::string original = testing::ReadAll(path);
    // A .bak from elsewhere must neither be taken as this run's backup nor be overwritten.
    Overwrite(path + QStringLiteral(".bak"), "an older backup");

    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("20"));
    f_->save();
    QCOMPARE(testing::ReadAll(backup), original);
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak")), std::string("an older backup"));
    const QString status = f_->control<QLabel>("lblStatus")->accessibleName();
    QVERIFY2(status.endsWith(QStringLiteral("; the version it replaced is kept as a.zs1.bak2")),
             qPrintable(status));

    // Later saves in the same run keep the first backup.
    f_->type("txtLuc", QStringLiteral("30"));
    // A second save in the run makes no new backup: .bak2 still holds the original while the file
    // gets money 30, and nothing is asked.
    f_->save();
    QCOMPARE(testing::ReadAll(backup), original);
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).Money(), 30);
    QVERIFY(f_->prompts.questions.isEmpty());
}

void StateSafetyTest::backupThatCannotBeWrittenAsksFirst() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string original = testing::ReadAll(path);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));

    f_->prompts.confirmAnswer = false;
    // RenameFails stops the backup's rename, so the question names the .bak path twice: once as
    // the backup and once as the file that was not renamed.
    file_access::testing::InjectFault(file_access::testing::Fault::RenameFails);
    f_->save();
    QCOMPARE(f_->prompts.questions.size(), 1);
    // The step that failed, its file and the system's reason.
    const QString bak = QDir::toNativeSeparators(path + ".bak");
    QCOMPARE(f_->prompts.questions[0],
             QStringLiteral("The backup %1 could not be written.\n\nCould not rename %1: "
                            "%2\n\nSave without a backup?")
                 .arg(bak, testing::SystemReason(std::errc::permission_denied)));
    // Answered No: the file is untouched and the edit is kept.
    QCOMPARE(testing::ReadAll(path), original);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("99"));

    f_->prompts.confirmAnswer = true;
    // The fault is still set, but Yes saves without a backup; the faults are cleared only
    // afterwards.
    f_->save();
    file_access::testing::ClearFaults();
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).Money(), 99);
    QVERIFY(f_->prompts.errors.isEmpty());
}

// A folder that takes no new file (made read-only, say) is what the
// messages blame, not the state file, which is writable.
void StateSafetyTest::folderThatTakesNoNewFileIsBlamed() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));
    file_access::testing::InjectFault(file_access::testing::Fault::CreateFails);
    f_->prompts.confirmAnswer = false;
    f_->save();
    file_access::testing::ClearFaults();
    QCOMPARE(f_->prompts.questions.size(), 1);
    // The message names the folder f_->dir as the place that took no new file, with the system's
    // permission reason.
    QCOMPARE(
        f_->prompts.questions[0],
        QStringLiteral("The backup %1 could not be written.\n\nCould not create a new file "
                       "in %2: %3\n\nSave without a backup?")
            .arg(QDir::toNativeSeparators(path + ".bak"), QDir::toNativeSeparators(f_->dir.path()),
                 QString::fromStdString(
                     file_access::testing::ReasonFor(std::errc::permission_denied))));
}

void StateSafetyTest::backupCutShortByAFullDiskLeavesNothing() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string original = testing::ReadAll(path);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));
    // Listing the folder's files first lets the check below catch a partial .bak or a stray
    // temporary file.
    const QStringList before = QDir(f_->dir.path()).entryList(QDir::Files);

    // The injected DiskFull makes the backup's write fail with no space left on the device, as the
    // question's reason shows.
    file_access::testing::InjectFault(file_access::testing::Fault::DiskFull, 131072);
    f_->prompts.confirmAnswer = false;
    f_->save();
    file_access::testing::ClearFaults();

    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY2(f_->prompts.questions[0].contains(
                 QStringLiteral("Could not write %1: %2")
                     .arg(QDir::toNativeSeparators(path + ".bak"),
                          testing::SystemReason(std::errc::no_space_on_device))),
             qPrintable(f_->prompts.questions[0]));
    // No partial backup, no temporary file, the state as it was.
    QCOMPARE(QDir(f_->dir.path()).entryList(QDir::Files), before);
    QCOMPARE(testing::ReadAll(path), original);
    // No status starts with Saved, because the save did not happen.
    QVERIFY(!f_->control<QLabel>("lblStatus")->text().startsWith(QStringLiteral("Saved")));
}

void StateSafetyTest::fileThatIsNoStateIsRefusedByName() {
    const QString good = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(good);
    const QString text = f_->dir.filePath(QStringLiteral("notes.zs1"));
    // A text file with the state extension: the refusal must come from its content, not from its
    // extension.
    Overwrite(text, "Shopping list: potions, ethers, a tent.\n");
    f_->loadThroughMenu(text);
    QCOMPARE(f_->prompts.errors.size(), 1);
    // The message starts with the native path and ends in a single full stop, however the reason
    // is phrased.
    QVERIFY2(f_->prompts.errors[0].startsWith(
                 QDir::toNativeSeparators(text) +
                 QStringLiteral(" is not a save state this editor can edit: ")),
             qPrintable(f_->prompts.errors[0]));
    QVERIFY(f_->prompts.errors[0].endsWith(QLatin1Char('.')));
    QVERIFY(!f_->prompts.errors[0].endsWith(QStringLiteral("..")));
    // The loaded state stays current and the text file is unchanged.
    QCOMPARE(f_->currentFile(), good);
    QCOMPARE(testing::ReadAll(text), std::string("Shopping list: potions, ethers, a tent.\n"));
}

void StateSafetyTest::markupInFileNamesIsShownLiterally_data() {
    QTest::addColumn<QString>("name");
    // Windows takes no < or > in a file name; entities alone show the fault too.
    QTest::newRow("entities") << QStringLiteral("&lt;u&gt;x&amp;y.zs1");
#ifndef _WIN32
    // Raw tags are tried only where file names may hold them.
    QTest::newRow("underline") << QStringLiteral("<u>x.zs1");
    QTest::newRow("italic and entities") << QStringLiteral("<i>a&lt;b&gt;&amp;.zs1");
    QTest::newRow("a whole document") << QStringLiteral("<html><b>bold<br>.zs1");
#endif
}

void StateSafetyTest::markupInFileNamesIsShownLiterally() {
    QFETCH(QString, name);
    const QString missing = f_->dir.filePath(name);
    // A window of its own, not the fixture's, so real message boxes open and MessageBoxOf can read
    // them.
    ui::FrmEditor window;  // with the real message boxes
    // Loading a file that does not exist raises the error box, whose text must hold the path and
    // be drawn as plain text.
    const auto [error, errorFormat] = MessageBoxOf([&] { window.loadFile(missing); });
    QVERIFY2(error.contains(QDir::toNativeSeparators(missing)), qPrintable(error));
    QCOMPARE(errorFormat, Qt::PlainText);

    ui::UserPrompts prompts;
    // A question whose text is the name must show it verbatim, not read it as rich text.
    const auto [question, questionFormat] =
        MessageBoxOf([&] { prompts.confirm(&window, name, QStringLiteral("Save")); });
    QCOMPARE(question, name);
    QCOMPARE(questionFormat, Qt::PlainText);

    // The status bar too.
    f_->loadThroughMenu(f_->stateFile(testing::CanonicalImage(), 1, name.toUtf8()));
    auto* status = f_->control<QLabel>("lblStatus");
    QVERIFY2(status->text().startsWith(name), qPrintable(status->text()));
    QCOMPARE(status->textFormat(), Qt::PlainText);
}

void StateSafetyTest::nonUtf8FileNameFromTheCommandLineIsOpenedAndShown() {
#ifdef _WIN32
    QSKIP("Windows names files in UTF-16: a name cannot hold a byte that is not text");
#else
    // A name from an old Latin-1 folder: "cafe" with an e-acute, the one byte E9.
    const std::string bytes = ui::PathFromQt(f_->dir.path()).native() + "/caf\xE9.zs1";
    const std::filesystem::path path(bytes);
    testing::WriteStateFile(path, testing::CanonicalImage(), 4321);

    // argv is built by hand, so the argument reaches the parser as raw bytes, as a shell would
    // pass it.
    char program[] = "tessaril-editor";
    std::string argument = bytes;
    char* argv[] = {program, argument.data(), nullptr};
    const ui::CommandLine commandLine = ui::ParseCommandLine(ui::CommandLineArguments(2, argv));
    QVERIFY(commandLine.valid);
    QVERIFY(commandLine.stateFile.has_value());
    QVERIFY(f_->window.loadFile(*commandLine.stateFile));
    // The current file keeps the exact bytes, with no round trip through QString.
    QCOMPARE(f_->window.currentFile().native(), bytes);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("4321"));
    QVERIFY(f_->prompts.errors.isEmpty());
    const QString shown = QString::fromUtf8("caf\xEF\xBF\xBD.zs1");  // U+FFFD for the byte
    QVERIFY2(f_->control<QLabel>("lblStatus")->text().startsWith(shown),
             qPrintable(f_->control<QLabel>("lblStatus")->text()));

    // Saved under the same bytes, not under a name made from the shown text.
    f_->type("txtLuc", QStringLiteral("1234"));
    // Saving writes to the same bytes, so the money in that file becomes 1234.
    f_->save();
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(fixture::ImageIn(path).Money(), 1234);

    // A message about it shows the name with the replacement character.
    std::filesystem::remove(path);
    f_->save();
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY2(f_->prompts.errors[0].contains(shown), qPrintable(f_->prompts.errors[0]));
    QVERIFY(f_->prompts.errors[0].contains(
        testing::SystemReason(std::errc::no_such_file_or_directory)));
    std::filesystem::remove(BackupPathOf(path));  // Qt cannot name it to clean up
#endif
}

void StateSafetyTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("stateFile");  // empty: none

    QTest::newRow("no argument") << QStringList{} << true << QString();
    // An empty argument is accepted and names no file.
    QTest::newRow("an empty name is no file") << QStringList{""} << true << QString();
    QTest::newRow("an absolute name") << QStringList{"/x/a.zs1"} << true
                                      << QFileInfo(QStringLiteral("/x/a.zs1")).absoluteFilePath();
    // Relative names resolve against the current directory.
    QTest::newRow("a relative name is made absolute")
        << QStringList{"a.zs1"} << true << QDir::current().filePath("a.zs1");
    // Two names make the line invalid, and no file is picked.
    QTest::newRow("two names") << QStringList{"a.zs1", "b.zs1"} << false << QString();
}

void StateSafetyTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(QString, stateFile);
    std::vector<std::filesystem::path> paths;
    for (const QString& argument : arguments) {
        paths.push_back(ui::PathFromQt(argument));
    }
    const ui::CommandLine parsed = ui::ParseCommandLine(paths);
    QCOMPARE(parsed.valid, valid);
    // An empty expected name means no file; otherwise the path must convert back to exactly that
    // name.
    QCOMPARE(parsed.stateFile.has_value(), !stateFile.isEmpty());
    if (parsed.stateFile) {
        QCOMPARE(ui::QtFromPath(*parsed.stateFile), stateFile);
    }
}

void StateSafetyTest::dropIsTakenOnlyAsCopyOrLink_data() {
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("taken");
    // Copy is preferred to link, link is taken when copy is not offered, and move alone is
    // refused.
    QTest::newRow("move only: refused") << Qt::DropActions(Qt::MoveAction) << Qt::IgnoreAction;
    QTest::newRow("copy, move or link: copy")
        << (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << Qt::CopyAction;
    QTest::newRow("move or link: link") << (Qt::MoveAction | Qt::LinkAction) << Qt::LinkAction;
    QTest::newRow("copy only") << Qt::DropActions(Qt::CopyAction) << Qt::CopyAction;
}

void StateSafetyTest::dropIsTakenOnlyAsCopyOrLink() {
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, taken);
    const QString path = f_->stateFile(testing::CanonicalImage(), 6);
    QCOMPARE(Drop(&f_->window, {QUrl::fromLocalFile(path)}, offered), taken);
    // Nothing was loaded before, so a refused drop leaves no current file.
    QCOMPARE(f_->currentFile(), taken == Qt::IgnoreAction ? QString() : path);
    // Whatever was offered, the dropped file is still in place afterwards.
    QVERIFY(QFile::exists(path));
}

void StateSafetyTest::droppedFileLoadsLikeFileLoad() {
    const QString first = f_->stateFile(testing::CanonicalImage(), 1, "first.zs1");
    const QString second = f_->stateFile(testing::CanonicalImage(), 2, "second.zs2");
    // With two URLs only the first is opened: second.zs2, with money 2.
    QVERIFY(Drop(&f_->window, {QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)}));
    QCOMPARE(f_->currentFile(), second);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("2"));
    QVERIFY(f_->action("mnuFileSave")->isEnabled());
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Aria"));

    // A drop on a box goes to the window too, not into the box's text.
    QVERIFY(Drop(f_->control("txtName"), {QUrl::fromLocalFile(first)}));
    QCOMPARE(f_->currentFile(), first);
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Aria"));

    // The Load dialog then offers the file dropped last.
    f_->action("mnuFileLoad")->trigger();
    // value(0) yields an empty string on an empty list, so the comparison fails rather than
    // crashing.
    QCOMPARE(f_->prompts.offeredFiles.value(0), first);
}

void StateSafetyTest::dropsThatAreNotLocalFilesAreRefused() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 1);
    // A remote URL and an empty URL list are both refused at drag enter.
    QVERIFY(!Drop(&f_->window, {QUrl(QStringLiteral("https://tessaril.example/a.zs1"))}));
    QVERIFY(!Drop(&f_->window, {}));
    // A path sent as plain text is not a file URL and is refused too.
    QMimeData text;
    text.setText(path);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f_->window, &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(f_->currentFile().isEmpty());
}

void StateSafetyTest::droppedFolderIsReportedAndChangesNothing() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 5);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("4"));
    const StateImage edited = f_->window.image();
    // The folder's drag is accepted. The refusal comes at loading, as an error naming the folder
    // with the is-a-directory reason.
    QVERIFY(Drop(&f_->window, {QUrl::fromLocalFile(f_->dir.path())}));
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY(f_->prompts.errors[0].contains(QDir::toNativeSeparators(f_->dir.path())));
    QVERIFY(f_->prompts.errors[0].contains(testing::SystemReason(std::errc::is_a_directory)));
    // The current file, the edited image and the box all keep their state.
    QCOMPARE(f_->currentFile(), path);
    QCOMPARE(f_->window.image(), edited);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("4"));
}

void StateSafetyTest::fieldsCarryAccessibleNames() {
    const QList<std::pair<const char*, const char*>> expected{{"txtHPL", "HP current"},
                                                              {"txtHPR", "HP maximum"},
                                                              {"txtMPL", "MP current"},
                                                              {"txtMPR", "MP maximum"},
                                                              {"txtATKL", "Attack left"},
                                                              {"txtATKR", "Attack right"},
                                                              {"txtEvdRateL", "Evd Rate left"},
                                                              {"txtEvdRateR", "Evd Rate right"},
                                                              {"txtDefL", "Defense left"},
                                                              {"txtMagDefR", "Mag Def right"},
                                                              {"txtStr", "Str"},
                                                              {"txtExp", "Exp"},
                                                              {"txtName", "Name"},
                                                              {"txtLuc", "Luc, party money"},
                                                              {"cboClass", "Class"}};
    for (const auto& [control, name] : expected) {
        // Each listed control must carry exactly this accessible name.
        QCOMPARE(f_->control<QWidget>(control)->accessibleName(), QString::fromLatin1(name));
    }
    // Every field has one, and no two share it.
    QSet<QString> names;
    // Every line edit under picOptions must carry a name, and a set size equal to the box count
    // proves no two share one. The combo box is checked only in the list above.
    const auto boxes = f_->control<QWidget>("picOptions")->findChildren<QLineEdit*>();
    for (const QLineEdit* box : boxes) {
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        names.insert(box->accessibleName());
    }
    QCOMPARE(names.size(), boxes.size());
}

// Level 11 saved; Ctrl+Z while the save's flush takes its time (a slow
// SD card). The file holds 11, the window the old value: unsaved, and the
// next save writes it.
void StateSafetyTest::undoWhileASaveFlushesLeavesThePartyUnsaved() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::int32_t level = testing::CanonicalImage().records[0].Get(Field::Level);
    f_->loadThroughMenu(path);
    // Focus goes to the box, so the Ctrl+Z below is the box's own undo.
    f_->control("txtLevel")->setFocus();
    f_->type("txtLevel", QStringLiteral("11"));
    std::promise<void> flushing;
    std::promise<void> undone;
    bool held = false;
    // The hook blocks only the first flush. It signals flushing, then waits for undone, which
    // holds the save mid-flush while the test undoes. std::exchange lets later flushes run freely.
    file_access::testing::RunBeforeFlush([&](const std::filesystem::path&) {
        if (!std::exchange(held, true)) {
            flushing.set_value();
            undone.get_future().wait();
        }
    });
    f_->action("mnuFileSave")->trigger();
    // Waits until the save reaches its flush before undoing.
    flushing.get_future().wait();
    QTest::keyClick(f_->control("txtLevel"), Qt::Key_Z, Qt::ControlModifier);
    // Releases the flush; finishWork then waits for the save to end.
    undone.set_value();
    QVERIFY(f_->finishWork());
    file_access::testing::ClearFaults();
    QVERIFY(f_->prompts.errors.isEmpty());
    // The file holds 11 and the box the canonical level, so the window stays modified and the next
    // save writes the old level back.
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level), 11);
    QCOMPARE(f_->control("txtLevel")->text(), QString::number(level));
    QVERIFY(f_->window.isWindowModified());

    f_->save();
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).records[0].Get(Field::Level), level);
    QVERIFY(!f_->window.isWindowModified());
}

void StateSafetyTest::everyNumberedCopyTakenIsSaidAsSuch() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    Overwrite(path + QStringLiteral(".bak"), "another run's original");
    // With .bak taken and every numbered copy from .bak2 to kLastNumberedCopy present, no copy can
    // be made.
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        Overwrite(path + QStringLiteral(".bak%1").arg(number), "a copy kept");
    }
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));
    // Refused: the money stays 10 and the window stays modified.
    f_->prompts.confirmAnswer = false;
    f_->save();
    QCOMPARE(f_->prompts.questions,
             QStringList{QStringLiteral(
                 "Every numbered copy from a.zs1.bak2 to a.zs1.bak99 is kept already. Remove the "
                 "copies you no longer need (File > Versions\u2026 lists them) to keep this "
                 "version too.\n\nSave without a backup?")});
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(path)).Money(), 10);
    QVERIFY(f_->window.isWindowModified());
}

// A folder that takes no new file: the failure says why and offers Save
// As…, which writes the edited state, wrapped as it came, where the player
// picks; the window then edits that file.
void StateSafetyTest::saveAsWritesTheStateUnderANewNameAndAFailedSaveOffersIt() {
    // A gzip-wrapped snapshot, so Save As must write the state wrapped the same way.
    const fixture::Bytes gzip = fixture::Gzip(fixture::Snapshot(fixture::Wram(3)));
    const QString path = f_->dir.filePath(QStringLiteral("party.000"));
    {
        // The block closes the QFile, which puts the bytes on disk before loading.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(gzip.data()), qint64(gzip.size()));
    }
    f_->loadThroughMenu(path);
    QVERIFY(f_->action("mnuFileSaveAs")->isEnabled());
    f_->type("txtLevel", QStringLiteral("44"));
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("party-edited.000"));
    f_->prompts.nextSaveAs = copy;
    f_->prompts.takeOffer = true;
    // The folder takes no new file until the player has read why.
    f_->prompts.whileAsked = [] { file_access::testing::ClearFaults(); };
    file_access::testing::InjectFault(file_access::testing::Fault::CreateFails);
    f_->action("mnuFileSave")->trigger();
    QVERIFY(f_->finishWork());  // the save that failed
    QVERIFY(f_->finishWork());  // the Save As it offered
    // The failure offers Save As, which suggests the original path.
    QCOMPARE(f_->prompts.offered, QStringList{QStringLiteral("Save &As\u2026")});
    QVERIFY2(f_->prompts.errors.value(0).contains(QStringLiteral("Could not create a new file in")),
             qPrintable(f_->prompts.errors.value(0)));
    QCOMPARE(f_->prompts.offeredSaveAs, QStringList{path});
    // The original gzip file is untouched.
    QCOMPARE(testing::ReadAll(path), std::string(gzip.begin(), gzip.end()));
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(copy)).records[0].Get(Field::Level), 44);
    const std::string written = testing::ReadAll(copy);
    // The copy starts with gzip's two magic bytes, so it was written wrapped.
    QVERIFY(written.size() > 2 && written[0] == '\x1F' && written[1] == '\x8B');
    // The window now edits the copy, clean, with a Saved status naming it.
    QCOMPARE(f_->currentFile(), copy);
    QVERIFY(!f_->window.isWindowModified());
    QVERIFY2(f_->control<QLabel>("lblStatus")
                 ->text()
                 .startsWith(QStringLiteral("Saved party-edited.000")),
             qPrintable(f_->control<QLabel>("lblStatus")->text()));

    // Ctrl+Shift+S from the window, and the next Ctrl+S writes the new name.
    f_->type("txtLevel", QStringLiteral("45"));
    // A plain save now writes to the copy.
    f_->save();
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(copy)).records[0].Get(Field::Level), 45);
    const QString third = elsewhere.filePath(QStringLiteral("third.000"));
    f_->prompts.nextSaveAs = third;
    // Ctrl+Shift+S opens Save As, and its second recorded suggestion is the current file, the
    // copy.
    QTest::keyClick(&f_->window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f_->finishWork());
    QCOMPARE(fixture::ImageIn(ui::PathFromQt(third)).records[0].Get(Field::Level), 45);
    QCOMPARE(f_->prompts.offeredSaveAs.value(1), copy);
}

QTEST_MAIN(StateSafetyTest)
#include "state_safety_test.moc"
