#pragma once
// Where a window manager of the X desktop has put a window and the frame it
// says it drew around it: the left, right, top and bottom widths it notes on
// the window itself (_NET_FRAME_EXTENTS). Qt's own record of a window's
// frame, and of its place, is taken as the manager tells the window it
// moved, and a manager that frames and places the window in steps may leave
// it a frame or a place of its first step (none, or one pixel wide; the
// screen's corner) until the next move; asked of X, they are the last word.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

// The frame the manager noted on `ventana`; nothing off an X desktop, before
// the window is made, or while the manager has not framed it (or notes no
// frames).
std::optional<QMargins> MargenesAnotadas(const QWidget* ventana);

// Where the window itself (inside its frame) stands on the screen, asked of
// X; nothing off an X desktop or before the window is made.
std::optional<QPoint> SitioEnX(const QWidget* ventana);
