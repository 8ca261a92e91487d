#pragma once

#include <QTest>
#include <QWidget>

// Shows a window and waits until it is active, so that keys sent to its QWindow go through
// focus routing and shortcuts as a user's would.
inline bool ShowAndActivate(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}
