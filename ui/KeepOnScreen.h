#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// Moves a top-level window just enough that its frame fits on the free area of the screen it
// is on; a window that fits stays where it is.
void KeepOnScreen(QWidget& window);

// Moves a top-level window beside `anchor` (right, left, below or above, the first that fits
// on the screen) when it now covers part of it; a window clear of it stays where it is. Where
// no side has room, it at least leaves `avoid` (on the screen) uncovered where it can.
void KeepBeside(QWidget& window, const QWidget& anchor, const QRect& avoid = {});

// The screen a window is on, or the one it will open on.
QScreen* ScreenOf(const QWidget& window);

// What the frame adds around a window's own area: as the window manager gives it once the
// window is shown, or an ordinary title bar and border before, so that a title bar is not
// placed above the screen.
QMargins FrameMargins(const QWidget& window);

// The window's frame on the screen, with the margins the frame has or will have.
QRect FrameOf(const QWidget& window);

// Gives a top-level window the frame of `size` (its own area, without the frame) at `home`
// (the frame's top-left), no larger than the free area of the screen `anchor` is on, and moved
// beside `anchor` where it would cover it, as PlaceOffAnchor puts it. Returns the frame's
// top-left where it now stands.
QPoint PlaceOff(QWidget& window, QPoint home, QSize size, const QWidget& anchor);
