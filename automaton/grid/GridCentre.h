#pragma once

#include "automaton/grid/GridCell.h"

// Where a pattern stands at the centre of the board's RLE grid (56 × 28): its bounding box's
// top-left where a reader centres a pattern of that size, then one step aside (left while there
// is room, else up) when that move would turn its triangles over, so that every triangle keeps
// its orientation. For a pattern that fits the grid; nothing moves an empty one.
TGridCell CentredTopLeft(const TGridPattern& cells);

// The pattern moved there, sorted.
TGridPattern CentredOnGrid(const TGridPattern& cells);
