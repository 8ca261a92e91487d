#pragma once

#include "survey/CommandLine.h"

// The search of every rule of the command, one after another, as CSV on standard output and a
// progress line on standard error when it is a terminal. SIGINT stops the solver; what was
// found so far is written, and the rule's row says it was interrupted. 0, or 1 for a rule with
// births on zero.
int WriteSearch(const TSurveyCommand& command);
