#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Colours by the names the program draws with. clBtnFace and clWindowText are system colours
// that a canvas takes from its window's palette; clBtnFace is also the window's background.
// clBlack is black under every theme, for lines that must show on each of the board's colours.
enum TColor { clBtnFace, clWindowText, clWhite, clRed, clBlue, clBlack };

// bsSolid paints the text cell with clWhite before the text; bsClear leaves the background
// and paints only the glyph's own strokes.
enum TBrushStyle { bsSolid, bsClear };

// A surface that text is drawn on, in the manner of a window canvas. Its set-up (font size,
// font colour, brush style) stays as set, across calls and across paints, until it is set
// again. A new canvas has the window font, colour clWindowText and brush bsSolid.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Font size in points at 96 pixels per inch: 15 points are 20 pixels on every screen.
  virtual void SetFontSize(int points) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual TColor FontColor() const = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;

  // Draws one UTF-8 string with its text cell's top-left corner at (x, y) in pixels.
  virtual void TextOut(int x, int y, std::string_view text) = 0;

  // Draws a straight line from (x0, y0) to (x1, y1) in pixels over what is there, `width`
  // pixels wide with round ends, in `color`; the font colour stays as it was.
  virtual void LineOut(int x0, int y0, int x1, int y1, TColor color, int width) = 0;

  // Puts width × height pixels, row by row, each an opaque 0xFFRRGGBB, over what is there with
  // the first at (x, y); `pixels` holds at least width × height of them.
  virtual void PixelsOut(int x, int y, int width, int height,
                         std::span<const std::uint32_t> pixels) = 0;
};
