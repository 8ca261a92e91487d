#include "ui/KeepOnScreen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "view/ScreenFit.h"

namespace {

TPixelRect PixelRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) {
    screen = window.screen();
  }
  if (screen == nullptr) {
    return;
  }
  const TPixelRect fitted = FitOnScreen(PixelRect(frame), PixelRect(screen->availableGeometry()));
  if (fitted.Left != frame.x() || fitted.Top != frame.y()) {
    window.move(fitted.Left, fitted.Top);
  }
}
