#pragma once

#include <array>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "platform/Canvas.h"
#include "view/ScreenGeometry.h"

// Grid cells as the triangles they are on the screen, for drawing objects and outlining them.

struct TPointF {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

// The corners of a cell's triangle, for triangles `halfWidth` apart in a row and rows
// `rowHeight` apart, with the grid's origin (0, 0) at the top-left corner of the box of cell
// (0, 0): apex first, then the base from left to right.
std::array<TPointF, 3> TriangleCorners(TGridCell cell, double halfWidth, double rowHeight);

// Where the grid's origin lies in the main window's client area: the interior starts a ring's
// two half widths in and one row down, in the bands the glyphs' ink fills (HitTest.cpp).
inline constexpr TPixelPoint BoardGridOrigin{2 * HalfWidth, DownGlyphTop + 3 + RowPitch};

struct TPixelSegment {
  TPixelPoint From;
  TPixelPoint To;
  friend bool operator==(const TPixelSegment&, const TPixelSegment&) = default;
};

// The edges that part the cells from the rest of the grid, in pixels of the client area: the
// outline of the board's triangles of those cells, also of the parts that touch only at a
// corner. Each edge once, in the order of the cells.
std::vector<TPixelSegment> OutlineSegments(const TGridPattern& cells);

// Draws that outline over what is on the canvas, in black lines wide enough to show between
// the glyphs of every colour.
void DrawOutline(const TGridPattern& cells, TCanvas& canvas);
