/*
 * Counts the fates of one rule's boards and finds the most common period among the periodic ones.
 * It also takes the median generation over the boards whose fate was reached, and the mean living
 * share over all boards. MostCommonFate picks the largest of the four counts.
 */
#include "automaton/survey/RuleSummary.h"

#include <algorithm>
#include <map>
#include <vector>

TRuleSummary SummariseRule(const TRuleBounds& rule, std::span<const TRunFate> fates) {
  TRuleSummary summary;
  summary.Rule = rule;
  std::map<int, int> periods;
  std::vector<int> reached;
  long living = 0;
  for (const TRunFate& fate : fates) {
    // Living is summed before the switch, so boards with no repeat count toward the mean as well.
    living += fate.Living;
    switch (fate.Kind) {
      case fkDiesOut:
        ++summary.DiesOut;
        break;
      case fkStill:
        ++summary.Still;
        break;
      case fkPeriodic:
        ++summary.Periodic;
        ++periods[fate.Period];
        break;
      case fkUnknown:
      case fkMoving:  // the survey's search looks for no motion; a moving board has no repeat
        ++summary.NoRepeat;
        // The continue skips the push into reached, so boards with no repeat or with motion stay
        // out of the median.
        continue;
    }
    reached.push_back(fate.Generation);
  }
  int mostBoards = 0;
  for (const auto& [period, boards] : periods) {  // shortest first, so it wins a tie
    if (boards > mostBoards) {
      mostBoards = boards;
      summary.CommonPeriod = period;
    }
  }
  if (!reached.empty()) {
    std::sort(reached.begin(), reached.end());
    const std::size_t middle = reached.size() / 2;
    summary.MedianGeneration =
        reached.size() % 2 == 1 ? reached[middle] : (reached[middle - 1] + reached[middle]) / 2.0;
  } else {
    summary.MedianGeneration = NoMedian;
  }
  if (!fates.empty()) {
    // The living sum is divided by every board's full triangle count, giving a share from 0 to 1.
    // An empty span leaves the mean at 0.
    summary.MeanLiving =
        static_cast<double>(living) / (static_cast<double>(fates.size()) * LivingTriangles);
  }
  return summary;
}

TFateKind MostCommonFate(const TRuleSummary& summary) {
  const std::pair<int, TFateKind> counts[] = {{summary.DiesOut, fkDiesOut},
                                              {summary.Still, fkStill},
                                              {summary.Periodic, fkPeriodic},
                                              {summary.NoRepeat, fkUnknown}};
  // max_element keeps the first of equal elements.
  return std::max_element(std::begin(counts), std::end(counts),
                          [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}
