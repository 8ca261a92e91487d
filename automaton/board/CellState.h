#pragma once

#include <cstdint>

// One byte per triangle. The values are fixed because they double as the weights of the
// neighbour sums: six cells sum to ten times their live count plus their empty count.
enum TCellState : std::uint8_t {
  csBorder = 0,
  csEmpty = 1,
  csAlive = 10,
  csNewborn = 100,
};

constexpr bool IsLiving(TCellState state) {
  return state == csAlive || state == csNewborn;
}
