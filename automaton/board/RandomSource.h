#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random source. The engine is fixed by the standard, so a given
// seed yields the same draws on every platform.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;

  virtual void Seed(std::uint32_t seed);
  virtual void SeedFromClock();

  // Uniform in 0 … n − 1; an empty or negative range gives 0.
  virtual int Draw(int n);

 private:
  std::mt19937 Engine;
};
