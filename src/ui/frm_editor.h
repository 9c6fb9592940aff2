// The main window: a tab strip that picks one of the three party characters,
// a panel with that character's fields and the party's money, and the File
// commands that load a state and save it back in place.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "state/file_safety.h"
#include "state/state_image.h"
#include "ui/field_rules.h"
#include "ui/user_prompts.h"

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTimer;
class QWidget;

namespace tessaril::live {
class LiveSession;
}

namespace tessaril::ui {

class Announcer;
class StatusLabel;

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
    bool isLive() const { return live_ != nullptr; }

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

    void centreOnScreen();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether to write over a file whose stamp is now, asking when it is not
    // what the editor last read or wrote.
    bool confirmOverwriteIfChanged(const FileStamp& now);
    // Whether to go on with the save; backedUp tells whether a backup was
    // made now.
    bool backUpBeforeFirstSave(bool& backedUp);

    void buildMenus();
    void buildControls();
    void buildStatusBar();
    void buildTabShortcuts();
    void wireRules();

    void fileLoad();
    void fileSave();
    void fileConnect();
    void saveLive();
    void endLive();
    QString liveStatus() const;
    void showAbout();
    void selectTabBy(int step);

    void showStateStatus();
    void showSavedStatus(bool backedUp);
    void rememberFolder() const;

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
    StatusLabel* status_ = nullptr;
    QTimer* savedTimer_ = nullptr;
    Announcer* announcer_ = nullptr;  // what screen readers are told

    StateImage image_;
    std::uint8_t currentSlot_ = 0;
    std::filesystem::path currentFile_;
    QString kind_;  // what the loaded file is, for the status bar
    // The file as last read or written; none when that could not be seen.
    std::optional<FileStamp> loadedStamp_;
    std::set<std::filesystem::path> backedUp_;  // files copied to .bak in this run
    // The running game the fields came from, while Save writes into it.
    std::unique_ptr<live::LiveSession> live_;
};

}  // namespace tessaril::ui
