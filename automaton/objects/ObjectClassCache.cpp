#include "automaton/objects/ObjectClassCache.h"

#include "automaton/board/SplitMix.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/PseudoObjects.h"

std::size_t TObjectClassCache::THash::operator()(const TGridPattern& cells) const {
  std::uint64_t hash = cells.size();
  for (const TGridCell& cell : cells) {
    const auto packed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.X)) << 32 |
                        static_cast<std::uint32_t>(cell.Y);
    hash = SplitMixFinalise(hash + GoldenGamma + packed);
  }
  return static_cast<std::size_t>(hash);
}

TObjectClassCache::TObjectClassCache(const TRuleBounds& rule, const TObjectLimits& limits)
    : Rule(rule), Limits(limits) {}

template <class TClassify>
TObjectClass TObjectClassCache::Lookup(const TGridPattern& cells, const TClassify& classify) {
  if (cells.size() > LargestKept) {
    return classify(cells);
  }
  TGridPattern key = cells;
  Normalise(key);
  if (const auto known = Known.find(key); known != Known.end()) {
    return known->second;
  }
  // An answer and its place in the map weigh about as much as sixteen cells.
  const std::size_t weight = key.size() + 16;
  if (KnownCells + weight > MaxCells) {
    Known.clear();
    KnownCells = 0;
  }
  KnownCells += weight;
  TObjectClass found = classify(key);
  Known.emplace(std::move(key), found);
  return found;
}

TObjectClass TObjectClassCache::Classify(const TGridPattern& cells) {
  return Lookup(cells,
                [&](const TGridPattern& pattern) { return ClassifyObject(pattern, Rule, Limits); });
}

// The class of a pattern moved is the class of the pattern, so the cycle where it stands
// answers for the key too.
TObjectClass TObjectClassCache::ClassifyCycle(const std::vector<TFreePlane>& cycle) {
  return Lookup(cycle.front().Cells(),
                [&](const TGridPattern&) { return ::ClassifyCycle(cycle, Rule, Limits); });
}

// Most objects do not split, so a split is kept as the parts found, or none.
std::vector<TGridPattern> TObjectClassCache::Split(const TGridPattern& cells,
                                                   const TObjectClass& c) {
  if (cells.size() > LargestKept) {
    return SplitPseudoObject(cells, CountRule(Rule), c);
  }
  TGridPattern key = cells;
  const TGridCell moved = Normalise(key);
  auto known = Splits.find(key);
  if (known == Splits.end()) {
    const std::size_t weight = key.size() + 16;
    if (SplitCells + weight > MaxCells) {
      Splits.clear();
      SplitCells = 0;
    }
    SplitCells += weight;
    std::vector<TGridPattern> parts = SplitPseudoObject(key, CountRule(Rule), c);
    if (parts.size() < 2) {
      parts.clear();
    }
    known = Splits.emplace(std::move(key), std::move(parts)).first;
  }
  if (known->second.empty()) {
    return {cells};
  }
  std::vector<TGridPattern> parts = known->second;
  for (TGridPattern& part : parts) {
    MoveCells(part, {-moved.X, -moved.Y});
  }
  return parts;
}
