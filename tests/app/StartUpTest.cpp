/*
 * Tests how the program starts and ends. The first test drives the windows inside this test
 * process through RunWindows; the others start the built program in a process of its own and judge
 * it by exit status, exit code and stderr. Checks in the first test are scheduled with timers, so
 * they run once the event loop is going. A ten-second timer ends that loop with 99 if closing the
 * main window does not end it.
 */
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "app/StartUp.h"
#include "tests/app/ProgramProcess.h"
#include "ui/Daruzive.h"
#include "ui/UnitConfig.h"

namespace {

// Returns the first top-level widget of the asked class in Qt's list, or null when there is none.
template <class TWindow>
TWindow* FindWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<TWindow*>(window)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void closingTheMainWindowEndsTheProgramEvenWithSettingsShown() {
    bool settingsWereShown = false;
    // A zero-delay timer fires only once the event loop has started, so the windows exist by then.
    QTimer::singleShot(0, [&] {
      TMainForm* main = FindWindow<TMainForm>();
      QVERIFY(main);
      QVERIFY(main->isVisible());
      QVERIFY(!FindWindow<TFormConfig>()->isVisible());  // made hidden
      main->C2->trigger();
      settingsWereShown = FindWindow<TFormConfig>()->isVisible();
      // Closing 50 ms later, with the settings window still shown, is the case under test.
      QTimer::singleShot(50, main, [main] { main->close(); });
    });
    // Without this timer a hang would block the test run for good; 99 makes the comparison below
    // fail instead.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // the loop did not end
    QCOMPARE(RunWindows(), 0);
    QVERIFY(settingsWereShown);
  }

  void withoutADisplayTheProgramSaysSoAndFails_data() {
    QTest::addColumn<QStringList>("settings");  // NAME=value, added to an environment with none
    QTest::addColumn<QString>("named");         // what the message must say was tried
    QTest::newRow("no display at all")
        << QStringList() << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("an X display that is not there")
        << QStringList{QStringLiteral("DISPLAY=:9876")} << QStringLiteral("DISPLAY=:9876");
    QTest::newRow("a Wayland display that is not there")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=trilife-nowhere")}
        << QStringLiteral("WAYLAND_DISPLAY=trilife-nowhere");
    QTest::newRow("the X platform asked for, with no display")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
        << QStringLiteral("QT_QPA_PLATFORM=xcb, neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  void withoutADisplayTheProgramSaysSoAndFails() {
    QFETCH(QStringList, settings);
    QFETCH(QString, named);
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    for (const QString& setting : settings) {
      // The name is what comes before the first '=' and the value is everything after it, so
      // "DISPLAY=:9876" gives DISPLAY and ":9876".
      environment.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    }
    const TFinishedRun run = RunToEnd({}, environment);
    QVERIFY(run.Finished);
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.ExitCode, 1);
    const QString errors = run.Errors.trimmed();
    QVERIFY2(errors.startsWith(QStringLiteral("trilife: cannot open a window")),
             qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("(") + named + QStringLiteral(")")),
             qPrintable(errors));
    // After trimming, the whole message must be a single line.
    QVERIFY2(!errors.contains(QLatin1Char('\n')), qPrintable(errors));
  }

  void aTerminationSignalEndsTheProgramNormally() {
#if defined(__unix__) || defined(__APPLE__)
    QProcess program;
    program.setProcessEnvironment(OffscreenEnvironment());
    program.start(QStringLiteral(TRILIFE_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));
    // The main window is shown after the signals are set up; give up waiting for it after a
    // few seconds.
    QByteArray said;
    // The result is ignored: the signal is sent even if the window never showed, so the ending is
    // checked either way.
    WaitUntilShownOffscreen(program, said, 5000);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // On Unix terminate() sends SIGTERM, so a normal exit with code 0 means the program handled
    // the signal and was not killed by it.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
#else
    QSKIP("no termination signals on this system");
#endif
  }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
