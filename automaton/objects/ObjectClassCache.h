#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"

// ClassifyObject under one rule and limits, remembering its answers: the same small objects
// come back in nearly every soup of a census, so most of them are classified once. Patterns
// are looked up by their cells moved as Normalise moves them, which changes no part of the
// class. When its answers weigh MaxCells cells in all it forgets them all, so that memory stays
// bounded: a few megabytes.
class TObjectClassCache {
 public:
  static constexpr std::size_t MaxCells = 1 << 18;
  static constexpr std::size_t LargestKept = 256;  // cells; larger patterns are classified anew

  TObjectClassCache(const TRuleBounds& rule, const TObjectLimits& limits);

  TObjectClass Classify(const TGridPattern& cells);
  // SplitPseudoObject for `cells`, of the class `c`, remembered in the same way.
  std::vector<TGridPattern> Split(const TGridPattern& cells, const TObjectClass& c);
  // The same for the cells of cycle.front(), taken from their cycle as ClassifyCycle takes it
  // when they are not known.
  TObjectClass ClassifyCycle(const std::vector<TFreePlane>& cycle);
  std::size_t Size() const { return Known.size(); }

 private:
  // The answer for `cells`, found by `classify` when it is not known.
  template <class TClassify>
  TObjectClass Lookup(const TGridPattern& cells, const TClassify& classify);

  struct THash {
    std::size_t operator()(const TGridPattern& cells) const;
  };

  TRuleBounds Rule;
  TObjectLimits Limits;
  std::unordered_map<TGridPattern, TObjectClass, THash> Known;
  // The parts of each pattern split, normalised with it; nothing for one that does not split.
  std::unordered_map<TGridPattern, std::vector<TGridPattern>, THash> Splits;
  std::size_t KnownCells = 0;
  std::size_t SplitCells = 0;
};
