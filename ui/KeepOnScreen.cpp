/*
 * Keeps top-level windows on the free area of their screen. It converts Qt rectangles into the
 * TPixelRect form that FitOnScreen, PlaceBeside and PlaceOffAnchor take, then turns the frame they
 * return back into a window move. FrameOf adds FrameMargins to the window's own geometry, so every
 * placement works on the whole frame, title bar included. Each move shifts pos() by the frame's
 * offset instead of setting pos() to the frame's corner.
 */
#include "ui/KeepOnScreen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "view/ScreenFit.h"

namespace {

// Copies field by field; for example, a 10×20 rect at (5, 5) becomes {5, 5, 10, 20}.
TPixelRect PixelRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

QRect FrameOf(const QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

QScreen* ScreenOf(const QWidget& window) {
  // The frame's centre picks the screen; when the centre lies on no screen, the window's own
  // screen is used.
  QScreen* screen = QGuiApplication::screenAt(FrameOf(window).center());
  return screen != nullptr ? screen : window.screen();
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  // The gap on each side between the frame and the inner geometry; when the two rectangles
  // coincide, every margin is zero.
  const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom());
  // Nonzero margins are real ones, and a frameless window keeps its zero margins instead of the
  // guess below.
  if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    return known;
  }
  // A title bar of about 30 px and a thin border, as the common window managers draw them.
  return {4, 30, 4, 4};
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = ScreenOf(window);
  if (screen == nullptr) {
    return;
  }
  const QRect frame = FrameOf(window);
  const TPixelRect fitted = FitOnScreen(PixelRect(frame), PixelRect(screen->availableGeometry()));
  // The window moves only when the fit changed the corner. The difference is added to pos()
  // because pos() and the frame's corner differ by the margins.
  if (fitted.Left != frame.x() || fitted.Top != frame.y()) {
    window.move(window.pos() + QPoint(fitted.Left - frame.x(), fitted.Top - frame.y()));
  }
}

void KeepBeside(QWidget& window, const QWidget& anchor, const QRect& avoid) {
  const QScreen* screen = ScreenOf(anchor);
  const QRect frame = FrameOf(window);
  const QRect beside = FrameOf(anchor);
  // The window is left alone when its anchor has no screen or when its frame does not overlap the
  // anchor's frame.
  if (screen == nullptr || !frame.intersects(beside)) {
    return;
  }
  const TPixelRect placed = PlaceBeside(PixelRect(frame), PixelRect(beside),
                                        PixelRect(screen->availableGeometry()), PixelRect(avoid));
  window.move(window.pos() + QPoint(placed.Left - frame.x(), placed.Top - frame.y()));
}

QPoint PlaceOff(QWidget& window, QPoint home, QSize size, const QWidget& anchor) {
  const QScreen* screen = ScreenOf(anchor);
  const QMargins margins = FrameMargins(window);
  if (screen == nullptr) {
    window.resize(size);
    // Without a screen, the window takes the size but keeps its position, and the frame's present
    // corner is returned instead of `home`.
    return FrameOf(window).topLeft();
  }
  // `size` is the inner area, so the margins are added to give the frame size; for example,
  // 400×300 with margins 4, 30, 4, 4 becomes 408×334.
  const TPixelRect placed =
      PlaceOffAnchor({home.x(), home.y()},
                     {size.width() + margins.left() + margins.right(),
                      size.height() + margins.top() + margins.bottom()},
                     PixelRect(FrameOf(anchor)), PixelRect(screen->availableGeometry()));
  // The margins come off again so that resize gets an inner size.
  window.resize(placed.Width - margins.left() - margins.right(),
                placed.Height - margins.top() - margins.bottom());
  // The frame is read after the resize, so the move uses the frame as it now stands.
  const QRect frame = FrameOf(window);
  window.move(window.pos() + QPoint(placed.Left - frame.x(), placed.Top - frame.y()));
  return {placed.Left, placed.Top};
}
