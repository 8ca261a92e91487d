#pragma once

#include <cstdint>
#include <numeric>
#include <span>

// The bits set in a word, counted in place: on the baseline x86-64 std::popcount is a call into
// the compiler's library, which costs more than the count.
constexpr int BitCount(std::uint64_t word) {
  word -= (word >> 1) & 0x5555555555555555u;
  word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
  word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<int>((word * 0x0101010101010101u) >> 56);
}

inline int BitCount(std::span<const std::uint64_t> words) {
  return std::accumulate(words.begin(), words.end(), 0,
                         [](int sum, std::uint64_t word) { return sum + BitCount(word); });
}
