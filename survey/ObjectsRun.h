#pragma once

#include <string>
#include <string_view>

#include "automaton/board/RuleSettings.h"
#include "automaton/objects/ObjectClass.h"

// What `trilife-survey --objects` says of a board read as RLE: its objects as CSV, or one line
// saying why there are none to list (text that is not RLE, with where reading stopped, or a
// rule that gives births on zero live neighbours).
struct TObjectsRun {
  bool Done = false;
  std::string Output;  // the CSV when done, the reason otherwise
};

// The rule is the one given; a rule in the text's header is read but not used.
TObjectsRun RunObjectsOnText(std::string_view text, const TRuleBounds& rule,
                             const TObjectLimits& limits = {});
