#pragma once

#include <cstdint>

// The odd constant that SplitMix64 steps its state by: 2^64 divided by the golden ratio.
inline constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15u;

// The finaliser of SplitMix64: every input bit reaches every output bit, so that neighbouring
// inputs give unrelated outputs.
constexpr std::uint64_t SplitMixFinalise(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}
