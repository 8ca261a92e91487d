/*
 * Copies a board's current planes and compares two copies by which cells are alive or newborn, at
 * every index, rings included.
 */
#include "automaton/board/LivingPattern.h"

#include <cstddef>

TCurrentPlanes CurrentPlanes(const TBoard& board) {
  return {board.CurDown, board.CurUp};
}

bool SameLivingPattern(const TCurrentPlanes& a, const TCurrentPlanes& b) {
  for (std::size_t i = 0; i < a.Down.size(); ++i) {
    if (IsLiving(a.Down[i]) != IsLiving(b.Down[i]) || IsLiving(a.Up[i]) != IsLiving(b.Up[i])) {
      return false;
    }
  }
  return true;
}
