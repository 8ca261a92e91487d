/*
 * Puts the board in lane 0 alone, runs the pack search on one lane and returns its fate.
 */
#include "automaton/BoardFate.h"

#include "automaton/PackFates.h"

TBoardFate BoardFate(const TBoard& start, const TRuleBounds& rule, int generations) {
  TPackState pack;
  PackLane(pack, 0, start);
  std::array<TBoardFate, PackLanes> fates;
  TPackFateSearch(generations).Run(pack, 1, rule, fates);
  return fates[0];
}
