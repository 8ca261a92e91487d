#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "automaton/board/RuleSettings.h"
#include "automaton/search/Search.h"

// The 探索 page's words.

// The rule searched: "既存在セル 3, 4 ・ 非存在セル 2, 3 で探します".
QString SearchRuleText(const TRuleBounds& rule);

// A symmetry as the field offers it: "なし", "回転 60°" or "鏡映 軸 30°".
QString SymmetryText(int symmetry);

// What the search is doing or how it ended, with the results found and the seconds taken.
struct TSearchState {
  bool Running = false;
  bool Stopping = false;  // 中止 was pressed, and the search has not ended yet
  TSearchOutcome Outcome = soNone;
  bool Limited = false;  // stopped after the most results the page lists
  std::size_t Results = 0;
  double Seconds = 0;
  std::string Error;  // what the engine refused or found wrong
};
QString SearchStateText(const TSearchState& state);

// The line before any search, and the one for a motion that would turn triangles over.
QString SearchNotStartedText();
QString SearchOddMotionText();

// A result's rule range on two lines: the counts it needs and bars, and how many rules that
// is; its tooltip lists those rules.
QString RuleRangeText(const TRuleRange& range);
QString RuleRangeTip(const TRuleRange& range);

// What the page's fields and buttons do.
QString SearchNote();
