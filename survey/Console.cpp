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

// Only a flag is set: nothing else is safe in a signal handler.
extern "C" void KeepSignal(int signal) {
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

int StopSignal() {
  return Caught;
}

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
