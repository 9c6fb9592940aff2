// One editing session, as a window runs it: the open state (a state file or
// the game RetroArch runs), the player's edits, the files whose .bak this
// run made, the work running in the background and what waits for it to
// end. It offers load, save, save as, restore, connect, undo and redo, and
// says what happened as facts (an outcome, a failure, a question); it has no
// widget and no words. The window binds its boxes to the document, words
// what the session says, answers its questions and shows.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "state/edit_document.h"
#include "state/failure.h"
#include "state/open_state.h"

namespace tessaril {
namespace live {
class LiveSession;
}  // namespace live
}  // namespace tessaril

namespace tessaril {
namespace ui {

class BackgroundWork;

class EditorSession : public QObject, private EditDocument::Observer {
    Q_OBJECT
public:
    // What runs in the background.
    enum class Work { None, Saving, Restoring, Connecting };

    // A question the work puts to the player before it writes anything; the
    // answer true goes on.
    struct Question {
        enum class Kind {
            OverwriteChanged,    // state changed on disk since it was read: save into it?
            SaveAsFromChanged,   // Save As reads state, which changed on disk: go on?
            SaveWithoutBackup,   // copy (failure says why) could not be kept: save?
            GameChanged,         // the game changed addresses the edits change: write?
            RestoreOverChanged,  // state changed on disk: make version the state anyway?
            RestoreWithoutCopy,  // copy of state could not be kept: restore version?
        };
        Kind kind = Kind::OverwriteChanged;
        std::filesystem::path state = {};
        std::filesystem::path version = {};  // a restore's
        std::filesystem::path copy = {};     // the copy that could not be kept
        Failure failure = {};
        std::vector<std::uint32_t> addresses = {};
    };
    // Answers a question on the session's thread, while the work waits.
    using Asker = std::function<bool(const Question&)>;

    // What the player asked for while work ran, done once it has ended
    // well: a file to open, or (no file) the game on port.
    struct Waiting {
        std::filesystem::path file;
        std::uint16_t port = 0;
    };

    explicit EditorSession(QObject* parent = nullptr);
    // Any work under way ends first (its questions answered No).
    ~EditorSession() override;

    // Who answers the work's questions; none answers No.
    void setAsker(Asker asker) { asker_ = std::move(asker); }
    // How long the game is waited for at each step of a connect or a save.
    void setLiveTimeout(std::chrono::milliseconds timeout) { liveTimeout_ = timeout; }

    // The open state; null before the first load or connect.
    const OpenState* state() const { return state_.get(); }
    bool isOpen() const { return state_ != nullptr; }
    // The open state is the running game, not a file.
    bool isLive() const { return state_ != nullptr && !state_->isFile(); }
    bool isFile() const { return state_ != nullptr && state_->isFile(); }
    // The file last loaded or saved as, even after a connect; empty before.
    const std::filesystem::path& currentFile() const { return currentFile_; }
    // The game stopped answering at the last save.
    bool gameSilent() const { return gameSilent_; }

    EditDocument& document() { return document_; }
    const EditDocument& document() const { return document_; }

    Work work() const { return doing_; }
    // Whether work runs (or its outcome has not been handed over yet).
    bool busy() const;
    // Whether the party can be changed now: a state is open and no restore,
    // connect or waiting file or game is about to replace it.
    bool editable() const;
    const std::optional<Waiting>& waiting() const { return waiting_; }

    // Reads the state file at path and makes it the open state: true and
    // opened(), or false and loadFailed(). While work runs it waits for it
    // (false now; waitingChanged()).
    bool load(const std::filesystem::path& path);
    // Starts reading the party from the game in RetroArch on port:
    // connectStarted(), then opened() or connectFailed(). While work runs it
    // waits for it.
    void connectTo(std::uint16_t port);
    // Starts a save of the edits as they are now into the open state, or
    // (a file) under the name target; saveEnded() tells. Nothing while work
    // runs (false).
    bool save(std::optional<std::filesystem::path> target = std::nullopt);
    // Starts making version the open file's state; restoreEnded() tells.
    bool restore(const std::filesystem::path& version);
    // Undo or redo a step of the party's history: the field changed, or none.
    std::optional<ChangedBack> undo();
    std::optional<ChangedBack> redo();

    // The player closes the window: true when it may close now; else it
    // closes (closeReady()) once the work has ended well.
    bool mayClose();

signals:
    // A state read or a game connected is open now.
    void opened();
    void loadFailed(const std::filesystem::path& path, const Failure& failure);
    void connectStarted(std::uint16_t port);
    void connectFailed(const Failure& failure);
    // A save ended. When it failed, dropped is what waited for it and is
    // given up, so that the edits stay.
    void saveEnded(const SaveOutcome& outcome, const std::optional<Waiting>& dropped);
    void restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome);
    // The party was replaced: every box shows anew.
    void replaced();
    // A field changed other than by the player typing into its box.
    void fieldChanged(std::size_t slot, const tessaril::FieldRule& rule, const std::string& text);
    // Unsaved edits, undo and redo as they are now.
    void statusChanged(const tessaril::DocumentStatus& status);
    // Work started or ended, or something now waits for it: busy() and
    // editable() may say otherwise.
    void workChanged();
    // The player closed while work ran, and it ended well.
    void closeReady();
    // Work ended and its outcome was told (after saveEnded, restoreEnded,
    // opened or connectFailed, and whatever waited for it has begun).
    void workEnded();

private:
    void Replaced() override;
    void FieldChanged(std::size_t slot, const FieldRule& rule, const std::string& text) override;
    void StatusChanged(const DocumentStatus& status) override;

    void adopt(std::unique_ptr<OpenState> state);
    void wait(Waiting waiting);
    // Asks on the session's thread while the work waits on its own.
    bool ask(const Question& question);
    SaveQuestions saveQuestions(bool saveAs);
    SaveQuestions restoreQuestions(const std::filesystem::path& version);
    void saveFinished(const EditDocument::Snapshot& snapshot, const SaveOutcome& outcome);
    void restoreFinished(const std::filesystem::path& version, const SaveOutcome& outcome);
    // What waited is done, or the window closes, unless the work failed.
    void afterWork(bool failed);

    BackgroundWork* work_ = nullptr;
    Asker asker_;
    std::unique_ptr<OpenState> state_;
    std::unique_ptr<live::LiveSession> connecting_;  // while a connect runs
    Work doing_ = Work::None;
    bool gameSilent_ = false;
    EditDocument document_;
    std::filesystem::path currentFile_;
    BackedUpFiles backedUp_;  // files whose .bak this run has made
    std::chrono::milliseconds liveTimeout_;
    std::optional<Waiting> waiting_;
    bool closeWhenDone_ = false;
};

}  // namespace ui
}  // namespace tessaril
