#pragma once

// A rectangle in pixels: its top-left corner and its size.
struct TPixelRect {
  int Left;
  int Top;
  int Width;
  int Height;
  friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

// Where a window whose frame is `frame` should stand on a screen whose free area is
// `available`: where it is when it fits, otherwise moved just enough to fit. A window larger
// than the area on one axis keeps its top-left corner (where its menu and title are) in it.
TPixelRect FitOnScreen(const TPixelRect& frame, const TPixelRect& available);
