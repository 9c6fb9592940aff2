// The main window: a tab strip that picks one of the three party characters,
// a panel with that character's fields and the party's money, and the File
// commands. It builds the controls, binds each box to its field of the
// edit document, shows what the document says, asks the questions a save
// puts and shows its outcome; the document and the open state in the core
// own the edits and every promise about a save.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "state/edit_document.h"
#include "state/field_rules.h"
#include "state/open_state.h"
#include "state/state_image.h"
#include "ui/editor_settings.h"
#include "ui/user_prompts.h"

class QAction;
class QComboBox;
class QTabWidget;
class QWidget;

namespace tessaril::live {
class LiveSession;
}

namespace tessaril::ui {

class Announcer;
class BackgroundWork;
class FieldBox;
class StatusLine;

class FrmEditor : public QMainWindow {
    Q_OBJECT
public:
    // prompts answers the dialogs; the window's own QMessageBox/QFileDialog
    // ones are used when it is null.
    explicit FrmEditor(UserPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~FrmEditor() override;

    // Loads a state as File > Load does with that file picked. On failure
    // the player is told why and nothing changes. While a save runs, the
    // file is opened once it has ended well (false now).
    bool loadFile(const std::filesystem::path& path);
    // The same for a name that Qt gave (a dialog, a drop).
    bool loadFile(const QString& path);

    // Starts reading the party from the game RetroArch runs, as File >
    // "Connect to RetroArch…" does once the port is given; from then on Save
    // writes into the game. The window goes on answering meanwhile;
    // workEnded() tells when it is done. On failure the player is told why
    // and nothing changes.
    void connectLive(std::uint16_t port);
    // Whether the open state is the running game rather than a file.
    bool isLive() const { return state_ != nullptr && state_->file().empty(); }
    // How long the game is waited for at each step of a connect or a save.
    void setLiveTimeout(std::chrono::milliseconds timeout) { liveTimeout_ = timeout; }

    // Whether a save or a connect runs in the background.
    bool busy() const;

    // Fills every field from the character of the selected tab; does
    // nothing before a state has been loaded.
    void ShowSelectedCharacter();

    // The player's edits as the document holds them.
    const StateImage& image() const { return document_.image(); }
    const EditedFields& edited() const { return document_.edited(); }
    std::uint8_t currentSlot() const { return currentSlot_; }
    // The file last loaded, offered by the next File > Load and written by
    // File > Save; empty before the first load.
    const std::filesystem::path& currentFile() const { return currentFile_; }

    void centreOnScreen();

signals:
    // A save or a connect ended, its outcome shown (a message answered).
    void workEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildStatusBar();
    void buildTabShortcuts();
    void bindFields();

    void fileLoad();
    void fileSave();
    void fileConnect();
    void fileVersions();
    void restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome);
    void showAbout();
    void selectTabBy(int step);

    // The player changed the box of rule, or chose a class.
    void typed(const FieldRule& rule);
    // Sets a box's text as the document says it is, not as an edit.
    void showField(const FieldRule& rule, const std::string& text);
    FieldBox* box(std::string_view control) const;

    // Makes state the one the window edits and shows it.
    void adopt(std::unique_ptr<OpenState> state);
    void showUnsaved();
    // Edit > Undo and Redo as the history allows.
    void showHistory();
    // Edit > Undo (undo) or Redo: the field changed back is shown and said.
    void changeBack(bool undo);
    // The questions a save asks from its thread, each asked here.
    SaveQuestions questions();
    void saveEnded(const EditDocument::Snapshot& snapshot, const SaveOutcome& outcome);
    // What the player asked for while a save or connect ran, done once it
    // has ended; dropped, with a word, when a save failed.
    void afterWork(bool failed);

    std::unique_ptr<UserPrompts> ownPrompts_;
    UserPrompts* prompts_;

    QTabWidget* tabs_ = nullptr;
    QWidget* panel_ = nullptr;
    QComboBox* classList_ = nullptr;
    QHash<QString, FieldBox*> boxes_;
    QAction* saveAction_ = nullptr;
    QAction* versionsAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    StatusLine* status_ = nullptr;
    Announcer* announcer_ = nullptr;  // what screen readers are told
    BackgroundWork* work_ = nullptr;

    // What the window edits: a state file or the running game.
    std::unique_ptr<OpenState> state_;
    std::unique_ptr<live::LiveSession> connecting_;  // while a connect runs
    EditDocument document_;
    std::uint8_t currentSlot_ = 0;
    std::filesystem::path currentFile_;
    BackedUpFiles backedUp_;  // files whose .bak this run has made
    // While the window sets the boxes itself: no edit of the player's.
    bool filling_ = false;
    std::chrono::milliseconds liveTimeout_;
    bool closeWhenDone_ = false;  // the player closed the window while work ran
    // A file to open or a game to connect to, asked for while work ran.
    std::function<void()> whenDone_;
    QString whenDoneName_;  // what it opens, for the message when it is dropped
};

}  // namespace tessaril::ui
