#pragma once

#include "automaton/board/Board.h"

struct TPopulation {
  int Living = 0;   // alive and newborn triangles
  int Newborn = 0;  // of which born in the last generation

  friend bool operator==(const TPopulation&, const TPopulation&) = default;
};

// Counts the interior of both current planes.
TPopulation CountPopulation(const TBoard& board);
