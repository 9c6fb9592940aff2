// What a screen reader says when something happens away from the keyboard
// focus: a state opened, a save done, another player shown, a value brought
// back into range. The focus stays where the player left it.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

class QStatusBar;

namespace tessaril {
namespace ui {

class Notice;

// Status-bar notifications with no size of their own. Each message is told
// as a notification appearing with that text, the way desktop notifications
// are told; screen readers read it out and leave the focus alone.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QStatusBar* bar);

    // Says message now, or, while the window is not active (at start-up,
    // while a dialog closes), once it is and its focus has been told; the
    // messages that wait are told in the order they came. An empty message
    // says nothing.
    void announce(const QString& message);

    // The last message told; a message waiting for the window is not told
    // yet.
    const QString& told() const { return told_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(const QString& message);
    void tellWaiting();
    // Whether the application's focus went with a window that closed, not
    // to another application: no window of it has the focus now.
    bool focusLeftWithAWindow() const;

    QList<Notice*> notices_;  // taken in turn, one a message
    qsizetype next_ = 0;
    QStringList waiting_;
    QString told_;
    QPointer<QWindow> lastFocus_;  // the application's last focus window
    bool hadFocus_ = false;
};

// "Opened example.zst, a ZSNES state (V143). Showing Player #1."
QString OpenedMessage(const QString& fileName, const QString& kind, const QString& player);

// "Live: RetroArch 1.14.0 — Tessaril. Showing Player #1."
QString ConnectedMessage(const QString& game, const QString& player);

// "Player #2. Str 21": the player now shown and, when the focus is on a field
// of panel, that field and its value. Nothing when the focus is on the tab
// strip, which says its new tab itself.
QString PlayerShownMessage(const QString& player, const QWidget* panel);

}  // namespace ui
}  // namespace tessaril
