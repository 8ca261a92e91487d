#include "automaton/survey/PackFateSearch.h"

#include <algorithm>

#include "automaton/kernels/VectorKernels.h"

namespace {

// Repeats are looked for at intervals of the generations run divided by this, and at every
// generation while that is less than one: the scans of all earlier hashes then cost about 2 ×
// this many hash comparisons per generation, and a fate is found at most 1 / this later than
// it happens.
constexpr int LookAhead = 8;

int NextLook(int n) {
  return n + std::max(1, n / LookAhead);
}

}  // namespace

TPackFateSearch::TPackFateSearch(int generations)
    : Generations(std::max(generations, 0)),
      History(static_cast<std::size_t>(Generations) + 1),
      Hashes(static_cast<std::size_t>(Generations) + 1) {}

bool TPackFateSearch::Run(const TPackState& start, int lanes, const TRuleBounds& rule,
                          std::array<TRunFate, PackLanes>& fates, const std::stop_token& stop) {
  const TCountRule packed = CountRule(rule);
  std::array<bool, PackLanes> open{};
  int stillOpen = 0;
  History[0] = start;
  TPackDigest digest = DigestPack(start);
  Hashes[0] = digest.Hash;
  for (int lane = 0; lane < lanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    fates[at] = {};
    open[at] = digest.Hash[at] != 0 || LaneLiving(start, lane) > 0;
    if (!open[at]) {
      fates[at] = {fkDiesOut, 0, 0, 0};
    }
    stillOpen += open[at] ? 1 : 0;
  }
  int clear = 0;  // no open lane repeats by this state
  int look = NextLook(0);
  int n = 0;
  for (; n < Generations && stillOpen > 0; ++n) {
    if (stop.stop_requested()) {
      return false;
    }
    const auto here = static_cast<std::size_t>(n);
    StepPackAndDigest(History[here], History[here + 1], packed, digest);
    Hashes[here + 1] = digest.Hash;
    std::uint32_t died = 0;
    for (std::size_t lane = 0; lane < PackLanes; ++lane) {
      died |= (open[lane] ? 1u : 0u) & (digest.Hash[lane] == 0 ? 1u : 0u);
    }
    if (died != 0) {
      for (std::size_t lane = 0; lane < PackLanes; ++lane) {
        if (open[lane] && digest.Hash[lane] == 0 &&
            LaneLiving(History[here + 1], static_cast<int>(lane)) == 0) {
          fates[lane] = {fkDiesOut, 0, n + 1, 0};
          open[lane] = false;
          --stillOpen;
        }
      }
    }
    if (n + 1 == look && stillOpen > 0) {
      stillOpen -= SettleRepeats(n + 1, clear, open, fates);
      clear = n + 1;
      look = NextLook(n + 1);
    }
  }
  if (stillOpen > 0 && clear < n) {
    SettleRepeats(n, clear, open, fates);
  }
  for (int lane = 0; lane < lanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    if (open[at]) {
      fates[at] = {fkUnknown, 0, n, LaneLiving(History[static_cast<std::size_t>(n)], lane)};
    }
  }
  return true;
}

int TPackFateSearch::SettleRepeats(int n, int clear, std::array<bool, PackLanes>& open,
                                   std::array<TRunFate, PackLanes>& fates) {
  // The latest earlier state of every lane with the hash of state n, all lanes at once.
  std::array<std::uint32_t, PackLanes> latest{};
  ActiveKernels().FindLatest(Hashes[0].data(), n, Hashes[static_cast<std::size_t>(n)].data(),
                             latest.data());
  int settled = 0;
  for (int lane = 0; lane < PackLanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    if (!open[at] || latest[at] == 0) {
      continue;
    }
    const int earlier = LatestRepeat(lane, n, static_cast<int>(latest[at]) - 1);
    if (earlier < 0) {
      continue;
    }
    // State n is in the cycle, so the latest state like it is one period back, and the first
    // repeat came after the last look found none.
    const int period = n - earlier;
    int first = std::max(0, clear - period + 1);
    while (first + period < n && !SameState(lane, first, first + period)) {
      ++first;
    }
    fates[at] = {period == 1 ? fkStill : fkPeriodic, period, first,
                 LaneLiving(History[static_cast<std::size_t>(first)], lane)};
    open[at] = false;
    ++settled;
  }
  return settled;
}

int TPackFateSearch::LatestRepeat(int lane, int n, int from) const {
  for (int m = from; m >= 0; --m) {
    if (SameState(lane, m, n)) {
      return m;
    }
  }
  return -1;
}

bool TPackFateSearch::SameState(int lane, int a, int b) const {
  const auto at = static_cast<std::size_t>(lane);
  const auto first = static_cast<std::size_t>(a);
  const auto second = static_cast<std::size_t>(b);
  return Hashes[first][at] == Hashes[second][at] && SameLane(History[first], History[second], lane);
}
