// The main window: a tab strip that picks one of the three party characters,
// a panel with that character's fields and the party's money, and the File
// commands that load a state and save it back in place.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "state/open_state.h"
#include "state/state_image.h"
#include "ui/field_rules.h"
#include "ui/user_prompts.h"

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace tessaril::ui {

class Announcer;
class StatusLine;

// Where the editor keeps what it remembers between runs, whatever the
// application object is named.
QSettings EditorSettings();

class FrmEditor : public QMainWindow {
    Q_OBJECT
public:
    // prompts answers the dialogs; the window's own QMessageBox/QFileDialog
    // ones are used when it is null.
    explicit FrmEditor(UserPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~FrmEditor() override;

    // Loads a state as File > Load does with that file picked. On failure
    // the player is told why and nothing changes.
    bool loadFile(const std::filesystem::path& path);
    // The same for a name that Qt gave (a dialog, a drop).
    bool loadFile(const QString& path);

    // Reads the party from the game RetroArch runs, as File > "Connect to
    // RetroArch…" does once the port is given; from then on Save writes into
    // the game. On failure the player is told why and nothing changes.
    bool connectLive(std::uint16_t port);
    // Whether the open state is the running game rather than a file.
    bool isLive() const { return state_ != nullptr && state_->file().empty(); }
    // How long the game is waited for at each step of a connect or a save.
    void setLiveTimeout(std::chrono::milliseconds timeout) { liveTimeout_ = timeout; }

    // Fills every field from the character of the selected tab; does
    // nothing before a state has been loaded.
    void ShowSelectedCharacter();

    const StateImage& image() const { return image_; }
    std::uint8_t currentSlot() const { return currentSlot_; }
    // The file last loaded, offered by the next File > Load and written by
    // File > Save; empty before the first load.
    const std::filesystem::path& currentFile() const { return currentFile_; }

    // How long "Saved ..." stays in the status bar before the state's kind
    // comes back.
    static constexpr int kSavedMessageMs = 6000;
    // The fields the player has edited since the state was read or saved.
    const EditedFields& edited() const { return edited_; }

    void centreOnScreen();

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
    void wireRules();

    void fileLoad();
    void fileSave();
    void fileConnect();
    void showAbout();
    void selectTabBy(int step);

    // Makes state the one the window edits and shows it.
    void adopt(std::unique_ptr<OpenState> state);
    // The questions a save of the open state may put to the player.
    SaveQuestions questions();
    // Sets the money box from the image, as showing a state does.
    void showMoney();
    void rememberFolder(const std::filesystem::path& file);
    // Notes the field of rule as edited by the player, unless the window is
    // filling the fields itself.
    void markEdited(const FieldRule& rule);
    void endBusy();

    void runRule(const FieldRule& rule);
    void clampBox(QLineEdit* box, std::int32_t maximum);
    CharRecord& record();
    QLineEdit* box(std::string_view control) const;

    std::unique_ptr<UserPrompts> ownPrompts_;
    UserPrompts* prompts_;

    QTabWidget* tabs_ = nullptr;
    QWidget* panel_ = nullptr;
    QComboBox* classList_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* expBox_ = nullptr;
    QLineEdit* moneyBox_ = nullptr;
    QHash<QString, QLineEdit*> boxes_;
    QAction* saveAction_ = nullptr;
    StatusLine* status_ = nullptr;
    Announcer* announcer_ = nullptr;  // what screen readers are told

    // What the window edits: a state file or the running game.
    std::unique_ptr<OpenState> state_;
    StateImage image_;
    EditedFields edited_;
    std::uint8_t currentSlot_ = 0;
    std::filesystem::path currentFile_;
    BackedUpFiles backedUp_;  // files whose .bak this run has made
    // While the window fills the fields itself: what the rules store then
    // is no edit of the player's.
    bool filling_ = false;
    // While a load, connect or save waits: no other may start.
    bool busy_ = false;
    std::chrono::milliseconds liveTimeout_;  // live::kDefaultTimeout unless set
    bool closeWhenDone_ = false;             // the player closed the window meanwhile
};

}  // namespace tessaril::ui
