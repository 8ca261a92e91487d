#pragma once

#include <cstdint>
#include <set>

#include "automaton/census/SoupSettle.h"

// The yardstick for the census's speed: the same settling logic on a plane kept as a set of
// living cells and stepped one cell at a time, every neighbour looked up in the set.
class TCellByCellPlane final : public TSoupPlane {
 public:
  void Reset(const TGridPattern& cells) override { Living = {cells.begin(), cells.end()}; }
  void Step(const TCountRule& rule) override;
  int Population() const override { return static_cast<int>(Living.size()); }
  TGridBox Box() const override;
  TGridPattern Cells() const override { return {Living.begin(), Living.end()}; }
  std::uint64_t PlacedHash() const override;

 private:
  std::set<TGridCell> Living;
};
