#pragma once

// The program started as a user starts it, in a process of its own.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The test's environment with no display of any kind.
inline QProcessEnvironment EnvironmentWithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

// The test's environment with Qt's offscreen platform for a display.
inline QProcessEnvironment OffscreenEnvironment() {
  QProcessEnvironment environment = EnvironmentWithoutDisplay();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

// Waits until the program, on the offscreen platform, has shown its main window: the
// platform says on stderr that it cannot pass the window's size hints on. Returns whether it
// came within the time, and adds what was said to `said`.
inline bool WaitUntilShownOffscreen(QProcess& program, QByteArray& said, int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  while (!said.contains("propagateSizeHints") && waited.elapsed() < milliseconds &&
         program.state() != QProcess::NotRunning) {
    program.waitForReadyRead(100);
    said += program.readAllStandardError();
  }
  return said.contains("propagateSizeHints");
}

// Runs the program to its end with the given arguments and environment.
struct TFinishedRun {
  bool Finished = false;
  QProcess::ExitStatus Status = QProcess::CrashExit;
  int ExitCode = -1;
  QString Out;
  QString Errors;
};

inline TFinishedRun RunToEnd(const QStringList& arguments, const QProcessEnvironment& environment,
                             int milliseconds = 20000) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TRILIFE_PROGRAM), arguments);
  TFinishedRun run;
  run.Finished = program.waitForFinished(milliseconds);
  if (!run.Finished) {
    program.kill();
    program.waitForFinished();
  }
  run.Status = program.exitStatus();
  run.ExitCode = program.exitCode();
  run.Out = QString::fromUtf8(program.readAllStandardOutput());
  run.Errors = QString::fromUtf8(program.readAllStandardError());
  return run;
}
