#pragma once

#include <span>

#include "automaton/grid/GridCell.h"

// A part in its cycle as it moves: the box of its cells over one period from now on, and its
// displacement per period (none for a still life or an oscillator).
struct TMovingBox {
  TGridBox Box;
  int Dx = 0;
  int Dy = 0;
  int Period = 1;
};

// For how many more generations two of the parts may still come within two neighbour steps of
// each other, moving as they do: 0 when no two that move apart or towards each other can meet
// any more. Parts that keep their places relative to each other are left out, since their
// cycles repeat together. The boxes are widened by a period's motion, so that this never
// falls short.
int GenerationsUntilApart(std::span<const TMovingBox> parts);
