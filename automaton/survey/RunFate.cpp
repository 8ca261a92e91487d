/*
 * Finds one board's fate by packing it into lane 0 of a zeroed pack and searching only that lane.
 */
#include "automaton/survey/RunFate.h"

#include "automaton/survey/PackFateSearch.h"

TRunFate RunFate(const TBoard& start, const TRuleBounds& rule, int generations) {
  TPackState pack;
  PackLane(pack, 0, start);
  std::array<TRunFate, PackLanes> fates;
  TPackFateSearch(generations).Run(pack, 1, rule, fates);
  return fates[0];
}
