#include "app/StartUp.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/CommandLine.h"
#include "app/FontNotice.h"
#include "app/QuitOnSignal.h"
#include "cmake/ProgramIdentity.h"
#include "platform/Timer.h"
#include "ui/Daruzive.h"
#include "ui/UnitConfig.h"

namespace {

// The displays Qt is about to try, as the environment names them, for the message when none
// could be opened. Made before the application, so that a failure inside Qt's start-up only
// has to print it.
QByteArray DisplaysTried;

QByteArray DescribeDisplaysTried() {
  QStringList named;
  for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) {
      named.append(QString::fromLatin1(variable) + QLatin1Char('=') +
                   qEnvironmentVariable(variable));
    }
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    named.append(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
  }
  return named.join(QStringLiteral(", ")).toLocal8Bit();
}

[[noreturn]] void ExitWithoutDisplay(const char* reason) {
  std::fprintf(stderr, "%s: cannot open a window: %s (%s)\n", ProgramName, reason,
               DisplaysTried.constData());
  std::fflush(stderr);
  // Quick exit: this may run inside Qt's start-up, with half-made objects around.
  std::_Exit(EXIT_FAILURE);
}

// On X11 and Wayland systems a missing display makes Qt abort with a core dump; say so in
// one line instead.
void CheckDisplay() {
#if defined(__unix__) && !defined(__APPLE__)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    ExitWithoutDisplay("no display");
  }
#endif
}

// While the application starts, Qt's messages are held back; a fatal one (no platform could
// be opened) becomes our one line, and the others are passed on once it has started.
struct THeldMessage {
  QtMsgType Type;
  QString Text;
};
QList<THeldMessage> HeldMessages;

void HoldStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    ExitWithoutDisplay("the display could not be opened");
  }
  HeldMessages.append({type, text});
}

}  // namespace

int RunWindows() {
  TMainForm mainForm;
  TFormConfig formConfig(*mainForm.Timer1, &mainForm);
  mainForm.SetFormConfig(&formConfig);
  mainForm.show();
  return QApplication::exec();
}

int RunProgram(int argc, char* argv[]) {
  if (const std::optional<int> answered = AnswerCommandLine(argc, argv)) {
    return *answered;
  }
  DisplaysTried = DescribeDisplaysTried();
  CheckDisplay();

  const QtMessageHandler previous = qInstallMessageHandler(HoldStartUpMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(previous);
  const QList<THeldMessage> held = std::exchange(HeldMessages, {});
  for (const THeldMessage& message : held) {
    qt_message_output(message.Type, QMessageLogContext(), message.Text);
  }

  // No display name: Qt would append it to every window's title, "設定" among them.
  QApplication::setApplicationName(QString::fromLatin1(ProgramName));
  // Lets Wayland desktops match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramAppId));
  NoticeMissingWindowFont();
  QuitOnTerminationSignals();
  return RunWindows();
}
