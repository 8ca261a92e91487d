#include "ExceptionReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QPointer<QMessageBox> OpenBox;
int Reported = 0;

}  // namespace

void ReportException(const QString& message) {
  ++Reported;
  if (OpenBox) {
    return;
  }
  // Not modal: a modal box would run a nested event loop inside the failing handler.
  auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                              message, QMessageBox::Ok, QApplication::activeWindow());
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
