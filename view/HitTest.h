#pragma once

#include <optional>

#include "automaton/board/CellRef.h"

// The interior triangle under a pixel of the client area, or nothing on the ring and off the
// board. The triangles are those of the tiling the glyphs draw: 20 px wide, rows 17 px apart,
// each row a band in which ▲ and ▼ alternate, so every pixel of the board lies in exactly one
// triangle, also between the glyphs' strokes.
std::optional<TCellRef> InteriorCellAt(int x, int y);
