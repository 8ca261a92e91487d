#include "view/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

TPointF PixelOfGrid(const TPlaneGeometry& geometry, TPointF grid) {
  return {geometry.Origin.X + PlaneHalfWidth(geometry) * grid.X,
          geometry.Origin.Y + PlaneRowHeight(geometry) * grid.Y};
}

TPointF GridOfPixel(const TPlaneGeometry& geometry, TPointF pixel) {
  return {(pixel.X - geometry.Origin.X) / PlaneHalfWidth(geometry),
          (pixel.Y - geometry.Origin.Y) / PlaneRowHeight(geometry)};
}

void ZoomAbout(TPlaneGeometry& geometry, double factor, TPointF pixel) {
  const TPointF grid = GridOfPixel(geometry, pixel);
  geometry.Scale = std::clamp(geometry.Scale * factor, MinPlaneScale, MaxPlaneScale);
  const TPointF moved = PixelOfGrid(geometry, grid);
  Pan(geometry, pixel.X - moved.X, pixel.Y - moved.Y);
}

void Pan(TPlaneGeometry& geometry, double dx, double dy) {
  geometry.Origin.X += dx;
  geometry.Origin.Y += dy;
}

TPlaneGeometry FitBox(const TGridBox& box, int width, int height) {
  TPlaneGeometry geometry;
  if (box.Empty()) {
    geometry.Origin = {width / 2.0, height / 2.0};
    return geometry;
  }
  // A box of w cells across spans w + 1 half widths: its last triangle reaches one further.
  const double across = box.Width() + 1;
  const double down = box.Height();
  const double room = width - 2 * FitMargin;
  const double roomDown = height - 2 * FitMargin;
  double scale = MaxPlaneScale;
  while (scale > MinPlaneScale &&
         (scale * HalfWidth * across > room || scale * RowPitch * down > roomDown)) {
    scale /= 2;
  }
  geometry.Scale = scale;
  const TPointF centre{box.MinX + (box.Width() + 1) / 2.0, box.MinY + box.Height() / 2.0};
  geometry.Origin = {width / 2.0 - PlaneHalfWidth(geometry) * centre.X,
                     height / 2.0 - PlaneRowHeight(geometry) * centre.Y};
  return geometry;
}

TGridCell CellAtPixel(const TPlaneGeometry& geometry, int x, int y) {
  const double halfWidth = PlaneHalfWidth(geometry);
  const double rowHeight = PlaneRowHeight(geometry);
  // The pixel's centre from the origin; at scale 1 with a whole origin every figure below is
  // a multiple of a half, exact in doubles, as the board's hit test counts in half pixels.
  const double px = x + 0.5 - geometry.Origin.X;
  const double py = y + 0.5 - geometry.Origin.Y;
  // A view panned past the grid's range of ints sees its edge rows and columns.
  const auto toInt = [](double value) {
    constexpr double Edge = 1 << 30;
    return static_cast<int>(std::clamp(std::floor(value), -Edge, Edge));
  };
  const int row = toInt(py / rowHeight);
  const double down = py - rowHeight * row;
  const int right = toInt(px / halfWidth);
  // Of the two triangles whose boxes hold the point, the one it lies further inside: strictly
  // inside exactly one, except on an edge between them, which goes to the left one.
  TGridCell best{right - 1, row};
  double bestDepth = 0;
  for (int position : {right - 1, right}) {
    const TGridCell cell{position, row};
    const double across = std::abs(px - halfWidth * (position + 1));
    const double depth = IsUpTriangle(cell) ? down : rowHeight - down;
    const double inside = halfWidth * depth - across * rowHeight;
    if (position == right - 1 || inside > bestDepth) {
      best = cell;
      bestDepth = inside;
    }
  }
  return best;
}

bool BoxInView(const TPlaneGeometry& geometry, const TGridBox& box, int width, int height,
               int margin) {
  if (box.Empty()) {
    return true;
  }
  const TPointF topLeft = PixelOfGrid(geometry, {double(box.MinX), double(box.MinY)});
  const TPointF bottomRight = PixelOfGrid(geometry, {box.MaxX + 2.0, box.MaxY + 1.0});
  return topLeft.X >= margin && topLeft.Y >= margin && bottomRight.X <= width - margin &&
         bottomRight.Y <= height - margin;
}
