// Work that must not run on the window's thread: a save, a restore, or
// talking to the running game. One job at a time runs on a thread of its
// own that lives as long as this object, so that a dialog, a repaint or a
// keystroke never stalls or reenters it, and a long session's saves do not
// each start a thread; its questions are asked on the window's thread while
// it waits, and what it found comes back there.
#pragma once

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaril {
namespace ui {

class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent = nullptr);
    // Answers every open question No, waits for the job to end and ends the
    // thread.
    ~BackgroundWork() override;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Whether a job runs (or its result has not been handed over yet).
    bool running() const { return running_; }

    // Runs job on the work thread (only while none runs). The function it
    // returns runs on this object's thread once the job has ended.
    void start(std::function<std::function<void()>()> job);

    // For the job, on its thread: runs question on this object's thread and
    // waits for its answer. No (false) when this object goes away first.
    bool ask(std::function<bool()> question);

signals:
    // A job's result was handed over.
    void finished();

private:
    struct Pending;

    // The work thread's loop: takes each job as it comes, until closing.
    void serve();

    std::thread thread_;
    bool running_ = false;  // the window's thread's view
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<std::function<void()>()> job_;  // the next job, taken by serve()
    std::vector<std::shared_ptr<Pending>> pending_;
    bool closing_ = false;
};

}  // namespace ui
}  // namespace tessaril
