/*
 * Settles up to PackLanes boards at once in packed form, each lane independently. Run steps the
 * shared packed state one generation at a time and, for each lane still open, calls Settle, which
 * declares the lane dead when nothing lives or periodic when its state matches an earlier
 * generation. Each lane has its own open-addressing table in Seen, mapping state hashes to
 * generation indices that look up History and Hashes.
 */
#include "automaton/PackFates.h"

#include <algorithm>
#include <bit>

namespace {

// Marks an empty slot in Seen; stored generation indices are never negative.
constexpr std::int32_t NoState = -1;

}  // namespace

// For example, 1000 generations give bit_width(2001) = 11, so 2048 slots per lane for at most 1001
// states.
TPackFateSearch::TPackFateSearch(int generations)
    : Generations(std::max(generations, 0)),
      // At most half full: the tables hold up to G + 1 states.
      TableBits(std::bit_width(2 * static_cast<unsigned>(Generations) + 1)),
      History(static_cast<std::size_t>(Generations) + 1),
      Hashes(static_cast<std::size_t>(Generations) + 1),
      Seen(static_cast<std::size_t>(PackLanes) << TableBits, NoState) {}

bool TPackFateSearch::Run(const TPackState& start, int lanes, const TRuleBounds& rule,
                          std::array<TBoardFate, PackLanes>& fates, const std::stop_token& stop) {
  const TPackRule packed = PackRule(rule);
  // Slots left from an earlier Run point into a different history, so every table is cleared
  // first.
  std::fill(Seen.begin(), Seen.end(), NoState);
  std::array<bool, PackLanes> open{};
  int stillOpen = 0;
  History[0] = start;
  TPackDigest digest = DigestPack(start);
  for (int lane = 0; lane < lanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    fates[at] = {};
    open[at] = !Settle(lane, 0, digest, fates[at]);
    stillOpen += open[at] ? 1 : 0;
  }
  int n = 0;
  for (; n < Generations && stillOpen > 0; ++n) {
    if (stop.stop_requested()) {
      return false;
    }
    const auto here = static_cast<std::size_t>(n);
    StepPackAndDigest(History[here], History[here + 1], packed, digest);
    for (int lane = 0; lane < lanes; ++lane) {
      const auto at = static_cast<std::size_t>(lane);
      if (open[at] && Settle(lane, n + 1, digest, fates[at])) {
        open[at] = false;
        --stillOpen;
      }
    }
  }
  for (int lane = 0; lane < lanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    if (open[at]) {
      // Lanes still open here ran all Generations steps, since an early exit happens only once
      // every lane has settled.
      fates[at] = {fkUnknown, 0, n, LaneLiving(History[static_cast<std::size_t>(n)], lane)};
    }
  }
  return true;
}

bool TPackFateSearch::Settle(int lane, int n, const TPackDigest& digest, TBoardFate& fate) {
  const auto at = static_cast<std::size_t>(lane);
  const auto state = static_cast<std::size_t>(n);
  if (digest.Living[at] == 0) {
    fate = {fkDiesOut, 0, n, 0};
    return true;
  }
  const std::uint32_t hash = digest.Hash[at];
  // The hash is kept so later probes can reject most slots before the full SameLane comparison.
  Hashes[state][at] = hash;
  // Fibonacci hashing spreads hashes that differ only in their high bits over the table.
  const std::uint32_t mask = (std::uint32_t{1} << TableBits) - 1;
  std::uint32_t slot = (hash * 2654435769u) >> (32 - TableBits);
  std::int32_t* table = &Seen[at << TableBits];
  for (; table[slot] != NoState; slot = (slot + 1) & mask) {
    const auto earlier = static_cast<std::size_t>(table[slot]);
    if (Hashes[earlier][at] == hash && SameLane(History[earlier], History[state], lane)) {
      // For example, generation 7 matching generation 5 gives period 2 and a cycle that starts at
      // 5.
      const int period = n - table[slot];
      fate = {period == 1 ? fkStill : fkPeriodic, period, table[slot],
              LaneLiving(History[state], lane)};
      return true;
    }
  }
  // Linear probing always ends at an empty slot, because a table is never more than half full.
  table[slot] = n;
  return false;
}
