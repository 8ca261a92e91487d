#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "automaton/survey/BoardPack.h"
#include "automaton/survey/RunFate.h"

// Runs a pack of boards under one rule until the fate of each is known. Every state and its hash
// is kept, and a repeat found by its hash is confirmed by comparing the patterns themselves: the
// fates are exact. The storage for a whole run is allocated once, by the constructor.
//
// Repeats are looked for at every generation at first and then at intervals of an eighth of
// the generations run, each time over every earlier hash of all lanes at once: a board found
// repeating late is traced back to its first repeat, so that the fates are those of a search at
// every generation, for a small part of its cost.
class TPackFateSearch {
 public:
  explicit TPackFateSearch(int generations);

  // The fates of lanes 0 … lanes - 1 of `start` into `fates`; the other lanes are stepped but
  // not looked at. Returns false, with `fates` incomplete, when a stop was requested first.
  bool Run(const TPackState& start, int lanes, const TRuleBounds& rule,
           std::array<TRunFate, PackLanes>& fates, const std::stop_token& stop = {});

 private:
  // The fates of the open lanes that repeat by state n, given that none repeated by state
  // `clear`; returns how many were found.
  int SettleRepeats(int n, int clear, std::array<bool, PackLanes>& open,
                    std::array<TRunFate, PackLanes>& fates);
  // The earlier state m < n of one lane with the same pattern as state n, the latest one; -1
  // when there is none.
  int LatestRepeat(int lane, int n, int from) const;
  // States a and b of one lane have the same pattern.
  bool SameState(int lane, int a, int b) const;

  int Generations;
  std::vector<TPackState> History;  // state n at History[n]
  std::vector<TPackRow> Hashes;     // their hashes, by state and lane
};
