#pragma once

#include <QObject>

#include "platform/ExceptionReport.h"

// Binds a signal to an event handler of a window, run guarded as every event handler is:
// what the handler throws goes to the application's report instead of ending the program.
template <class TSender, class TSignal, class TWindow>
QMetaObject::Connection BindHandler(TSender* sender, TSignal signal, TWindow* window,
                                    void (TWindow::*handler)()) {
  return QObject::connect(sender, signal, window, [window, handler] {
    RunGuarded([window, handler] { (window->*handler)(); });
  });
}
