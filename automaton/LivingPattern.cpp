#include "automaton/LivingPattern.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "automaton/SplitMix.h"

namespace {

constexpr std::size_t BothPlanes = std::size_t{2} * PlaneCells;
constexpr std::size_t WordBytes = sizeof(std::uint64_t);
static_assert(BothPlanes % WordBytes == 0);

// 1 for a living triangle, 0 for any other byte, over both planes in turn.
void MarkLiving(const TPlane& plane, std::uint8_t* marks) {
  for (std::size_t i = 0; i < plane.size(); ++i) {
    marks[i] = IsLiving(plane[i]) ? 1 : 0;
  }
}

}  // namespace

TCurrentPlanes CurrentPlanes(const TBoard& board) {
  return {board.CurDown, board.CurUp};
}

std::uint64_t LivingPatternHash(const TCurrentPlanes& planes) {
  // Marking first keeps the marking loop free of dependencies, so that it vectorises; the
  // marks are then mixed in eight at a time.
  std::array<std::uint8_t, BothPlanes> marks{};
  MarkLiving(planes.Down, marks.data());
  MarkLiving(planes.Up, marks.data() + PlaneCells);
  std::uint64_t h = 0;
  for (std::size_t at = 0; at < BothPlanes; at += WordBytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, marks.data() + at, WordBytes);
    h = (h ^ word) * GoldenGamma;
    h ^= h >> 32;
  }
  return SplitMixFinalise(h);
}

bool SameLivingPattern(const TCurrentPlanes& a, const TCurrentPlanes& b) {
  for (std::size_t i = 0; i < a.Down.size(); ++i) {
    if (IsLiving(a.Down[i]) != IsLiving(b.Down[i]) || IsLiving(a.Up[i]) != IsLiving(b.Up[i])) {
      return false;
    }
  }
  return true;
}

bool AnyLiving(const TCurrentPlanes& planes) {
  for (std::size_t i = 0; i < planes.Down.size(); ++i) {
    if (IsLiving(planes.Down[i]) || IsLiving(planes.Up[i])) {
      return true;
    }
  }
  return false;
}
