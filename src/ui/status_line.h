// The status bar's one line: what is open ("party.zs1 — ZSNES state (V143)",
// "Live: RetroArch 1.14.0 — Tessaril"), and for a few seconds after a save
// what was saved, when, and which copy keeps the version it replaced.
#pragma once

#include <QLabel>
#include <QStringList>
#include <filesystem>
#include <vector>

class QTimer;

namespace tessaril {
class OpenState;
}

namespace tessaril::ui {

class StatusLine : public QLabel {
public:
    // How long "Saved ..." stays before the state's kind comes back.
    static constexpr int kSavedMessageMs = 6000;

    explicit StatusLine(QWidget* parent);

    // What is open; nothing when state is null.
    void showState(const OpenState* state);
    // After a save of state, with the copies it made.
    void showSaved(const OpenState& state, const std::vector<std::filesystem::path>& backups);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The line is pieces joined by the file name, which is elided in the
    // middle when the line is too long, so that what follows it (the kind,
    // the time) always shows; the whole line stays the accessible name.
    void setLine(const QStringList& pieces, const QString& name);
    void refresh();

    QStringList pieces_;
    QString name_;
    const OpenState* shown_ = nullptr;
    QTimer* savedTimer_ = nullptr;
};

}  // namespace tessaril::ui
