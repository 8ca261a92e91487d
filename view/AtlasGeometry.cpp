/*
 * Turns the atlas's fixed constants and a square size into pixel rectangles for the squares,
 * labels and legend, and maps a pixel back to a square. Offset holds the layout's one rule: one
 * extra gap after every seven squares. MapSide, SquareRect, SquareAt and the labels all build on
 * it. AtlasSquareToFit picks the square size, and AtlasWindowLayout places the map, the note and
 * the controls around the map's size.
 */
#include "view/AtlasGeometry.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int ColumnLabelTop = 12;  // the block numbers' line above the digits
constexpr int BlockLabelHeight = 14;
constexpr int RowBlockLabelWidth = 18;
constexpr int DigitRoom = 12;  // the digits' line next to the squares
constexpr int LegendGap = 10;  // between the squares and the legend
constexpr int LegendBottom = 4;
constexpr int RightMargin = 8;
constexpr int SwatchToText = 16;
constexpr int EntryGap = 14;
constexpr int WindowMargin = 8;
constexpr int ControlHeight = 25;
constexpr int ButtonWidth = 73;
constexpr int ButtonPitch = 77;

}  // namespace

int TAtlasGeometry::MapSide() const {
  // Six gaps lie between the seven blocks. With squares of 9 px this is 49 × 9 + 6 × 2 = 453.
  return AtlasSide * Square + (AtlasSide / AtlasBlock - 1) * AtlasGap;
}

int TAtlasGeometry::Offset(int k) const {
  // With squares of 9 px, column 7 starts at 7 × 9 + 2 = 65.
  return k * Square + (k / AtlasBlock) * AtlasGap;
}

TPixelRect TAtlasGeometry::SquareRect(int index) const {
  // Index 50 is column 1, row 1.
  return {AtlasLeft + Offset(index % AtlasSide), AtlasTop + Offset(index / AtlasSide), Square,
          Square};
}

std::optional<int> TAtlasGeometry::SquareAt(int x, int y) const {
  // The row or column under a coordinate along one axis, or -1 in a gap or off the map.
  // 64 bits: a pointer far outside the window must not overflow.
  const auto lineAt = [this](int pixel, int origin) {
    const std::int64_t coordinate = std::int64_t{pixel} - origin;
    if (coordinate < 0 || coordinate >= MapSide()) {
      return -1;
    }
    const int blockSpan = AtlasBlock * Square + AtlasGap;
    const auto block = static_cast<int>(coordinate / blockSpan);
    const auto within = static_cast<int>(coordinate % blockSpan);
    if (within >= AtlasBlock * Square) {
      return -1;
    }
    return block * AtlasBlock + within / Square;
  };
  const int column = lineAt(x, AtlasLeft);
  const int row = lineAt(y, AtlasTop);
  if (column < 0 || row < 0) {
    return std::nullopt;
  }
  return row * AtlasSide + column;
}

int TAtlasGeometry::Step(int index, int columns, int rows) {
  // Each axis is clamped on its own, so a step past the right edge stays on the same row rather
  // than wrapping to the next.
  const int column = std::clamp(index % AtlasSide + columns, 0, AtlasSide - 1);
  const int row = std::clamp(index / AtlasSide + rows, 0, AtlasSide - 1);
  return row * AtlasSide + column;
}

TPixelRect TAtlasGeometry::ColumnBlockLabel(int block) const {
  return {AtlasLeft + Offset(block * AtlasBlock), ColumnLabelTop, AtlasBlock * Square,
          BlockLabelHeight};
}

TPixelRect TAtlasGeometry::RowBlockLabel(int block) const {
  return {0, AtlasTop + Offset(block * AtlasBlock), RowBlockLabelWidth, AtlasBlock * Square};
}

TPixelRect TAtlasGeometry::ColumnDigit(int column) const {
  return {AtlasLeft + Offset(column), AtlasTop - DigitRoom, Square, DigitRoom - 1};
}

TPixelRect TAtlasGeometry::RowDigit(int row) const {
  return {AtlasLeft - DigitRoom, AtlasTop + Offset(row), DigitRoom - 1, Square};
}

int TAtlasGeometry::DigitPixels() const {
  // Squares of 5 px get 7 px digits, and 7 px or more get 9.
  return std::min(9, Square + 2);
}

std::vector<TAtlasGeometry::TLegendEntry> TAtlasGeometry::Legend(
    const std::vector<int>& textWidths) const {
  std::vector<TLegendEntry> entries;
  const int top = AtlasTop + MapSide() + LegendGap;
  const int right = AtlasLeft + MapSide();
  int x = AtlasLeft;
  int y = top;
  for (const int width : textWidths) {
    const int end = x + SwatchToText + width;
    // The x > AtlasLeft test keeps an entry wider than the map at the start of its own row,
    // instead of wrapping again.
    if (end > right && x > AtlasLeft) {
      x = AtlasLeft;
      y += AtlasLegendLine;
    }
    // The swatch is centred in its line. (20 − 12) / 2 puts it 4 px down.
    const int swatchTop = y + (AtlasLegendLine - AtlasLegendSwatch) / 2;
    entries.push_back({{x, swatchTop, AtlasLegendSwatch, AtlasLegendSwatch},
                       {x + SwatchToText, y, width + 2, AtlasLegendLine}});
    x += SwatchToText + width + EntryGap;
  }
  return entries;
}

int TAtlasGeometry::Width() const {
  return AtlasLeft + MapSide() + RightMargin;
}

int TAtlasGeometry::Height(const std::vector<int>& legendTextWidths) const {
  const std::vector<TLegendEntry> legend = Legend(legendTextWidths);
  // The last entry is on the lowest legend row, so its text bottom is the legend's bottom.
  const int bottom =
      legend.empty() ? AtlasTop + MapSide() : legend.back().Text.Top + legend.back().Text.Height;
  return bottom + LegendBottom;
}

TAtlasWindowLayout AtlasWindowLayout(int mapWidth, int mapHeight, int noteHeight) {
  TAtlasWindowLayout layout{};
  layout.Width = mapWidth + 2 * WindowMargin;
  layout.Map = {WindowMargin, WindowMargin, mapWidth, mapHeight};
  layout.Note = {WindowMargin, layout.Map.Top + mapHeight + WindowMargin, mapWidth, noteHeight};
  const int controls = layout.Note.Top + noteHeight + WindowMargin;
  // The bar ends 8 px before the stop button, and the stop button ends 8 px before the restart
  // button, which sits at the right margin.
  layout.Progress = {WindowMargin, controls, mapWidth - 2 * (ButtonPitch + 4), ControlHeight};
  layout.StopButton = {layout.Width - WindowMargin - 2 * ButtonPitch, controls, ButtonWidth,
                       ControlHeight};
  layout.RestartButton = {layout.Width - WindowMargin - ButtonWidth, controls, ButtonWidth,
                          ControlHeight};
  layout.Height = controls + ControlHeight + WindowMargin;
  return layout;
}

int AtlasSquareToFit(const TPixelRect& available,
                     const std::function<TPixelPoint(int square)>& windowSize) {
  // Sizes 9 down to 6 are tried. Size 5 is returned without being tested, even when its window
  // does not fit.
  for (int square = AtlasLargestSquare; square > AtlasSmallestSquare; --square) {
    const TPixelPoint size = windowSize(square);
    if (size.X <= available.Width && size.Y <= available.Height) {
      return square;
    }
  }
  return AtlasSmallestSquare;
}
