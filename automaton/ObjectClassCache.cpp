/*
 * Memoises ClassifyObject for one rule and set of limits, keyed by the normalised cells so
 * translated copies of a pattern share one answer. Patterns of more than LargestKept cells are
 * classified each time and never stored. The store is bounded by a rough weight in cells and is
 * emptied whole once the next entry would pass MaxCells.
 */
#include "automaton/ObjectClassCache.h"

#include "automaton/SplitMix.h"
#include "automaton/TriangleSymmetry.h"

// Seeds with the cell count, then mixes each cell's X and Y, packed into one 64-bit word, through
// SplitMixFinalise in turn, so the order of the cells changes the hash.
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

TObjectClass TObjectClassCache::Classify(const TGridPattern& cells) {
  if (cells.size() > LargestKept) {
    return ClassifyObject(cells, Rule, Limits);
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
  TObjectClass found = ClassifyObject(key, Rule, Limits);
  Known.emplace(std::move(key), found);
  return found;
}
