#include "ui/background_work.h"

#include <QMetaObject>
#include <algorithm>
#include <optional>
#include <utility>

namespace tessaril::ui {

struct BackgroundWork::Pending {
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
    answered_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundWork::start(std::function<std::function<void()>()> job) {
    if (running_) {
        return;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    running_ = true;
    thread_ = std::thread([this, job = std::move(job)] {
        std::function<void()> done;
        try {
            done = job();
        } catch (...) {
            // A job reports its own failures; nothing may escape a thread.
        }
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(done)] {
                if (thread_.joinable()) {
                    thread_.join();
                }
                running_ = false;
                if (done) {
                    done();
                }
                emit finished();
            },
            Qt::QueuedConnection);
    });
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
                if (!pending->answer) {
                    pending->answer = answer;
                }
                std::erase(pending_, pending);
            }
            answered_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [&] { return pending->answer.has_value(); });
    return *pending->answer;
}

}  // namespace tessaril::ui
