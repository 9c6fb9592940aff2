// The main window: a tab strip that picks one of the three party characters,
// a panel with that character's fields and the party's money, and the File
// commands that load a state and save it back in place.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

#include "state/state_image.h"
#include "ui/field_rules.h"
#include "ui/user_prompts.h"

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace tessaril::live {
class LiveSession;
}

namespace tessaril::ui {

class FrmEditor : public QMainWindow {
    Q_OBJECT
public:
    // prompts answers the dialogs; the window's own QMessageBox/QFileDialog
    // ones are used when it is null.
    explicit FrmEditor(UserPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~FrmEditor() override;

    // Loads a state as File > Load does with that file picked. On failure
    // the player is told why and nothing changes.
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
    // File > Save.
    const QString& currentFile() const { return currentFile_; }

    void centreOnScreen();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the file on disk looked like when it was last read, to notice a
    // state written into the same slot while the editor had it open.
    struct DiskStamp {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const DiskStamp&) const = default;
    };
    static DiskStamp stampOf(const QString& path);
    bool confirmOverwriteIfChanged();
    bool backUpBeforeFirstSave();

    void buildMenus();
    void buildControls();
    void wireRules();

    void fileLoad();
    void fileSave();
    void fileConnect();
    void saveLive();
    void endLive();
    void showAbout();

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

    StateImage image_;
    std::uint8_t currentSlot_ = 0;
    QString currentFile_;
    DiskStamp loadedStamp_;
    QSet<QString> backedUp_;  // files copied to .bak in this run
    // The running game the fields came from, while Save writes into it.
    std::unique_ptr<live::LiveSession> live_;
};

}  // namespace tessaril::ui
