/*
 * Wraps the platform calls the command needs: whether standard error is a terminal, binary
 * standard output on Windows, and two ways of handling stop signals. CatchStopSignals makes
 * SIGINT, SIGTERM and SIGHUP only record the first signal in Caught. CatchSearchInterrupt instead
 * points SIGINT at a handler that sets an atomic flag and saves the previous handler, which
 * EndSearchInterrupt puts back, so the two go in pairs.
 */
#include "survey/Console.h"

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

bool ErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

void MakeOutputBinary() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

namespace {

volatile std::sig_atomic_t Caught = 0;

std::atomic<bool> SearchInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
void (*BeforeSearch)(int) = SIG_DFL;

extern "C" void StopSearch(int) {
  SearchInterrupted.store(true);
}

// Only a flag is set: nothing else is safe in a signal handler.
extern "C" void KeepSignal(int signal) {
  // Only the first signal is kept; later ones leave Caught as it is.
  if (Caught == 0) {
    Caught = signal;
  }
}

}  // namespace

void CatchStopSignals() {
  std::signal(SIGINT, KeepSignal);
  std::signal(SIGTERM, KeepSignal);
#ifdef SIGHUP
  std::signal(SIGHUP, KeepSignal);
#endif
}

const std::atomic<bool>* CatchSearchInterrupt() {
  BeforeSearch = std::signal(SIGINT, StopSearch);
  return &SearchInterrupted;
}

void EndSearchInterrupt() {
  std::signal(SIGINT, BeforeSearch);
}

int StopSignal() {
  return Caught;
}

// Every number other than SIGINT and SIGTERM is named SIGHUP.
const char* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "SIGHUP";
  }
}
