/*
 * Runs one window's editing session: each load, save, restore or connect either happens now or,
 * while background work is under way, is queued in waiting_ as a single pending request. The work
 * goes to BackgroundWork as a function that does the slow part and returns a second function to
 * run when the work finishes. That finishing function updates the edit document, clears doing_ and
 * hands off to afterWork. On a failure, afterWork drops the pending request and any close asked
 * for, so the edits stay. If nothing failed, it starts the pending request or signals closeReady.
 * workEnded is always emitted last.
 */
#include "ui/editor_session.h"

#include <exception>
#include <new>
#include <utility>

#include "live/live_session.h"
#include "ui/background_work.h"

namespace tessaril {
namespace ui {
namespace {

// A save or restore that ended in something other than a failure it
// returns (memory, most likely): the edits stay.
SaveOutcome FailedWith(const std::filesystem::path& path, const std::exception* error) {
    // A null error stands for bad_alloc. Written is Unknown because the exception may have come at
    // any point of the write.
    SaveOutcome outcome;
    outcome.result = SaveOutcome::Result::Failed;
    if (error == nullptr) {
        outcome.failure.kind = Failure::Kind::OutOfMemory;
    } else {
        outcome.failure.reason = error->what();
    }
    outcome.failure.path = path;
    outcome.failure.written = Failure::Written::Unknown;
    return outcome;
}

}  // namespace

EditorSession::EditorSession(QObject* parent)
    : QObject(parent), work_(new BackgroundWork(this)), liveTimeout_(live::kDefaultTimeout) {
    // Makes the document's callbacks arrive here, where they are re-emitted as signals.
    document_.SetObserver(this);
}

EditorSession::~EditorSession() {
    // The work may be using the open state: it ends (its questions answered
    // No) before the state goes.
    delete work_;
    // Cleared before document_ is destroyed, so no callback reaches a session that is being
    // destroyed.
    document_.SetObserver(nullptr);
}

bool EditorSession::busy() const {
    return work_->running();
}

bool EditorSession::editable() const {
    // A pending request counts against editing because it is about to replace the party.
    return state_ != nullptr && doing_ != Work::Restoring && doing_ != Work::Connecting &&
           !waiting_;
}

void EditorSession::Replaced() {
    emit replaced();
}

void EditorSession::FieldChanged(std::size_t slot, const FieldRule& rule, const std::string& text) {
    emit fieldChanged(slot, rule, text);
}

void EditorSession::StatusChanged(const DocumentStatus& status) {
    emit statusChanged(status);
}

void EditorSession::wait(Waiting waiting) {
    // Done once the work has ended: the edits a save writes are not lost,
    // and nothing typed meanwhile is, as the party takes no changes.
    waiting_ = std::move(waiting);
    emit workChanged();
}

bool EditorSession::load(const std::filesystem::path& path) {
    if (busy()) {
        // A port of 0 with a file marks a load; afterWork tells the two apart by the empty file.
        wait({path, 0});
        return false;
    }
    // backedUp_ lets the read know which files already have a .bak from this run.
    LoadOutcome loaded = OpenFile::Read(path, backedUp_);
    if (!loaded.loaded()) {
        emit loadFailed(path, loaded.failure);
        return false;
    }
    currentFile_ = path;
    // Resetting the document from the new image starts a fresh undo history.
    adopt(std::move(loaded.state));
    return true;
}

void EditorSession::adopt(std::unique_ptr<OpenState> state) {
    state_ = std::move(state);
    gameSilent_ = false;
    document_.Reset(state_->image());
    emit workChanged();
    emit opened();
}

void EditorSession::connectTo(std::uint16_t port) {
    if (busy()) {
        wait({{}, port});
        return;
    }
    connecting_ = std::make_unique<live::LiveSession>(port, liveTimeout_);
    // A raw pointer is captured because connecting_ is moved out in the finishing function.
    live::LiveSession* session = connecting_.get();
    doing_ = Work::Connecting;
    emit workChanged();
    emit connectStarted(port);
    work_->start([this, session]() -> std::function<void()> {
        const std::optional<Failure> failure = session->Open();
        return [this, failure] {
            doing_ = Work::None;
            // connecting_ is empty from here on; after a failure the session is destroyed at the
            // end of this scope.
            std::unique_ptr<live::LiveSession> connected = std::move(connecting_);
            if (failure) {
                emit workChanged();
                emit connectFailed(*failure);
            } else {
                // From now on no file is written.
                adopt(std::move(connected));
            }
            // Passing false means a failed connect still lets a pending request or a close go
            // ahead, unlike a failed save.
            afterWork(false);
        };
    });
}

bool EditorSession::save(std::optional<std::filesystem::path> target) {
    // Save As needs a file state; a live game has no file to copy.
    if (!state_ || busy() || (target && !state_->isFile())) {
        return false;
    }
    // The edits as they are now; what the player types meanwhile stays for
    // the next save.
    auto snapshot = std::make_shared<const EditDocument::Snapshot>(document_.TakeSnapshot());
    OpenState* state = state_.get();
    // The questions are built here, holding the file's path by value before the work starts.
    const SaveQuestions asked = saveQuestions(target.has_value());
    doing_ = Work::Saving;
    emit workChanged();
    work_->start([this, state, target, snapshot, asked]() -> std::function<void()> {
        SaveOutcome outcome;
        // Every exception becomes a Failed outcome, so the finishing function always gets one.
        try {
            outcome = target ? state->SaveAs(*target, snapshot->edits, asked)
                             : state->Save(snapshot->edits, asked);
        } catch (const std::bad_alloc&) {
            outcome = FailedWith(state->file(), nullptr);
        } catch (const std::exception& error) {
            outcome = FailedWith(state->file(), &error);
        }
        return [this, snapshot, outcome] { saveFinished(*snapshot, outcome); };
    });
    return true;
}

void EditorSession::saveFinished(const EditDocument::Snapshot& snapshot,
                                 const SaveOutcome& outcome) {
    doing_ = Work::None;
    if (state_->isFile()) {
        currentFile_ = state_->file();  // another name after Save As
    }
    const bool failed = outcome.result == SaveOutcome::Result::Failed;
    // If the game failed only after every write reached it, the edits count as saved.
    const bool everythingWritten = failed && outcome.failure.kind == Failure::Kind::Game &&
                                   outcome.failure.written == Failure::Written::Everything;
    if (outcome.saved() || everythingWritten) {
        // What the state now holds: what was written, or the game read back.
        document_.Saved(snapshot, state_->image());
    } else {
        // A save that neither saved nor failed, such as one whose question was answered No, wrote
        // nothing.
        document_.NotSaved(snapshot, failed ? outcome.failure.written : Failure::Written::Nothing);
    }
    gameSilent_ = failed && outcome.failure.silent;
    std::optional<Waiting> dropped;
    if (failed) {
        // The dropped request goes out with saveEnded so the window can say what was given up.
        dropped = std::exchange(waiting_, std::nullopt);
        closeWhenDone_ = false;
    }
    emit workChanged();
    emit saveEnded(outcome, dropped);
    afterWork(failed);
}

bool EditorSession::restore(const std::filesystem::path& version) {
    if (!state_ || busy() || !state_->isFile()) {
        return false;
    }
    OpenState* state = state_.get();
    const SaveQuestions asked = restoreQuestions(version);
    doing_ = Work::Restoring;
    emit workChanged();
    work_->start([this, state, version, asked]() -> std::function<void()> {
        SaveOutcome outcome;
        try {
            outcome = state->Restore(version, asked);
        } catch (const std::bad_alloc&) {
            outcome = FailedWith(state->file(), nullptr);
        } catch (const std::exception& error) {
            outcome = FailedWith(state->file(), &error);
        }
        return [this, version, outcome] { restoreFinished(version, outcome); };
    });
    return true;
}

void EditorSession::restoreFinished(const std::filesystem::path& version,
                                    const SaveOutcome& outcome) {
    doing_ = Work::None;
    if (outcome.saved()) {
        // The party restored, as a state newly opened.
        document_.Reset(state_->image());
    }
    const bool failed = outcome.result == SaveOutcome::Result::Failed;
    if (failed) {
        waiting_.reset();
        closeWhenDone_ = false;
    }
    emit workChanged();
    emit restoreEnded(version, outcome);
    afterWork(failed);
}

void EditorSession::afterWork(bool failed) {
    // Both flags are cleared even on failure, so nothing left over runs after a later piece of
    // work.
    std::optional<Waiting> next = std::exchange(waiting_, std::nullopt);
    const bool close = std::exchange(closeWhenDone_, false);
    if (next) {
        emit workChanged();
    }
    if (!failed) {
        // A close wins over a pending request: if a save ends well while a close and a load wait,
        // the window closes and the load never runs.
        if (close) {
            emit closeReady();
        } else if (next && next->file.empty()) {
            connectTo(next->port);
        } else if (next) {
            load(next->file);
        }
    }
    emit workEnded();
}

std::optional<ChangedBack> EditorSession::undo() {
    // Nothing is undone while a restore, connect or pending request is about to replace the party.
    return editable() ? document_.Undo() : std::nullopt;
}

std::optional<ChangedBack> EditorSession::redo() {
    return editable() ? document_.Redo() : std::nullopt;
}

bool EditorSession::mayClose() {
    if (!busy()) {
        return true;
    }
    // The outcome of the work under way is told before the window goes: a
    // save that fails keeps it open, with the edits.
    closeWhenDone_ = true;
    return false;
}

bool EditorSession::ask(const Question& question) {
    // With no asker set, the answer is false, so the work does not go on.
    return work_->ask([this, question] { return asker_ && asker_(question); });
}

SaveQuestions EditorSession::saveQuestions(bool saveAs) {
    using Kind = Question::Kind;
    const std::filesystem::path file = state_->file();
    SaveQuestions questions;
    questions.overwriteChanged = [this, file, saveAs] {
        return ask(
            {.kind = saveAs ? Kind::SaveAsFromChanged : Kind::OverwriteChanged, .state = file});
    };
    questions.saveWithoutBackup = [this, file](const std::filesystem::path& backup,
                                               const Failure& failure) {
        return ask(
            {.kind = Kind::SaveWithoutBackup, .state = file, .copy = backup, .failure = failure});
    };
    questions.overwriteGameChanges = [this](const std::vector<std::uint32_t>& addresses) {
        return ask({.kind = Kind::GameChanged, .addresses = addresses});
    };
    return questions;
}

SaveQuestions EditorSession::restoreQuestions(const std::filesystem::path& version) {
    using Kind = Question::Kind;
    const std::filesystem::path file = state_->file();
    // overwriteGameChanges stays unset: a restore is only allowed on a file state.
    SaveQuestions questions;
    questions.overwriteChanged = [this, file, version] {
        return ask({.kind = Kind::RestoreOverChanged, .state = file, .version = version});
    };
    questions.saveWithoutBackup = [this, file, version](const std::filesystem::path& copy,
                                                        const Failure& failure) {
        return ask({.kind = Kind::RestoreWithoutCopy,
                    .state = file,
                    .version = version,
                    .copy = copy,
                    .failure = failure});
    };
    return questions;
}

}  // namespace ui
}  // namespace tessaril
