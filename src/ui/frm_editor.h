// The main window: a tab strip that picks one of the three party characters,
// a panel with that character's fields and the party's money, and the File
// commands. It builds the controls, binds each box to its field of the edit
// document, words and shows what the editor session says and asks the
// questions its work puts; the session runs the work, and the document and
// the open state in the core own the edits and every promise about a save.
#pragma once

#include <QMainWindow>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "state/edit_document.h"
#include "state/field_rules.h"
#include "state/open_state.h"
#include "state/state_image.h"
#include "ui/editor_session.h"
#include "ui/user_prompts.h"

class QAction;
class QTabWidget;
class QWidget;

namespace tessaril {
namespace ui {

class Announcer;
class CharacterPanel;
class StatusLine;
class WaitPointer;

class FrmEditor : public QMainWindow {
    Q_OBJECT
public:
    // prompts answers the dialogs; the window's own QMessageBox/QFileDialog
    // ones are used when it is null.
    explicit FrmEditor(UserPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~FrmEditor() override;

    // Loads a state as File > Load does with that file picked. On failure
    // the player is told why and nothing changes. While work runs, the file
    // is opened once it has ended well (false now).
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
    bool isLive() const { return session_->isLive(); }
    // How long the game is waited for at each step of a connect or a save.
    void setLiveTimeout(std::chrono::milliseconds timeout) { session_->setLiveTimeout(timeout); }

    // Whether a save, a restore or a connect runs in the background.
    bool busy() const { return session_->busy(); }
    // Whether the player can change the party now: a state is open and no
    // restore, connect or file waiting to open is about to replace it.
    bool editable() const { return session_->editable(); }

    // Fills every field from the character of the selected tab; does
    // nothing before a state has been loaded.
    void ShowSelectedCharacter();

    // The player's edits as the document holds them.
    const StateImage& image() const { return session_->document().image(); }
    const EditedFields& edited() const { return session_->document().edited(); }
    std::uint8_t currentSlot() const { return currentSlot_; }
    // The file last loaded, offered by the next File > Load and written by
    // File > Save; empty before the first load.
    const std::filesystem::path& currentFile() const { return session_->currentFile(); }

    void centreOnScreen();

signals:
    // A save, a restore or a connect ended, its outcome shown (a message
    // answered).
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
    // Shows and words what the session says.
    void bindSession();

    void fileLoad();
    void fileSave();
    void fileSaveAs();
    void fileConnect();
    void fileVersions();
    // What the status bar says while work runs and the player asks for more.
    void sayBusy(const QString& whatWaits);
    void showAbout();
    void selectTabBy(int step);

    // The player changed the control of rule.
    void typed(const FieldRule& rule);

    // A state read or a game connected is open: the commands that need one,
    // the status bar, and what a screen reader is told.
    void opened();
    // The party was replaced: every box shows it anew, silently.
    void refill();
    void saveEnded(const SaveOutcome& outcome,
                   const std::optional<EditorSession::Waiting>& dropped);
    void restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome);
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
    // Words a question of the session's work and asks it.
    bool ask(const EditorSession::Question& question);

    std::unique_ptr<UserPrompts> ownPrompts_;
    UserPrompts* prompts_;

    QTabWidget* tabs_ = nullptr;
    CharacterPanel* panel_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* versionsAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    StatusLine* status_ = nullptr;
    Announcer* announcer_ = nullptr;  // what screen readers are told
    EditorSession* session_ = nullptr;
    std::uint8_t currentSlot_ = 0;
    // While File > Load reads a file: the pointer it shows, ended before a
    // failure is shown.
    WaitPointer* loading_ = nullptr;
};

}  // namespace ui
}  // namespace tessaril
