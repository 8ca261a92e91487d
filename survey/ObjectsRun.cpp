/*
 * Reads RLE text and lists the board's objects as CSV if it parses and the rule can make separate
 * objects; otherwise it returns the reason, with a parse error's line and column first.
 */
#include "survey/ObjectsRun.h"

#include <sstream>
#include <variant>

#include "automaton/rle/Rle.h"
#include "survey/ObjectsCsv.h"

TObjectsRun RunObjectsOnText(std::string_view text, const TRuleBounds& rule,
                             const TObjectLimits& limits) {
  const auto read = ReadRle(text);
  if (const auto* error = std::get_if<TRleError>(&read)) {
    return {false, "line " + std::to_string(error->Line) + ", column " +
                       std::to_string(error->Column) + ": " +
                       std::string(RleErrorText(error->Kind))};
  }
  // Parsing comes first, so bad text is reported even under a bad rule.
  if (!RuleMakesObjects(rule)) {
    return {false,
            "the rule gives births on zero live neighbours, which fill empty space itself, so "
            "there are no separate objects"};
  }
  std::ostringstream csv;
  WriteObjectsCsv(csv, FindObjects(std::get<TRlePattern>(read).Board, rule, limits), rule);
  return {true, csv.str()};
}
