#pragma once

#include <optional>

// Answers --help and --version and refuses every other option or argument, Qt's own among
// them: the program takes no input but its windows. Returns the exit code when the command
// line was answered (0, the answer on stdout) or refused (2, one line and the usage on
// stderr), or nothing when the program is to run. Needs no application object, so that it
// answers without a display.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
