#include "platform/ExceptionReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

namespace {

QPointer<QMessageBox> OpenBox;
int Reported = 0;

// The program's title is its main window's caption. It is not kept as the application's
// display name, which Qt would append to the title of every other window.
QString ProgramCaption() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) != nullptr) {
      return window->windowTitle();
    }
  }
  return QApplication::applicationDisplayName();
}

}  // namespace

void ReportException(const QString& message) {
  ++Reported;
  if (OpenBox) {
    return;
  }
  // Not modal: a modal box would run a nested event loop inside the failing handler.
  auto* box = new QMessageBox(QMessageBox::Critical, ProgramCaption(), message, QMessageBox::Ok,
                              QApplication::activeWindow());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  OpenBox = box;
  box->show();
}

QMessageBox* OpenExceptionReport() {
  return OpenBox.data();
}

int ReportedExceptionCount() {
  return Reported;
}
