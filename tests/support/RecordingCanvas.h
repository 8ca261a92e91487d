#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

// One call on a canvas. Value is the points, colour or brush style of a setter; a text output
// has its position and text, and notes the colour and brush it was drawn with; a line has its
// ends, its colour and its width.
struct TCanvasCall {
  enum TKind { ckFontSize, ckFontColor, ckBrushStyle, ckTextOut, ckLineOut, ckPixelsOut };

  TKind Kind;
  int Value = 0;
  int X = 0;
  int Y = 0;
  std::string Text{};
  TColor Color = clWindowText;
  TBrushStyle Brush = bsSolid;
  int ToX = 0;  // where a line ends; Value is its width; or pixels' width and height
  int ToY = 0;
  std::vector<std::uint32_t> Pixels{};
};

// A canvas that draws nothing and lists every call in order. It starts as a new canvas does:
// colour clWindowText, brush bsSolid, and a font size nobody has set (0).
class TRecordingCanvas : public TCanvas {
 public:
  std::vector<TCanvasCall> Calls;
  int FontSize = 0;
  TColor Color = clWindowText;
  TBrushStyle Brush = bsSolid;

  void SetFontSize(int points) override {
    FontSize = points;
    Calls.push_back({.Kind = TCanvasCall::ckFontSize, .Value = points});
  }

  void SetFontColor(TColor color) override {
    Color = color;
    Calls.push_back({.Kind = TCanvasCall::ckFontColor, .Value = color});
  }

  TColor FontColor() const override { return Color; }

  void SetBrushStyle(TBrushStyle style) override {
    Brush = style;
    Calls.push_back({.Kind = TCanvasCall::ckBrushStyle, .Value = style});
  }

  void TextOut(int x, int y, std::string_view text) override {
    Calls.push_back({.Kind = TCanvasCall::ckTextOut,
                     .X = x,
                     .Y = y,
                     .Text = std::string(text),
                     .Color = Color,
                     .Brush = Brush});
  }

  void LineOut(int x0, int y0, int x1, int y1, TColor color, int width) override {
    Calls.push_back({.Kind = TCanvasCall::ckLineOut,
                     .Value = width,
                     .X = x0,
                     .Y = y0,
                     .Color = color,
                     .ToX = x1,
                     .ToY = y1});
  }

  void PixelsOut(int x, int y, int width, int height,
                 std::span<const std::uint32_t> pixels) override {
    Calls.push_back({.Kind = TCanvasCall::ckPixelsOut,
                     .X = x,
                     .Y = y,
                     .ToX = width,
                     .ToY = height,
                     .Pixels = {pixels.begin(), pixels.end()}});
  }

  // The text outputs alone, in order.
  std::vector<TCanvasCall> TextOuts() const {
    std::vector<TCanvasCall> outputs;
    for (const TCanvasCall& call : Calls) {
      if (call.Kind == TCanvasCall::ckTextOut) {
        outputs.push_back(call);
      }
    }
    return outputs;
  }
};
