#pragma once

#include <span>

#include "automaton/board/RuleSettings.h"
#include "automaton/survey/RunFate.h"

// What the boards of one rule set came to.
struct TRuleSummary {
  TRuleBounds Rule;
  int DiesOut = 0;  // boards with each fate
  int Still = 0;
  int Periodic = 0;
  int NoRepeat = 0;
  int CommonPeriod = 0;          // the most common period of the periodic boards, the shortest
                                 // of those tied; 0 when none is periodic
  double MedianGeneration = -1;  // of the generations at which the fates were reached, over the
                                 // boards whose fate was reached; NoMedian when none was
  double MeanLiving = 0;         // mean living share of the last states looked at, 0 … 1
};

inline constexpr double NoMedian = -1;

TRuleSummary SummariseRule(const TRuleBounds& rule, std::span<const TRunFate> fates);

// The fate most boards had; ties go to the first of dies out, still, periodic, no repeat.
TFateKind MostCommonFate(const TRuleSummary& summary);
