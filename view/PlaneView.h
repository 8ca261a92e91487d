#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "automaton/objects/FreePlane.h"
#include "automaton/objects/Identify.h"
#include "platform/Canvas.h"
#include "view/PlaneGeometry.h"

// The board's colours as the plane's pixels take them, 0xAARRGGBB, opaque.
inline constexpr std::uint32_t PlaneEmpty = 0xFFFFFFFF;
inline constexpr std::uint32_t PlaneAlive = 0xFFFF0000;
inline constexpr std::uint32_t PlaneNewborn = 0xFF0000FF;

// A view's pixels, row by row, kept from one frame to the next so that drawing allocates only
// when the view grows.
struct TPlaneImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  TGridPattern Cells;  // the living cells, when they are drawn one by one
  std::vector<float> Counts;
};

// How a triangle is drawn at a scale: filled where it is large enough to show its shape; where
// it is smaller, its living cells are counted into the pixels they fall in, a pixel taking the
// colour of a cell when it can hold no more than one (a dot) and otherwise shaded from empty to
// alive by the share of its triangles alive (a density).
enum TPlaneDrawing { pdTriangles, pdCells };
TPlaneDrawing PlaneDrawingAt(double scale);

// The plane `now`, alive cells that were not alive in `before` drawn as newborn, in a view of
// width × height pixels.
void RenderPlane(const TFreePlane& now, const TFreePlane& before, const TPlaneGeometry& geometry,
                 int width, int height, TPlaneImage& image);

// RenderPlane, put on the canvas with its top-left corner at the canvas's.
void DrawPlane(const TFreePlane& now, const TFreePlane& before, const TPlaneGeometry& geometry,
               int width, int height, TPlaneImage& image, TCanvas& canvas);

// A map of a cycle's cells, each triangle coloured by its own period: grey for the cells alive
// throughout, red for those that take the whole period, and for the periods between, colours
// from orange to blue; the cells fitted into a view of width × height pixels.
std::uint32_t CellPeriodColour(int period, int fullPeriod);
void RenderCellPeriods(std::span<const TCellPeriod> cells, int fullPeriod, int width, int height,
                       TPlaneImage& image);
