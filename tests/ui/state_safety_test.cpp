// The editor's guards around a player's state: the changed-on-disk question,
// the backup before the first save, drag and drop, and accessible fields.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "editor_fixture.h"
#include "state/state_file.h"

using namespace tessaril;

namespace {

void Overwrite(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// Sends a drag enter and, when it is accepted, the drop; returns whether
// the drag was accepted.
bool Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

}  // namespace

class StateSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<testing::EditorFixture>(); }
    void cleanup() { f_.reset(); }

    void unchangedFileIsSavedWithoutAQuestion();
    void fileReplacedOnDiskAsksFirst();
    void newerModificationTimeAsksFirst();
    void firstSaveKeepsABackupOfTheFileAsItWas();
    void backupThatCannotBeWrittenAsksFirst();
    void droppedFileLoadsLikeFileLoad();
    void dropsThatAreNotLocalFilesAreRefused();
    void droppedFolderIsReportedAndChangesNothing();
    void fieldsCarryAccessibleNames();

private:
    std::unique_ptr<testing::EditorFixture> f_;
};

void StateSafetyTest::unchangedFileIsSavedWithoutAQuestion() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("11"));
    f_->action("mnuFileSave")->trigger();
    f_->type("txtLuc", QStringLiteral("12"));
    f_->action("mnuFileSave")->trigger();  // our own save is no change on disk
    QVERIFY(f_->prompts.questions.isEmpty());
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(LoadState(path.toStdString()).image.Money(), 12);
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

    f_->prompts.confirmAnswer = false;
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QCOMPARE(f_->prompts.questions[0],
             QStringLiteral("The file a.zs1 has changed on disk since it was loaded. "
                            "Save your edits into it anyway?"));
    QCOMPARE(testing::ReadAll(path), replaced);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
    QCOMPARE(f_->window.image(), edited);
    QCOMPARE(f_->control("txtStr")->text(), QStringLiteral("3"));

    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(f_->prompts.questions.size(), 2);
    QVERIFY(f_->prompts.errors.isEmpty());
    QCOMPARE(QFileInfo(path).size(), qint64(fixture::kRealisticSize));
    QCOMPARE(LoadState(path.toStdString()).image.records[0].Get(Field::Str), 3);
    QCOMPARE(testing::ReadAll(path + QStringLiteral(".bak")), replaced);

    f_->action("mnuFileSave")->trigger();  // written by us: no question now
    QCOMPARE(f_->prompts.questions.size(), 2);
}

void StateSafetyTest::newerModificationTimeAsksFirst() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    f_->loadThroughMenu(path);
    const auto fsPath = std::filesystem::path(path.toStdString());
    std::filesystem::last_write_time(
        fsPath, std::filesystem::last_write_time(fsPath) + std::chrono::seconds(5));
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(f_->prompts.questions.size(), 1);
}

void StateSafetyTest::firstSaveKeepsABackupOfTheFileAsItWas() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const QString backup = path + QStringLiteral(".bak");
    const std::string original = testing::ReadAll(path);
    Overwrite(backup, "an older backup");

    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("20"));
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(testing::ReadAll(backup), original);

    // Later saves in the same run keep the first backup.
    f_->type("txtLuc", QStringLiteral("30"));
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(testing::ReadAll(backup), original);
    QCOMPARE(LoadState(path.toStdString()).image.Money(), 30);
    QVERIFY(f_->prompts.questions.isEmpty());
}

void StateSafetyTest::backupThatCannotBeWrittenAsksFirst() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 10);
    const std::string original = testing::ReadAll(path);
    QVERIFY(QDir().mkdir(path + QStringLiteral(".bak")));
    f_->loadThroughMenu(path);
    f_->type("txtLuc", QStringLiteral("99"));

    f_->prompts.confirmAnswer = false;
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(f_->prompts.questions.size(), 1);
    QVERIFY(f_->prompts.questions[0].contains(QDir::toNativeSeparators(path + ".bak")));
    QVERIFY(f_->prompts.questions[0].contains(QStringLiteral("Save without a backup?")));
    QCOMPARE(testing::ReadAll(path), original);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("99"));

    f_->prompts.confirmAnswer = true;
    f_->action("mnuFileSave")->trigger();
    QCOMPARE(LoadState(path.toStdString()).image.Money(), 99);
    QVERIFY(f_->prompts.errors.isEmpty());
}

void StateSafetyTest::droppedFileLoadsLikeFileLoad() {
    const QString first = f_->stateFile(testing::CanonicalImage(), 1, "first.zs1");
    const QString second = f_->stateFile(testing::CanonicalImage(), 2, "second.zs2");
    QVERIFY(Drop(&f_->window, {QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)}));
    QCOMPARE(f_->window.currentFile(), second);
    QCOMPARE(f_->control("txtLuc")->text(), QStringLiteral("2"));
    QVERIFY(f_->action("mnuFileSave")->isEnabled());
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Aria"));

    // A drop on a box goes to the window too, not into the box's text.
    QVERIFY(Drop(f_->control("txtName"), {QUrl::fromLocalFile(first)}));
    QCOMPARE(f_->window.currentFile(), first);
    QCOMPARE(f_->control("txtName")->text(), QStringLiteral("Aria"));

    f_->action("mnuFileLoad")->trigger();
    QCOMPARE(f_->prompts.offeredFiles.value(0), first);
}

void StateSafetyTest::dropsThatAreNotLocalFilesAreRefused() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 1);
    QVERIFY(!Drop(&f_->window, {QUrl(QStringLiteral("https://tessaril.example/a.zs1"))}));
    QVERIFY(!Drop(&f_->window, {}));
    QMimeData text;
    text.setText(path);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f_->window, &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(f_->window.currentFile().isEmpty());
}

void StateSafetyTest::droppedFolderIsReportedAndChangesNothing() {
    const QString path = f_->stateFile(testing::CanonicalImage(), 5);
    f_->loadThroughMenu(path);
    f_->type("txtStr", QStringLiteral("4"));
    const StateImage edited = f_->window.image();
    QVERIFY(Drop(&f_->window, {QUrl::fromLocalFile(f_->dir.path())}));
    QCOMPARE(f_->prompts.errors.size(), 1);
    QVERIFY(f_->prompts.errors[0].contains(QDir::toNativeSeparators(f_->dir.path())));
    QVERIFY(f_->prompts.errors[0].contains(QStringLiteral("Is a directory")));
    QCOMPARE(f_->window.currentFile(), path);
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
                                                              {"txtLuc", "Luc"},
                                                              {"cboClass", "Class"}};
    for (const auto& [control, name] : expected) {
        QCOMPARE(f_->control<QWidget>(control)->accessibleName(), QString::fromLatin1(name));
    }
    // Every field has one, and no two share it.
    QSet<QString> names;
    const auto boxes = f_->control<QWidget>("picOptions")->findChildren<QLineEdit*>();
    for (const QLineEdit* box : boxes) {
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        names.insert(box->accessibleName());
    }
    QCOMPARE(names.size(), boxes.size());
}

QTEST_MAIN(StateSafetyTest)
#include "state_safety_test.moc"
