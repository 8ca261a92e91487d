#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "automaton/BoardFate.h"
#include "automaton/BoardPack.h"

// Runs a pack of boards under one rule until the fate of each is known. Every state is kept,
// so a repeat found by its hash is confirmed by comparing the patterns themselves: the fates
// are exact. The storage for a whole run is allocated once, by the constructor.
class TPackFateSearch {
 public:
  explicit TPackFateSearch(int generations);

  // The fates of lanes 0 … lanes - 1 of `start` into `fates`; the other lanes are stepped but
  // not looked at. Returns false, with `fates` incomplete, when a stop was requested first.
  bool Run(const TPackState& start, int lanes, const TRuleBounds& rule,
           std::array<TBoardFate, PackLanes>& fates, const std::stop_token& stop = {});

 private:
  // Looks at state n of one lane; true when its fate is known.
  bool Settle(int lane, int n, const TPackDigest& digest, TBoardFate& fate);

  int Generations;
  int TableBits;
  std::vector<TPackState> History;  // state n at History[n]
  std::vector<TPackRow> Hashes;     // their hashes, by state and lane
  std::vector<std::int32_t> Seen;   // per lane, an open-addressed table of states by hash
};
