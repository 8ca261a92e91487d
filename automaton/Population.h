#pragma once

#include "automaton/Board.h"

struct TPopulation {
  int Living = 0;   // alive and newborn triangles
  int Newborn = 0;  // of which born in the last generation
};

// Counts the interior of both current planes.
TPopulation CountPopulation(const TBoard& board);
