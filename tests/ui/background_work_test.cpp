// The work thread beside the window: one thread for the window's whole
// life, whatever the number of saves; questions answered on the window's
// thread; a window closed while a question is open answers it No.
#include <QSignalSpy>
#include <QTest>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "ui/background_work.h"

using tessaril::ui::BackgroundWork;

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private slots:
    void everyJobRunsOnTheOneWorkThread() {
        BackgroundWork work;
        QSignalSpy finished(&work, &BackgroundWork::finished);
        std::thread::id ran[3];
        std::thread::id handedOver[3];
        for (int i = 0; i < 3; ++i) {
            work.start([&, i]() -> std::function<void()> {
                ran[i] = std::this_thread::get_id();
                return [&, i] { handedOver[i] = std::this_thread::get_id(); };
            });
            QVERIFY(work.running());
            QVERIFY(finished.wait(kBound));
            QVERIFY(!work.running());
        }
        QVERIFY(ran[0] != std::this_thread::get_id());
        QCOMPARE(ran[1], ran[0]);
        QCOMPARE(ran[2], ran[0]);
        for (const std::thread::id id : handedOver) {
            QCOMPARE(id, std::this_thread::get_id());
        }
    }

    void aQuestionIsAnsweredOnTheWindowsThread() {
        BackgroundWork work;
        QSignalSpy finished(&work, &BackgroundWork::finished);
        std::thread::id askedOn;
        bool answer = false;
        work.start([&]() -> std::function<void()> {
            answer = work.ask([&] {
                askedOn = std::this_thread::get_id();
                return true;
            });
            return nullptr;
        });
        QVERIFY(finished.wait(kBound));
        QVERIFY(answer);
        QCOMPARE(askedOn, std::this_thread::get_id());
    }

    void goingAwayAnswersAnOpenQuestionNo() {
        auto work = std::make_unique<BackgroundWork>();
        // The job holds the work itself: the pointer is emptied by reset()
        // before the work goes, possibly while the job is about to ask.
        BackgroundWork* const self = work.get();
        std::optional<bool> answer;
        std::promise<void> asking;
        work->start([&answer, &asking, self]() -> std::function<void()> {
            asking.set_value();
            answer = self->ask([] { return true; });  // never answered: the window goes
            return nullptr;
        });
        asking.get_future().wait();
        work.reset();  // joins the thread once the job has its No
        QCOMPARE(answer, std::optional<bool>(false));
    }

private:
    static constexpr int kBound = 60000;  // only bounds a failure
};

QTEST_MAIN(BackgroundWorkTest)
#include "background_work_test.moc"
