#pragma once

#include <array>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "view/GridTriangles.h"

// The small drawing of an object in a list: its cells as the board shows them, scaled down.
inline constexpr int ObjectDrawingWidth = 84;
inline constexpr int ObjectDrawingHeight = 40;
// At most half the board's own size, so that a small object does not look like a piece of it.
inline constexpr double ObjectDrawingMaxHalfWidth = HalfWidth / 2.0;

struct TDrawnTriangle {
  std::array<TPointF, 3> Corners;  // in pixels of the drawing
  bool Living = false;
};

// Every triangle of the cells' bounding box, living for the cells and empty for the rest, as
// large as fits the drawing up to ObjectDrawingMaxHalfWidth and centred in it. Triangles keep
// the board's proportions, a row RowPitch / HalfWidth half widths high. None for no cells.
std::vector<TDrawnTriangle> ObjectDrawing(const TGridPattern& cells,
                                          double width = ObjectDrawingWidth,
                                          double height = ObjectDrawingHeight);
