#pragma once

#include <array>

#include "automaton/board/Population.h"

// The population of the last generations, oldest first, in a fixed ring: recording a
// generation never allocates, and the oldest one drops out when the ring is full.
class TPopulationHistory {
 public:
  static constexpr int Capacity = 360;

  void Record(const TPopulation& population);
  // Empties the ring, so that it can be filled again from the undo history.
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
