/*
 * Tests for TTimer: it starts disabled, ticks only while enabled with a positive interval, and
 * stops when disabled. An interval of zero or below keeps the timer switched on but not ticking.
 * Setting the same interval or enabling again leaves a running period alone, while a new interval
 * restarts it. A handler that throws is counted on every tick while the timer keeps going, and
 * only one report box is open at a time.
 */
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

#include "platform/ExceptionReport.h"
#include "platform/Timer.h"

class TimerTest : public QObject {
  Q_OBJECT

 private slots:
  void startsStoppedAndTicksWhenEnabled() {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    QVERIFY(!timer.Enabled());
    timer.SetInterval(10);
    QTest::qWait(50);
    QCOMPARE(ticks, 0);
    timer.SetEnabled(true);
    // QTRY_VERIFY keeps polling, so at a 10 ms interval three ticks arrive in about 30 ms, well
    // inside its wait.
    QTRY_VERIFY(ticks >= 3);
    timer.SetEnabled(false);
    const int stoppedAt = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, stoppedAt);
  }

  void intervalsOfZeroAndBelowGiveNoTicks_data() {
    QTest::addColumn<int>("interval");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("lowest int") << std::numeric_limits<int>::min();
  }
  void intervalsOfZeroAndBelowGiveNoTicks() {
    QFETCH(int, interval);
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    QTest::qWait(60);
    QCOMPARE(ticks, 0);
    // The timer stays switched on but not ticking, so the valid interval below can start it again.
    QVERIFY(!timer.IsTicking());
    QVERIFY(timer.Enabled());
    // A valid interval brings the ticks back without switching the timer off and on.
    timer.SetInterval(10);
    QTRY_VERIFY(ticks >= 1);
  }

  void theSameIntervalDoesNotRestartTheRunningPeriod() {
    TTimer timer;
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetInterval(1000);
    // After 300 ms of a 1000 ms period at most 700 ms remain; 750 allows for late wakeups, while a
    // restart would show nearly 1000.
    QVERIFY2(timer.RemainingTime() <= 750, qPrintable(QString::number(timer.RemainingTime())));
    timer.SetEnabled(true);  // start while running changes nothing either
    QVERIFY(timer.RemainingTime() <= 750);
  }

  void aChangedIntervalRestartsTheRunningPeriod() {
    TTimer timer;
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetInterval(2000);
    // A restarted 2000 ms period leaves nearly all of it, and 1900 leaves 100 ms for scheduling.
    QVERIFY2(timer.RemainingTime() > 1900, qPrintable(QString::number(timer.RemainingTime())));
  }

  void aChangedIntervalLeavesAStoppedTimerStopped() {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(10);
    timer.SetInterval(20);
    QCOMPARE(timer.Interval(), 20);
    QVERIFY(!timer.IsTicking());
    QTest::qWait(60);
    QCOMPARE(ticks, 0);
  }

  void aThrowingHandlerIsReportedOnceAndTheTimerGoesOn() {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] {
      ++ticks;
      throw std::runtime_error("tick failed");
    };
    const int reportedBefore = ReportedExceptionCount();
    timer.SetInterval(10);
    timer.SetEnabled(true);
    QTRY_VERIFY(ticks >= 5);
    QVERIFY(timer.IsTicking());
    // Every failing tick is counted, even though at most one box is shown.
    QVERIFY(ReportedExceptionCount() - reportedBefore >= 5);
    QMessageBox* box = OpenExceptionReport();
    QVERIFY(box != nullptr);
    QVERIFY(box->text().contains(QStringLiteral("tick failed")));
    int boxes = 0;
    // Counts the visible message boxes among the top-level windows; five or more failures must
    // still give only one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      boxes += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
    }
    QCOMPARE(boxes, 1);

    // Once the user has closed it, the next failure is reported again.
    box->close();
    // Waits until the closed box is no longer the open report, before a later failure opens a new
    // one.
    QTRY_VERIFY(OpenExceptionReport() == nullptr || OpenExceptionReport() != box);
    QTRY_VERIFY(OpenExceptionReport() != nullptr);
    timer.SetEnabled(false);
    // Closes the new report so that no box is left open after the test.
    OpenExceptionReport()->close();
  }
};

QTEST_MAIN(TimerTest)
#include "TimerTest.moc"
