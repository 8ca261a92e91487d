#include "view/PlaneView.h"

#include <algorithm>
#include <cmath>

namespace {

// A triangle at least this many pixels in half width is drawn filled, pixel by pixel.
constexpr double SmallestFilledHalfWidth = 2;

std::uint32_t CellColour(const TFreePlane& now, const TFreePlane& before, TGridCell cell) {
  if (!now.Alive(cell)) {
    return PlaneEmpty;
  }
  return before.Alive(cell) ? PlaneAlive : PlaneNewborn;
}

bool RowsMeet(const TGridBox& box, int first, int last) {
  return !box.Empty() && box.MinY <= last && box.MaxY >= first;
}

// Each pixel takes the colour of the triangle that holds its centre, as the hit test finds it,
// so a click lands on the triangle drawn under it.
void RenderTriangles(const TFreePlane& now, const TFreePlane& before,
                     const TPlaneGeometry& geometry, TPlaneImage& image) {
  for (int y = 0; y < image.Height; ++y) {
    std::uint32_t* row = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
    const int gridRow = CellAtPixel(geometry, 0, y).Y;
    if (!RowsMeet(now.Box(), gridRow, gridRow)) {
      std::fill(row, row + image.Width, PlaneEmpty);
      continue;
    }
    for (int x = 0; x < image.Width; ++x) {
      row[x] = CellColour(now, before, CellAtPixel(geometry, x, y));
    }
  }
}

// Counts the living cells into the pixels their centres fall in; a pixel with a newborn and
// no older cell is drawn newborn.
void RenderCells(const TFreePlane& now, const TFreePlane& before, const TPlaneGeometry& geometry,
                 TPlaneImage& image) {
  const auto pixels = image.Pixels.size();
  std::fill(image.Pixels.begin(), image.Pixels.end(), PlaneEmpty);
  image.Counts.assign(pixels, 0);
  std::vector<bool> older(pixels, false);
  now.CellsInto(image.Cells);
  const double halfWidth = PlaneHalfWidth(geometry);
  const double rowHeight = PlaneRowHeight(geometry);
  for (const TGridCell& cell : image.Cells) {
    // The centroid: a third of the way up from a ▲'s base, a third down from a ▼'s top.
    const double centreY = cell.Y + (IsUpTriangle(cell) ? 2.0 / 3 : 1.0 / 3);
    const double px = std::floor(geometry.Origin.X + halfWidth * (cell.X + 1));
    const double py = std::floor(geometry.Origin.Y + rowHeight * centreY);
    if (px < 0 || py < 0 || px >= image.Width || py >= image.Height) {
      continue;
    }
    const auto at = static_cast<std::size_t>(py) * static_cast<std::size_t>(image.Width) +
                    static_cast<std::size_t>(px);
    image.Counts[at] += 1;
    if (before.Alive(cell)) {
      older[at] = true;
    }
  }
  // A pixel's share of a triangle's area: a triangle covers halfWidth × rowHeight pixels.
  const double room = std::max(1.0, 1.0 / (halfWidth * rowHeight));
  for (std::size_t at = 0; at < pixels; ++at) {
    const double count = image.Counts[at];
    if (count == 0) {
      continue;
    }
    const double share = std::min(1.0, count / room);
    if (!older[at]) {
      image.Pixels[at] = PlaneNewborn;
      continue;
    }
    // From white to red: green and blue fall with the share.
    const auto fade = static_cast<std::uint32_t>(std::lround(255 * (1 - share)));
    image.Pixels[at] = PlaneAlive | fade << 8 | fade;
  }
}

}  // namespace

TPlaneDrawing PlaneDrawingAt(double scale) {
  return scale * HalfWidth >= SmallestFilledHalfWidth ? pdTriangles : pdCells;
}

void RenderPlane(const TFreePlane& now, const TFreePlane& before, const TPlaneGeometry& geometry,
                 int width, int height, TPlaneImage& image) {
  image.Width = std::max(width, 0);
  image.Height = std::max(height, 0);
  image.Pixels.resize(static_cast<std::size_t>(image.Width) *
                      static_cast<std::size_t>(image.Height));
  if (PlaneDrawingAt(geometry.Scale) == pdTriangles) {
    RenderTriangles(now, before, geometry, image);
  } else {
    RenderCells(now, before, geometry, image);
  }
}

void DrawPlane(const TFreePlane& now, const TFreePlane& before, const TPlaneGeometry& geometry,
               int width, int height, TPlaneImage& image, TCanvas& canvas) {
  RenderPlane(now, before, geometry, width, height, image);
  canvas.PixelsOut(0, 0, image.Width, image.Height, image.Pixels);
}

std::uint32_t CellPeriodColour(int period, int fullPeriod) {
  if (period <= 1) {
    return 0xFFA0A0A0;
  }
  if (period >= fullPeriod) {
    return PlaneAlive;
  }
  // The parts of the period between, from orange (2) towards blue (half the period).
  constexpr std::uint32_t Between[] = {0xFFFF9900, 0xFF33AA33, 0xFF00AACC, 0xFF3366FF, 0xFF9933CC};
  return Between[static_cast<std::size_t>(period - 2) % std::size(Between)];
}

void RenderCellPeriods(std::span<const TCellPeriod> cells, int fullPeriod, int width, int height,
                       TPlaneImage& image) {
  image.Width = std::max(width, 0);
  image.Height = std::max(height, 0);
  image.Pixels.assign(
      static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), PlaneEmpty);
  TGridBox box;
  for (const TCellPeriod& cell : cells) {
    box.Include(cell.Cell);
  }
  const TPlaneGeometry geometry = FitBox(box, image.Width, image.Height);
  // The cells are sorted, so each pixel's triangle is found by a binary search.
  const auto less = [](const TCellPeriod& a, TGridCell b) { return a.Cell < b; };
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const TGridCell cell = CellAtPixel(geometry, x, y);
      const auto at = std::lower_bound(cells.begin(), cells.end(), cell, less);
      if (at != cells.end() && at->Cell == cell) {
        image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) +
                     static_cast<std::size_t>(x)] = CellPeriodColour(at->Period, fullPeriod);
      }
    }
  }
}
