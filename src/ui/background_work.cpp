/*
 * Runs one job at a time on a worker thread started with the first job, and hands each result back
 * on this object's thread. start stores the job under the mutex and wakes serve. serve runs the
 * job, then queues a step to this object's thread that clears running_, calls the function the job
 * returned, and emits finished(). ask lets the job block on a question answered on this object's
 * thread. The destructor answers every open question No, sets closing_ and joins the thread.
 */
#include "ui/background_work.h"

#include <QMetaObject>
#include <algorithm>
#include <optional>
#include <utility>

namespace tessaril {
namespace ui {

struct BackgroundWork::Pending {
    // Empty until answered, either by the question or by the destructor's No; the first answer
    // stays.
    std::optional<bool> answer;
};

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        for (const auto& pending : pending_) {
            if (!pending->answer) {
                pending->answer = false;
            }
        }
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundWork::start(std::function<std::function<void()>()> job) {
    // A start while a job runs, or before its result is handed over, is dropped, not queued.
    if (running_) {
        return;
    }
    running_ = true;
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
    }
    if (!thread_.joinable()) {
        // Made at the first job: a window that never saves starts none.
        thread_ = std::thread([this] { serve(); });
    }
    changed_.notify_all();
}

void BackgroundWork::serve() {
    for (;;) {
        std::function<std::function<void()>()> job;
        {
            std::unique_lock lock(mutex_);
            // closing_ is tested before job_, so a job still waiting at destruction never runs.
            changed_.wait(lock, [this] { return closing_ || job_; });
            if (closing_) {
                return;  // a job not yet taken is dropped with the window
            }
            job = std::exchange(job_, nullptr);
        }
        std::function<void()> done;
        try {
            done = job();
        } catch (...) {
            // A job reports its own failures; nothing may escape the thread.
        }
        // running_ is cleared before done runs, so done may start the next job; a job that threw
        // hands over an empty done.
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(done)] {
                running_ = false;
                if (done) {
                    done();
                }
                emit finished();
            },
            Qt::QueuedConnection);
    }
}

bool BackgroundWork::ask(std::function<bool()> question) {
    auto pending = std::make_shared<Pending>();
    {
        std::lock_guard lock(mutex_);
        if (closing_) {
            return false;
        }
        pending_.push_back(pending);
    }
    QMetaObject::invokeMethod(
        this,
        [this, pending, question = std::move(question)] {
            const bool answer = question();
            {
                std::lock_guard lock(mutex_);
                // If the destructor has already answered No, this late answer is dropped.
                if (!pending->answer) {
                    pending->answer = answer;
                }
                std::erase(pending_, pending);
            }
            changed_.notify_all();
        },
        Qt::QueuedConnection);
    // Blocks the work thread until the queued question or the destructor sets the answer.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return pending->answer.has_value(); });
    return *pending->answer;
}

}  // namespace ui
}  // namespace tessaril
