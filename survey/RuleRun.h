#pragma once

#include <string>
#include <string_view>

#include "automaton/board/RuleSettings.h"

// What `trilife-survey --rule` says of a board read as RLE: its fate on one line, or why the
// text was refused, with the line and column where reading stopped.
struct TRuleRun {
  bool Read = false;
  std::string Line;
};

// The rule is the one given; a rule in the text's header is read but not used.
TRuleRun RunRuleOnText(std::string_view text, const TRuleBounds& rule, int generations);
