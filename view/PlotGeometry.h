#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "view/ScreenGeometry.h"

// The population plot's layout, in pixels from its top-left corner: a header of text lines
// (the figures and whether the generations run; the newborn; the fate on two lines of its
// own; the scale), the curve area under it, and a caption below.
inline constexpr int PlotTextLine = 15;  // one line of the 12-px window font
inline constexpr int PlotMargin = 2;
inline constexpr int PlotFateLines = 2;

enum TPlotLine { plFigures, plNewborn, plFate, plScale = plFate + PlotFateLines, plHeaderLines };

// One line of the header, the width of the plot.
TPixelRect PlotHeaderLine(int line, int plotWidth);
// The fate's lines together.
TPixelRect PlotFateArea(int plotWidth);
TPixelRect PlotCurveArea(int plotWidth, int plotHeight);
TPixelRect PlotCaption(int plotWidth, int plotHeight);

// Where a value in 0 … `top` stands in the curve area (`top` at the area's first row, 0 at its
// last), and where the `i`th of `size` samples stands when `capacity` span the whole width,
// the newest at the right edge.
double PlotValueY(const TPixelRect& area, double value, int top);
double PlotSampleX(const TPixelRect& area, int i, int size, int capacity);

// A text laid out on at most `maxLines` lines of `lineWidth` pixels, broken only at spaces, so
// that no word or number is split, and a part in parentheses kept on one line where it fits. Where
// it does not fit, its last line ends in "…" after as many words as fit, and a word too wide for a
// line of its own is cut there.
struct TTextLines {
  std::vector<std::string> Lines;
  bool Shortened = false;
};
TTextLines BreakAtSpaces(std::string_view text, int lineWidth, int maxLines,
                         const std::function<int(std::string_view)>& widthOf);
