#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A timer with the semantics the windows rely on: Enabled and Interval are plain
// properties, a setter given the value already held changes nothing, a changed Interval
// restarts the period of a running timer, and an Interval of 0 or below gives no ticks.
// What the handler throws is reported once and the timer keeps running.
class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  bool Enabled() const { return IsEnabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return Period; }
  void SetInterval(int milliseconds);

  // Whether ticks are actually being produced (enabled with a positive interval), and the
  // milliseconds left until the next one (-1 when there is none).
  bool IsTicking() const { return Clock.isActive(); }
  int RemainingTime() const { return Clock.remainingTime(); }

  std::function<void()> OnTimer;

 private:
  void Restart();
  void Tick();

  QTimer Clock;
  bool IsEnabled = false;
  int Period = 1000;
};
