// The editor session without a window: what it says as facts when a load or
// a connect fails, what waits for a save and what becomes of it, and a close
// asked for while work runs.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <optional>
#include <vector>

#include "state/game_problem.h"
#include "state_builder.h"
#include "ui/editor_session.h"

using tessaril::DocumentStatus;
using tessaril::Failure;
using tessaril::SaveOutcome;
using tessaril::ui::EditorSession;
namespace testing = tessaril::testing;

// The signals' argument types are declared here so that QSignalSpy can hold them in QVariants and
// value<T>() can unpack them.
Q_DECLARE_METATYPE(std::filesystem::path)
Q_DECLARE_METATYPE(tessaril::Failure)
Q_DECLARE_METATYPE(tessaril::SaveOutcome)
Q_DECLARE_METATYPE(std::optional<EditorSession::Waiting>)
Q_DECLARE_METATYPE(tessaril::DocumentStatus)
Q_DECLARE_METATYPE(tessaril::FieldRule)

namespace {

// A path for a name inside the temporary folder, converted from the folder's QString path with
// toStdString.
std::filesystem::path PathOf(const QTemporaryDir& dir, const char* name) {
    return std::filesystem::path(dir.filePath(QString::fromLatin1(name)).toStdString());
}

// RuleOf is dereferenced directly, so this relies on a rule named txtStr being there.
const tessaril::FieldRule& Str() {
    return *tessaril::RuleOf("txtStr");
}

}  // namespace

class EditorSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Registered before any spy is made, since a spy needs each of its signal's argument types
    // registered; std::size_t and std::string are what fieldChanged carries.
    void initTestCase() {
        qRegisterMetaType<std::filesystem::path>();
        qRegisterMetaType<Failure>();
        qRegisterMetaType<SaveOutcome>();
        qRegisterMetaType<std::optional<EditorSession::Waiting>>();
        qRegisterMetaType<DocumentStatus>();
        qRegisterMetaType<tessaril::FieldRule>();
        qRegisterMetaType<std::size_t>();
        qRegisterMetaType<std::string>();
    }

    // 4096 bytes of 'a' are a file that is there but not a state, which gives NotEditable; a
    // missing file gives a File failure for the "open" action. After both failures the same
    // session still opens a good state.
    void aLoadSaysWhatFailedAndOpensNothing() {
        QTemporaryDir dir;
        const std::filesystem::path notes = PathOf(dir, "notes.zs1");
        {
            QFile file(QString::fromStdString(notes.string()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'a'));
        }
        EditorSession session;
        QSignalSpy failed(&session, &EditorSession::loadFailed);
        QSignalSpy opened(&session, &EditorSession::opened);
        QVERIFY(!session.load(notes));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0][0].value<std::filesystem::path>(), notes);
        const Failure failure = failed[0][1].value<Failure>();
        QCOMPARE(failure.kind, Failure::Kind::NotEditable);
        QCOMPARE(failure.path, notes);
        QVERIFY(!session.isOpen());
        QCOMPARE(opened.count(), 0);

        const std::filesystem::path missing = PathOf(dir, "gone.zs1");
        QVERIFY(!session.load(missing));
        // The second failure is the spy's second record; its first argument would be the path.
        QCOMPARE(failed[1][1].value<Failure>().kind, Failure::Kind::File);
        QCOMPARE(failed[1][1].value<Failure>().action, std::string("open"));

        // A good state then opens as usual.
        const std::filesystem::path state = PathOf(dir, "a.zs1");
        testing::WriteStateFile(state, testing::CanonicalImage(), 10);
        QVERIFY(session.load(state));
        QCOMPARE(opened.count(), 1);
        QVERIFY(session.isFile());
        QCOMPARE(session.currentFile(), state);
        // The canonical image's first character has a Str of 10.
        QCOMPARE(session.document().image().records[0].Get(tessaril::Field::Str), 10);
    }

    // The party's status follows the document as it changes, without asking it.
    void theStatusIsSaidAsTheDocumentChanges() {
        QTemporaryDir dir;
        const std::filesystem::path state = PathOf(dir, "a.zs1");
        testing::WriteStateFile(state, testing::CanonicalImage(), 10);
        EditorSession session;
        QVERIFY(session.load(state));
        QSignalSpy status(&session, &EditorSession::statusChanged);
        QSignalSpy field(&session, &EditorSession::fieldChanged);
        QSignalSpy ended(&session, &EditorSession::workEnded);

        // One edit gives exactly one status signal with the new flags; the undo, and then the
        // save, each change them again.
        session.document().Type(0, Str(), "30");
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.last()[0].value<DocumentStatus>(), (DocumentStatus{true, true, false}));

        // Undoing sends fieldChanged for slot 0 with the text from before the edit, "10", as its
        // third argument.
        QVERIFY(session.undo().has_value());
        QCOMPARE(field.count(), 1);
        QCOMPARE(field[0][0].value<std::size_t>(), std::size_t{0});
        QCOMPARE(field[0][2].value<std::string>(), std::string("10"));
        QCOMPARE(status.last()[0].value<DocumentStatus>(), (DocumentStatus{false, false, true}));

        // The redo brings back the unsaved edit so that the save has something to write. The save
        // only starts here: its status is read after workEnded.
        QVERIFY(session.redo().has_value());
        QVERIFY(session.save());
        QVERIFY(ended.wait(kBound));
        QCOMPARE(status.last()[0].value<DocumentStatus>(), (DocumentStatus{false, true, false}));
    }

    // A file asked for while a save runs opens once the save has ended; when
    // the save fails it is given up (and said so), and the edits stay.
    void whatWaitsForASaveFollowsItsOutcome_data() {
        QTest::addColumn<bool>("intoAFolderThatIsThere");
        QTest::newRow("the save succeeds") << true;
        QTest::newRow("the save fails") << false;
    }
    void whatWaitsForASaveFollowsItsOutcome() {
        QFETCH(bool, intoAFolderThatIsThere);
        QTemporaryDir dir;
        const std::filesystem::path first = PathOf(dir, "first.zs1");
        const std::filesystem::path second = PathOf(dir, "second.zs1");
        testing::WriteStateFile(first, testing::CanonicalImage(), 10);
        testing::WriteStateFile(second, testing::CanonicalImage(), 20);
        EditorSession session;
        QVERIFY(session.load(first));
        // The edit and the rewrite on disk are both needed: the session is asked SaveAsFromChanged
        // because the file it read has changed under it while it holds edits.
        session.document().Type(0, Str(), "30");
        // Another program writes the state: Save As asks before it reads it.
        testing::WriteStateFile(first, testing::CanonicalImage(), 11);

        std::vector<EditorSession::Question::Kind> asked;
        bool openedMeanwhile = true;
        bool editableMeanwhile = true;
        // The asker runs while the save is under way. A load asked for from there returns false
        // and is held as waiting, and the document is not editable; returning true lets the save
        // go on.
        session.setAsker([&](const EditorSession::Question& question) {
            asked.push_back(question.kind);
            openedMeanwhile = session.load(second);  // waits for the save
            editableMeanwhile = session.editable();
            return true;
        });
        QSignalSpy saved(&session, &EditorSession::saveEnded);
        QSignalSpy opened(&session, &EditorSession::opened);
        QSignalSpy ended(&session, &EditorSession::workEnded);
        // A target inside folders that do not exist makes the save fail with a File failure.
        const std::filesystem::path target =
            intoAFolderThatIsThere ? PathOf(dir, "copy.zs1") : PathOf(dir, "no/such/copy.zs1");
        QVERIFY(session.save(target));
        QVERIFY(ended.wait(kBound));

        QCOMPARE(asked, std::vector{EditorSession::Question::Kind::SaveAsFromChanged});
        QVERIFY(!openedMeanwhile);
        QVERIFY(!editableMeanwhile);
        // saveEnded carries the outcome and the waiting load it gave up, if any. On success
        // nothing is given up and second.zs1 opens; on failure second.zs1 is handed back,
        // first.zs1 stays open, and the Str of 30 stays as an unsaved edit.
        const SaveOutcome outcome = saved[0][0].value<SaveOutcome>();
        const auto dropped = saved[0][1].value<std::optional<EditorSession::Waiting>>();
        if (intoAFolderThatIsThere) {
            QVERIFY(outcome.saved());
            QVERIFY(!dropped.has_value());
            QCOMPARE(opened.count(), 1);
            QCOMPARE(session.currentFile(), second);
            QCOMPARE(session.document().image().records[0].Get(tessaril::Field::Str), 10);
        } else {
            QCOMPARE(outcome.result, SaveOutcome::Result::Failed);
            QCOMPARE(outcome.failure.kind, Failure::Kind::File);
            QVERIFY(dropped.has_value());
            QCOMPARE(dropped->file, second);
            QCOMPARE(opened.count(), 0);
            QCOMPARE(session.currentFile(), first);
            QVERIFY(session.document().unsaved());
            QCOMPARE(session.document().image().records[0].Get(tessaril::Field::Str), 30);
        }
        // After either outcome the session is editable again and holds nothing waiting.
        QVERIFY(session.editable());
        QVERIFY(!session.waiting().has_value());
    }

    // A close asked for while a save runs happens once it has ended well.
    void aCloseWaitsForTheSaveAndNotForAFailure_data() {
        QTest::addColumn<bool>("intoAFolderThatIsThere");
        QTest::newRow("the save succeeds") << true;
        QTest::newRow("the save fails") << false;
    }
    // mayClose is false while the save runs; afterwards closeReady has fired once only if the save
    // succeeded, and mayClose is true either way.
    void aCloseWaitsForTheSaveAndNotForAFailure() {
        QFETCH(bool, intoAFolderThatIsThere);
        QTemporaryDir dir;
        const std::filesystem::path state = PathOf(dir, "a.zs1");
        testing::WriteStateFile(state, testing::CanonicalImage(), 10);
        EditorSession session;
        QVERIFY(session.load(state));
        session.document().Type(0, Str(), "30");
        QSignalSpy close(&session, &EditorSession::closeReady);
        QSignalSpy ended(&session, &EditorSession::workEnded);
        const std::filesystem::path target =
            intoAFolderThatIsThere ? PathOf(dir, "b.zs1") : PathOf(dir, "no/such/b.zs1");
        QVERIFY(session.save(target));
        QVERIFY(!session.mayClose());
        QVERIFY(ended.wait(kBound));
        QCOMPARE(close.count(), intoAFolderThatIsThere ? 1 : 0);
        QVERIFY(session.mayClose());
    }

    // A connect to a port where nothing answers says so as a fact, and
    // leaves the state that was open.
    void aConnectThatFindsNoGameSaysSoAndKeepsTheStateOpen() {
        QTemporaryDir dir;
        const std::filesystem::path state = PathOf(dir, "a.zs1");
        testing::WriteStateFile(state, testing::CanonicalImage(), 10);
        // A port nothing listens on: taken, then given back.
        std::uint16_t port = 0;
        {
            QUdpSocket socket;
            QVERIFY(socket.bind(QHostAddress::LocalHost, 0));
            port = socket.localPort();
        }
        EditorSession session;
        // A 200 ms wait for an answer keeps the failing connect short; kBound only limits the
        // test.
        session.setLiveTimeout(std::chrono::milliseconds(200));
        QVERIFY(session.load(state));
        QSignalSpy failed(&session, &EditorSession::connectFailed);
        QSignalSpy ended(&session, &EditorSession::workEnded);
        // The connect runs in the background: until workEnded the work is Connecting and editing
        // is off.
        session.connectTo(port);
        QCOMPARE(session.work(), EditorSession::Work::Connecting);
        QVERIFY(!session.editable());
        QVERIFY(ended.wait(kBound));
        QCOMPARE(failed.count(), 1);
        // The failure is a Game failure of kind NoAnswer naming the port, and the state that was
        // open stays open and editable.
        const Failure failure = failed[0][0].value<Failure>();
        QCOMPARE(failure.kind, Failure::Kind::Game);
        QCOMPARE(failure.game.kind, tessaril::GameProblem::Kind::NoAnswer);
        QCOMPARE(failure.game.port, port);
        QVERIFY(session.isFile());
        QCOMPARE(session.currentFile(), state);
        QVERIFY(session.editable());
    }

private:
    // Only bounds a failure: every wait ends at the signal.
    static constexpr int kBound = 60000;
};

QTEST_MAIN(EditorSessionTest)
#include "editor_session_test.moc"
