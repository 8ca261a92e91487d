#pragma once

#include "automaton/board/Board.h"

// The current planes of a board, rings and newborn marks included: everything that the next
// generation reads, and what undo gives back.
struct TCurrentPlanes {
  TPlane Down{};
  TPlane Up{};
};

TCurrentPlanes CurrentPlanes(const TBoard& board);

// Whether the two hold the same living pattern: the triangles that are alive or newborn.
bool SameLivingPattern(const TCurrentPlanes& a, const TCurrentPlanes& b);
