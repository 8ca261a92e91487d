#pragma once

#include "automaton/grid/GridCell.h"
#include "view/GridTriangles.h"
#include "view/ScreenGeometry.h"

// Where the unbounded grid lies in a view: the grid's origin (the top-left corner of the box of
// cell (0, 0)) at Origin pixels from the view's top-left corner, and every length Scale times
// the board's, so that at Scale 1 the triangles are as wide and as high as the board's.
struct TPlaneGeometry {
  double Scale = 1;
  TPointF Origin;
  friend bool operator==(const TPlaneGeometry&, const TPlaneGeometry&) = default;
};

// The scales a view offers: from a triangle far smaller than a pixel to one of 160 px.
inline constexpr double MinPlaneScale = 1.0 / 256;
inline constexpr double MaxPlaneScale = 8;

// A triangle's half width and height in pixels of the view.
inline double PlaneHalfWidth(const TPlaneGeometry& geometry) {
  return geometry.Scale * HalfWidth;
}
inline double PlaneRowHeight(const TPlaneGeometry& geometry) {
  return geometry.Scale * RowPitch;
}

// A point of the grid, in half widths across and rows down from the origin, and back.
TPointF PixelOfGrid(const TPlaneGeometry& geometry, TPointF grid);
TPointF GridOfPixel(const TPlaneGeometry& geometry, TPointF pixel);

// The scale times `factor`, kept within MinPlaneScale … MaxPlaneScale, with the grid's point
// under `pixel` staying under it.
void ZoomAbout(TPlaneGeometry& geometry, double factor, TPointF pixel);
// The grid moved by (dx, dy) pixels with the view.
void Pan(TPlaneGeometry& geometry, double dx, double dy);

// The pixels FitBox leaves free round a box.
inline constexpr int FitMargin = 8;

// The largest scale of a power of two at which the box's triangles fit a view of width × height
// pixels with FitMargin pixels free on every side, the box centred in it. An empty box is shown
// at scale 1 about the origin.
TPlaneGeometry FitBox(const TGridBox& box, int width, int height);

// The triangle whose inside holds the centre of the view's pixel (x, y): every pixel lies in
// exactly one, at every scale. At scale 1, with the origin where the board has it in the main
// window (BoardGridOrigin), it is the triangle the board's own hit test finds.
TGridCell CellAtPixel(const TPlaneGeometry& geometry, int x, int y);

// Whether a pattern's box, seen through the geometry, lies inside a view of width × height
// pixels less `margin` pixels on every side.
bool BoxInView(const TPlaneGeometry& geometry, const TGridBox& box, int width, int height,
               int margin);
