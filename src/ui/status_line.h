// The status bar's line: what is open ("party.zs1 — ZSNES state (V143)",
// "Live: RetroArch 1.14.0 — Tessaril"), and for a few seconds after a save
// what was saved, when, and which copy keeps the version it replaced.
#pragma once

#include <QLabel>
#include <QStringList>
#include <filesystem>
#include <vector>

class QTimer;

namespace tessaril {
namespace ui {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    // How long "Saved ..." stays before the state's kind comes back.
    static constexpr int kSavedMessageMs = 6000;

    explicit StatusLine(QWidget* parent);

    // What is open: its kind ("ZSNES state (V143)", "Live: RetroArch 1.14.0
    // — Tessaril") and its file (empty for the running game). Nothing is
    // shown while kind and file are both empty.
    void showState(const QString& kind, const std::filesystem::path& file);
    // After a save, with the copies it made.
    void showSaved(const std::vector<std::filesystem::path>& backups);
    // After a version was made the state again, with the copy kept of the
    // one it replaced.
    void showRestored(const std::filesystem::path& version,
                      const std::vector<std::filesystem::path>& backups);
    // A note for a few seconds ("A save is already under way…"), then what
    // is open again.
    void showNote(const QString& note);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The line is pieces joined by the file name. When it is too long for
    // the window it wraps onto more lines, the names kept whole where a break
    // between words will do; the whole line stays the accessible name.
    void setLine(const QStringList& pieces, const QString& name);
    void refresh();

    void showOpen();

    QStringList pieces_;
    QString name_;
    QString kind_;
    std::filesystem::path file_;
    QTimer* savedTimer_ = nullptr;
};

}  // namespace ui
}  // namespace tessaril
