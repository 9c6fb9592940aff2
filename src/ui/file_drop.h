// A state file dropped on the window is read, never taken: a drag that
// offers only a move is refused, since a source that honours a move would
// delete the player's file.
#pragma once

#include <QString>

class QDropEvent;

namespace tessaril {
namespace ui {

// Accepts a drag or drop of a local file as a copy or a link and returns
// the file; refuses anything else and returns nothing.
QString AcceptAsReading(QDropEvent* event);

}  // namespace ui
}  // namespace tessaril
