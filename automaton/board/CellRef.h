#pragma once

#include "automaton/board/IndexGeometry.h"

// One triangle of the board: its layer and its index.
struct TCellRef {
  TLayer Layer;
  int Col;
  int Row;
  friend bool operator==(const TCellRef&, const TCellRef&) = default;
};
