#include "platform/Timer.h"

#include "platform/ExceptionReport.h"

TTimer::TTimer(QObject* parent) : QObject(parent) {
  Clock.setTimerType(Qt::PreciseTimer);
  connect(&Clock, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == IsEnabled) {
    return;
  }
  IsEnabled = enabled;
  Restart();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == Period) {
    return;
  }
  Period = milliseconds;
  Restart();
}

void TTimer::Restart() {
  Clock.stop();
  // QTimer fires on every pass of the event loop at 0 and misbehaves below it.
  if (IsEnabled && Period > 0) {
    Clock.start(Period);
  }
}

void TTimer::Tick() {
  if (OnTimer) {
    RunGuarded(OnTimer);
  }
}
