// What a screen reader says when something happens away from the keyboard
// focus: a state opened, a save done, another player shown, a value brought
// back into range. The focus stays where the player left it.
#pragma once

#include <QString>
#include <QWidget>

class QStatusBar;

namespace tessaril::ui {

// A status-bar notification with no size of its own. Each message is told as
// the notification appearing with that text, the way desktop notifications
// are told; screen readers read it out and leave the focus alone.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QStatusBar* bar);

    // Says message now, or, while the window is not active (at start-up),
    // once it is and its focus has been told. An empty message says nothing.
    void announce(const QString& message);

    // The last message told, which is the notification's accessible name;
    // a message waiting for the window is not told by a name yet.
    const QString& told() const { return told_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell();

    QString message_;
    QString told_;
    bool pending_ = false;
};

// "Opened example.zst, a ZSNES state (V143). Showing Player #1."
QString OpenedMessage(const QString& fileName, const QString& kind, const QString& player);

// "Live: RetroArch 1.14.0 — Tessaril. Showing Player #1."
QString ConnectedMessage(const QString& game, const QString& player);

// "Player #2. Str 21": the player now shown and, when the focus is on a field
// of panel, that field and its value. Nothing when the focus is on the tab
// strip, which says its new tab itself.
QString PlayerShownMessage(const QString& player, const QWidget* panel);

}  // namespace tessaril::ui
