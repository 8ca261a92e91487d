/*
 * Reads RLE text and runs its board under the given rule for the given generations, returning the
 * fate line, or the reader's line, column and error text when parsing fails.
 */
#include "survey/RuleRun.h"

#include <variant>

#include "automaton/rle/Rle.h"
#include "automaton/survey/RunFate.h"
#include "survey/FateLine.h"

TRuleRun RunRuleOnText(std::string_view text, const TRuleBounds& rule, int generations) {
  const auto read = ReadRle(text);
  if (const auto* error = std::get_if<TRleError>(&read)) {
    return {false, "line " + std::to_string(error->Line) + ", column " +
                       std::to_string(error->Column) + ": " +
                       std::string(RleErrorText(error->Kind))};
  }
  return {true, FateLine(RunFate(std::get<TRlePattern>(read).Board, rule, generations))};
}
