#pragma once

// What the command needs of its console that standard C++ cannot ask.

#include <atomic>

// Whether standard error goes to a terminal, where a progress line makes sense.
bool ErrorIsTerminal();

// Makes standard output write "\n" as it is, so that what the command writes has the same bytes
// everywhere.
void MakeOutputBinary();

// From now on SIGINT, SIGTERM and SIGHUP (where there is one) do not end the command but are
// kept, for StopSignal to tell.
void CatchStopSignals();
// The number of the first such signal caught, or 0.
int StopSignal();
// While a search runs, SIGINT sets the flag that the solver polls, so that it stops at once,
// instead of ending the command; EndSearchInterrupt puts back what SIGINT did before.
const std::atomic<bool>* CatchSearchInterrupt();
void EndSearchInterrupt();
// "SIGINT", "SIGTERM" or "SIGHUP".
const char* StopSignalName(int signal);
