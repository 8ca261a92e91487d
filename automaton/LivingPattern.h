#pragma once

#include <cstdint>

#include "automaton/Board.h"

// The current planes of a board, rings and newborn marks included: everything that the next
// generation reads, and what undo gives back.
struct TCurrentPlanes {
  TPlane Down{};
  TPlane Up{};
};

TCurrentPlanes CurrentPlanes(const TBoard& board);

// A hash of the living pattern: the triangles that are alive or newborn. Equal patterns give
// equal hashes, so that it can find the candidates for a repeat; SameLivingPattern decides.
std::uint64_t LivingPatternHash(const TCurrentPlanes& planes);

bool SameLivingPattern(const TCurrentPlanes& a, const TCurrentPlanes& b);

bool AnyLiving(const TCurrentPlanes& planes);
