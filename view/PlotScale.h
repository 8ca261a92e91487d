#pragma once

// The vertical scale of a plot that must reach `value`: the lowest top made of at most four
// gridline steps of 1, 2 or 5 times a power of ten (1, 2, 5, 10, 20, 50 …), so that every
// gridline falls on a round number.
struct TPlotScale {
  int Top;
  int Step;
  friend bool operator==(const TPlotScale&, const TPlotScale&) = default;
};
TPlotScale ScaleFor(int value);
