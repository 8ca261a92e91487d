#pragma once

#include <QString>
#include <exception>
#include <utility>

class QMessageBox;

// The application's one report of an exception that escaped an event handler: a message
// box, never more than one open at a time, so that a handler failing on every tick shows
// one box rather than a flood. The program goes on running behind it.
void ReportException(const QString& message);

// The report's box while it is open, or nullptr.
QMessageBox* OpenExceptionReport();

// How many exceptions have been reported in this run, shown or not.
int ReportedExceptionCount();

// Runs an event handler and reports what it throws instead of letting it end the program.
template <class THandler>
void RunGuarded(THandler&& handler) {
  try {
    std::forward<THandler>(handler)();
  } catch (const std::exception& error) {
    ReportException(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportException(QStringLiteral("An unknown error occurred."));
  }
}
