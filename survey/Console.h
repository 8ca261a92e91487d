#pragma once

// The two things the command needs of its console that standard C++ cannot ask.

// Whether standard error goes to a terminal, where a progress line makes sense.
bool ErrorIsTerminal();

// Makes standard output write "\n" as it is, so that what the command writes has the same bytes
// everywhere.
void MakeOutputBinary();
