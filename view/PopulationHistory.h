#pragma once

#include <array>

#include "automaton/Population.h"

// The population of the last generations, oldest first, in a fixed ring: recording a
// generation never allocates, and the oldest one drops out when the ring is full.
class TPopulationHistory {
 public:
  static constexpr int Capacity = 360;

  void Record(const TPopulation& population);
  // Takes back the newest generation, as undoing it does; nothing when the ring is empty.
  void DropNewest();
  void Clear() { Count = 0; }

  int Size() const { return Count; }
  // 0 is the oldest generation kept, Size() - 1 the newest.
  const TPopulation& At(int index) const;
  int MostLiving() const;

 private:
  std::array<TPopulation, Capacity> Samples{};
  int Oldest = 0;
  int Count = 0;
};

// The vertical scale of a plot that must reach `value`: the lowest top made of at most four
// gridline steps of 1, 2 or 5 times a power of ten (1, 2, 5, 10, 20, 50 …), so that every
// gridline falls on a round number.
struct TPlotScale {
  int Top;
  int Step;
  friend bool operator==(const TPlotScale&, const TPlotScale&) = default;
};
TPlotScale ScaleFor(int value);
