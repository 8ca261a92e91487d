#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "Daruzive.h"
#include "StartUp.h"
#include "UnitConfig.h"

namespace {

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
    QTimer::singleShot(0, [&] {
      TMainForm* main = FindWindow<TMainForm>();
      QVERIFY(main);
      QVERIFY(main->isVisible());
      QVERIFY(!FindWindow<TFormConfig>()->isVisible());  // made hidden
      main->C2->trigger();
      settingsWereShown = FindWindow<TFormConfig>()->isVisible();
      QTimer::singleShot(50, main, [main] { main->close(); });
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // the loop did not end
    QCOMPARE(RunWindows(), 0);
    QVERIFY(settingsWereShown);
  }

  void withoutADisplayTheProgramSaysSoAndFails_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("no display at all") << QString();
    QTest::newRow("a display that is not there") << QStringLiteral(":9876");
  }
  void withoutADisplayTheProgramSaysSoAndFails() {
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
      environment.insert(QStringLiteral("DISPLAY"), display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TRILIFE_PROGRAM), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError()).trimmed();
    QVERIFY2(errors.startsWith(QStringLiteral("trilife: cannot open a window")),
             qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1Char('\n')), qPrintable(errors));
  }

  void aTerminationSignalEndsTheProgramNormally() {
#if defined(__unix__) || defined(__APPLE__)
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TRILIFE_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));
    // The offscreen platform says something when the main window is shown, which is after
    // the signals are set up; give up waiting for it after a few seconds.
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("propagateSizeHints") && waited.elapsed() < 5000) {
      program.waitForReadyRead(100);
      said += program.readAllStandardError();
    }
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
#else
    QSKIP("no termination signals on this system");
#endif
  }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
