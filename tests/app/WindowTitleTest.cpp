#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include "cmake/ProgramIdentity.h"
#include "platform/ExceptionReport.h"
#include "tests/app/ProgramProcess.h"
#include "ui/Daruzive.h"

// The titles a user sees are those the window system holds, which Qt's platform layer may
// have added to on the way; they are read back from an X server of the test's own.

namespace {

QProcessEnvironment EnvironmentOnDisplay(const QString& display) {
  QProcessEnvironment environment = EnvironmentWithoutDisplay();
  environment.insert(QStringLiteral("DISPLAY"), display);
  return environment;
}

// What an X tool printed, or nothing when it failed.
QByteArray RunTool(const QString& display, const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(EnvironmentOnDisplay(display));
  process.start(tool, arguments);
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return {};
  }
  return process.readAllStandardOutput();
}

// An Xvfb server of the test's own, for the life of the object. Its display number is drawn
// at random above those that -displayfd hands out from 0 up, so that it does not race the
// other virtual displays started on the same machine for the same free number.
class TVirtualDisplay {
 public:
  TVirtualDisplay() {
    for (int attempt = 0; attempt < 10 && Name.isEmpty(); ++attempt) {
      const QString name =
          QStringLiteral(":%1").arg(QRandomGenerator::global()->bounded(200, 20000));
      if (Start(name)) {
        Name = name;
      }
    }
  }
  ~TVirtualDisplay() {
    Server.terminate();
    Server.waitForFinished(5000);
  }
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  QString Name;  // ":N", or empty when no server started

 private:
  // -displayfd 1: the server writes the display's number on stdout once it takes clients; it
  // exits at once when the display is taken. Without -noreset the program now and then could
  // not connect on a busy machine, as if the server were resetting under it.
  bool Start(const QString& name) {
    Server.setStandardErrorFile(QProcess::nullDevice());
    Server.start(QStringLiteral("Xvfb"),
                 {name, QStringLiteral("-displayfd"), QStringLiteral("1"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains('\n') && waited.elapsed() < 10000 &&
           Server.state() != QProcess::NotRunning) {
      Server.waitForReadyRead(100);
      said += Server.readAllStandardOutput();
    }
    if (said.contains('\n') && Server.state() == QProcess::Running) {
      return true;
    }
    Server.kill();
    Server.waitForFinished(5000);
    return false;
  }

  QProcess Server;
};

QStringList VisibleWindowsOf(const QString& display, qint64 pid) {
  const QByteArray ids = RunTool(display, QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(pid)});
  return QString::fromLatin1(ids).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray Property(const QString& display, const QString& window, const QString& name,
                    const QString& format) {
  return RunTool(display, QStringLiteral("xprop"),
                 {QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("-f"),
                  name, format, name});
}

// _NET_WM_NAME, the title that window managers and task bars show. xprop prints it as byte
// values, so that the locale cannot change what is read.
QString TitleShown(const QString& display, const QString& window) {
  const QByteArray printed =
      Property(display, window, QStringLiteral("_NET_WM_NAME"), QStringLiteral("8c"));
  const qsizetype equals = printed.indexOf(" = ");
  if (equals < 0) {
    return QStringLiteral("(no _NET_WM_NAME: %1)").arg(QString::fromLatin1(printed.trimmed()));
  }
  QByteArray title;
  for (const QByteArray& byte : printed.mid(equals + 3).trimmed().split(',')) {
    title.append(static_cast<char>(byte.trimmed().toInt()));
  }
  return QString::fromUtf8(title);
}

bool IsDialog(const QString& display, const QString& window) {
  return Property(display, window, QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"))
      .contains("_NET_WM_WINDOW_TYPE_DIALOG");
}

void Press(const QString& display, const QString& keys) {
  RunTool(display, QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

}  // namespace

class WindowTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowSystemShowsEachCaptionAsItIs() {
    TVirtualDisplay display;
    QVERIFY2(!display.Name.isEmpty(), "Xvfb did not start (Debian package xvfb)");
    QProcess program;
    QProcessEnvironment environment = EnvironmentOnDisplay(display.Name);
    // Libraries under the program leak on their own; the suppressions name only those.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       environment.value(QStringLiteral("LSAN_OPTIONS")) +
                           QStringLiteral(":suppressions=" TRILIFE_LSAN_SUPPRESSIONS));
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(QStringLiteral(TRILIFE_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));

    QStringList windows;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   windows = VisibleWindowsOf(display.Name, program.processId());
                   return !windows.isEmpty();
                 },
                 30000),
             qPrintable(QStringLiteral("no window of the program came up (is xdotool "
                                       "installed?); the program %1 and said: %2")
                            .arg(program.state() == QProcess::Running ? QStringLiteral("runs")
                                                                      : QStringLiteral("ended"),
                                 QString::fromLocal8Bit(program.readAllStandardError()))));
    const QString main = windows.constFirst();
    QCOMPARE(TitleShown(display.Name, main), QStringLiteral("ライフゲーム"));

    // ツール › 設定 from the keyboard. The letter waits for the menu, which then has the keys.
    RunTool(display.Name, QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), main});
    Press(display.Name, QStringLiteral("alt+t"));
    QVERIFY(QTest::qWaitFor(
        [&] { return VisibleWindowsOf(display.Name, program.processId()).size() > 1; }, 10000));
    Press(display.Name, QStringLiteral("c"));
    QString settings;
    QVERIFY2(
        QTest::qWaitFor(
            [&] {
              for (const QString& window : VisibleWindowsOf(display.Name, program.processId())) {
                if (IsDialog(display.Name, window)) {
                  settings = window;
                }
              }
              return !settings.isEmpty();
            },
            10000),
        "the settings window did not come up");
    QCOMPARE(TitleShown(display.Name, settings), QStringLiteral("設定"));
    QCOMPARE(TitleShown(display.Name, main), QStringLiteral("ライフゲーム"));

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  // The report's box carries the program's title, as every other window of the program does.
  void theExceptionReportIsTitledWithTheProgramsTitle() {
    TMainForm main;
    main.show();
    ReportException(QStringLiteral("a handler failed"));
    QMessageBox* box = OpenExceptionReport();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString::fromUtf8(ProgramTitle));
    box->close();
    QTRY_VERIFY(OpenExceptionReport() == nullptr);
  }
};

QTEST_MAIN(WindowTitleTest)
#include "WindowTitleTest.moc"
