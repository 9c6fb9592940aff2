// File > "Versions…": the state and every copy the editor keeps of it, one
// row each (its name, what it is, when it was written, and what differs
// from the party in the window), every difference of the chosen row below
// the list, and Restore for the one chosen, which asks first and leaves the
// list open when the player changes their mind. The list is there at once;
// the copies are read beside it. All by keyboard; each row is read out
// whole.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "state/state_image.h"
#include "state/versions.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tessaril {
namespace ui {

// What the Versions window shows.
struct VersionsRequest {
    std::filesystem::path state;
    // The versions there are, newest first; each is read by the window, on a
    // thread of its own, as far as its party reaches.
    std::vector<VersionSlot> versions;
    StateImage open;  // the party as the window has it
    std::uint32_t openMoney = 0;
    // Asked before the version at a path is restored; No leaves the list
    // open. None: restored as chosen.
    std::function<bool(const std::filesystem::path&)> confirmRestore;
};

// The row of one version, as shown and read out: "party.zs1.bak2 — a
// version a save replaced — ZSNES state (V143) — written 13 Dec 2026
// 14:03:12 — Player #1 Level 42 → 12", a few differences named and the rest
// counted ("; and 9 more").
QString VersionRow(const KeptVersion& version, const StateImage& open, std::uint32_t openMoney);

// Every difference restoring version would make to the party in the
// window, one per line; empty when there are none or it cannot be read.
QStringList VersionDifferences(const KeptVersion& version, const StateImage& open,
                               std::uint32_t openMoney);

// The row of a version not read yet: its name, what it is and when it was
// written, then that it is being read.
QString PendingVersionRow(const VersionSlot& slot);

class FrmVersions : public QDialog {
    Q_OBJECT
public:
    // Shows every version at once; their parties are read one by one on a
    // thread of the window's own, each row filled in as it is read.
    FrmVersions(const VersionsRequest& request, QWidget* owner);
    // Stops reading (after the copy being read) and waits for that.
    ~FrmVersions() override;

    // The version to restore, once the window ended with Restore.
    const std::optional<std::filesystem::path>& chosen() const { return chosen_; }

signals:
    // Every version has been read and its row filled in.
    void allRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    void restore();
    void versionRead(std::size_t row, const KeptVersion& version);

    VersionsRequest request_;
    std::vector<std::optional<KeptVersion>> read_;  // per row, once read
    QListWidget* list_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::optional<std::filesystem::path> chosen_;
    std::atomic<bool> closing_{false};
    std::thread reader_;
};

}  // namespace ui
}  // namespace tessaril
