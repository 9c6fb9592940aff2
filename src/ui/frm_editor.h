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
#include <optional>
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

namespace tessaril {
namespace live {
class LiveSession;
}  // namespace live
}  // namespace tessaril

namespace tessaril {
namespace ui {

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
    bool isLive() const { return state_ != nullptr && file_ == nullptr; }
    // How long the game is waited for at each step of a connect or a save.
    void setLiveTimeout(std::chrono::milliseconds timeout) { liveTimeout_ = timeout; }

    // Whether a save, a restore or a connect runs in the background.
    bool busy() const;
    // Whether the player can change the party now: a state is open and no
    // restore, connect or file waiting to open is about to replace it.
    bool editable() const;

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
    // Moves what follows a label longer than its place to the right, and
    // widens the window by the widest row's growth.
    void fitRowsToText(QWidget* client);
    void buildStatusBar();
    void buildTabShortcuts();
    void bindFields();

    void fileLoad();
    void fileSave();
    void fileSaveAs();
    void fileConnect();
    void fileVersions();
    // Runs a save of the edits as they are now (into the open state, or as
    // the file target); the outcome is shown when it has ended.
    void startSave(std::optional<std::filesystem::path> target);
    void restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome);
    // What the status bar says while work runs and the player asks for more.
    void sayBusy(const QString& whatWaits);
    void showAbout();
    void selectTabBy(int step);

    // The player changed the box of rule, or chose a class.
    void typed(const FieldRule& rule);
    // Sets a box's text as the document says it is, not as an edit.
    void showField(const FieldRule& rule, const std::string& text);
    FieldBox* box(std::string_view control) const;

    // Makes state the one the window edits and shows it.
    void adopt(std::unique_ptr<OpenState> state, OpenFile* file);
    void showUnsaved();
    // The boxes take input only while the party can be changed.
    void showEditable();
    // What is open, for the status bar ("Live: … (not answering)" once the
    // game stopped answering).
    void showOpenState();
    // What the open state is, for the status bar: its kind, or the game in RetroArch.
    QString openStateKind() const;
    // Edit > Undo and Redo as the history allows.
    void showHistory();
    // Edit > Undo (undo) or Redo: the field changed back is shown and said.
    void changeBack(bool undo);
    // The questions a save asks from its thread, each asked here;
    // saveAs: worded for Save As, whose own file changed.
    SaveQuestions questions(bool saveAs = false);
    // The same questions worded for a restore of version.
    SaveQuestions restoreQuestions(const std::filesystem::path& version);
    // Asks on the window's thread while the work waits on its own.
    bool askFromWork(std::function<QString()> text, QString yes);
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
    QAction* saveAsAction_ = nullptr;
    QAction* versionsAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    StatusLine* status_ = nullptr;
    Announcer* announcer_ = nullptr;  // what screen readers are told
    BackgroundWork* work_ = nullptr;

    // What the window edits: a state file or the running game; file_ is the
    // same state when it is a file.
    std::unique_ptr<OpenState> state_;
    OpenFile* file_ = nullptr;
    std::unique_ptr<live::LiveSession> connecting_;  // while a connect runs
    // What runs in the background.
    enum class Work { None, Saving, Restoring, Connecting };
    Work doing_ = Work::None;
    // The game stopped answering at the last save.
    bool gameSilent_ = false;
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

}  // namespace ui
}  // namespace tessaril
