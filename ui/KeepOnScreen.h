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
