#pragma once

// Creates the main window (whose creation fills the board), then the settings window,
// hidden; shows the main window and runs the message loop until the main window is closed.
// Needs a QApplication.
int RunWindows();

// The whole program: answers the command line, checks that there is a display, makes the
// application, says when the window font is missing and runs the windows. Returns the exit
// code.
int RunProgram(int argc, char* argv[]);
