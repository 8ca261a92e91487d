/*
 * Formats search output as CSV: one row per found object in SearchCsvHeader's columns, and one
 * closing row per rule for any outcome but soFound.
 */
#include "survey/SearchCsv.h"

#include "automaton/rle/Rle.h"
#include "survey/CsvNumber.h"
#include "survey/ObjectsCsv.h"

namespace {

// Lists the counts 0 to 6 whose bit is set, ascending: bits 1 and 2 set give "12".
std::string Counts(TCountSet set) {
  std::string text;
  for (int count = 0; count <= 6; ++count) {
    if (((set >> count) & 1) != 0) {
      text += static_cast<char>('0' + count);
    }
  }
  return text;
}

// A CSV field in double quotes, its quotes doubled.
std::string Quoted(const std::string& text) {
  // A field a"b is written "a""b", quotes included.
  std::string field = "\"";
  for (const char c : text) {
    field += c == '"' ? "\"\"" : std::string(1, c);
  }
  return field + '"';
}

}  // namespace

std::string SearchRuleText(const TRuleBounds& rule) {
  return "S" + Counts(CountSet(rule.LiveLower, rule.LiveUpper)) + "/B" +
         Counts(CountSet(rule.EmptyLower, rule.EmptyUpper));
}

std::string SearchCsvRow(const TSearchResult& result, bool rle) {
  const TObjectClass& c = result.Class;
  std::string row = c.Code + ',' + std::string(ObjectKindName(c.Kind));
  for (const int value : {c.Period, c.Dx, c.Dy, c.MinCells}) {
    row += ',' + CsvNumber(value);
  }
  row += ',' + RulesField(result.Range);
  if (rle) {
    row += ',' + Quoted(WritePatternRle(result.Cells, result.Rule, c.Code));
  }
  return row;
}

std::string SearchOutcomeRow(TSearchOutcome outcome, const TSearchQuery& query, bool rle) {
  // The kind is chosen before the soFound check; any outcome other than soNone and soUnknown is
  // worded as interrupted.
  const char* kind = outcome == soNone      ? "none in this box"
                     : outcome == soUnknown ? "unknown (time limit)"
                                            : "unknown (interrupted)";
  if (outcome == soFound) {
    return {};
  }
  std::string row = std::string(",") + kind;
  for (const int value : {query.Period, query.Dx, query.Dy}) {
    row += ',' + CsvNumber(value);
  }
  // The empty field is cells and the rule text fills rules; with rle, a trailing comma leaves the
  // rle column empty, so the row has as many columns as the header.
  return row + ",," + SearchRuleText(query.Rule) + (rle ? "," : "");
}
