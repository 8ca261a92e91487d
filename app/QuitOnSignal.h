#pragma once

// Makes SIGTERM, SIGINT and SIGHUP end the message loop as closing the main window does, so
// that the program exits normally when a terminal or a session manager ends it. Does
// nothing where there are no such signals. Needs a QCoreApplication.
void QuitOnTerminationSignals();
