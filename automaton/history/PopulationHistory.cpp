/*
 * Stores samples in a fixed ring: Oldest is the slot of index 0, and Count is how many are valid.
 */
#include "automaton/history/PopulationHistory.h"

#include <algorithm>
#include <cstddef>

void TPopulationHistory::Record(const TPopulation& population) {
  if (Count < Capacity) {
    Samples[static_cast<std::size_t>((Oldest + Count) % Capacity)] = population;
    ++Count;
    return;
  }
  // When the ring is full, the new sample takes the oldest one's slot and becomes the newest.
  Samples[static_cast<std::size_t>(Oldest)] = population;
  Oldest = (Oldest + 1) % Capacity;
}

const TPopulation& TPopulationHistory::At(int index) const {
  return Samples[static_cast<std::size_t>((Oldest + index) % Capacity)];
}

int TPopulationHistory::MostLiving() const {
  int most = 0;
  for (int i = 0; i < Count; ++i) {
    most = std::max(most, At(i).Living);
  }
  return most;
}
