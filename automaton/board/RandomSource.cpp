#include "automaton/board/RandomSource.h"

#include <chrono>
#include <limits>

void TRandomSource::Seed(std::uint32_t seed) {
  Engine.seed(seed);
}

void TRandomSource::SeedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto wide = static_cast<std::uint64_t>(ticks);
  Seed(static_cast<std::uint32_t>(wide ^ (wide >> 32)));
}

int TRandomSource::Draw(int n) {
  if (n <= 0) {
    return 0;
  }
  // Rejecting the top, incomplete stretch of the engine's output keeps every value equally
  // likely, without the implementation-defined algorithm of std::uniform_int_distribution.
  const auto range = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() / range * range;
  std::uint32_t value = 0;
  do {
    value = static_cast<std::uint32_t>(Engine());
  } while (value >= limit);
  return static_cast<int>(value % range);
}
