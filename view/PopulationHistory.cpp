/*
 * Keeps recent populations in a ring where slot (Oldest + i) % Capacity holds the i-th oldest.
 * Record appends until the ring is full and then overwrites. DropNewest only shrinks Count, so the
 * next Record reuses that slot. At and MostLiving read through the same offset.
 */
#include "view/PopulationHistory.h"

#include <algorithm>

void TPopulationHistory::Record(const TPopulation& population) {
  if (Count < Capacity) {
    Samples[static_cast<std::size_t>((Oldest + Count) % Capacity)] = population;
    ++Count;
    return;
  }
  // When full, the new sample overwrites the oldest slot, and advancing Oldest makes that slot the
  // newest: with Oldest 359 it wraps to 0.
  Samples[static_cast<std::size_t>(Oldest)] = population;
  Oldest = (Oldest + 1) % Capacity;
}

void TPopulationHistory::DropNewest() {
  if (Count > 0) {
    --Count;
  }
}

const TPopulation& TPopulationHistory::At(int index) const {
  return Samples[static_cast<std::size_t>((Oldest + index) % Capacity)];
}

int TPopulationHistory::MostLiving() const {
  // Starting at 0 makes an empty history report 0.
  int most = 0;
  for (int i = 0; i < Count; ++i) {
    most = std::max(most, At(i).Living);
  }
  return most;
}

TPlotScale ScaleFor(int value) {
  constexpr int MaxSteps = 4;
  for (int power = 1; power <= 100'000'000; power *= 10) {
    for (int factor : {1, 2, 5}) {
      const int step = factor * power;
      const int steps = std::max(1, (value + step - 1) / step);
      if (steps <= MaxSteps) {
        return {steps * step, step};
      }
    }
  }
  return {value, value};
}
