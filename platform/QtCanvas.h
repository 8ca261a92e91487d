#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"

class QPainter;

/*
  The canvas of a window's client area, drawn with a QPainter.

  The canvas lives as long as its window and keeps its set-up (font size, font colour, brush
  style) for the whole run. Qt paints only inside paintEvent, so each paint lends the canvas
  its painter:

      void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        canvas.Begin(painter);
        DrawBoard(board, canvas);
        canvas.End();
      }

  Between Begin and End the painter is the canvas's: it sets the painter's font and pen as it
  needs them, and takes the painter's transform, opacity and composition mode as they were at
  Begin. End gives the painter back as Begin found it. Outside a paint the set-up can still be
  changed, and TextOut draws nothing.

  TextOut puts a string's text cell with its top-left corner at (x, y), so the baseline is at
  y + ascent. bsSolid fills the cell (advance × font height) with white first. With bsClear a
  string is drawn from an image rendered once per text, colour, pixel ratio and target format,
  and blitted: the same pixels as drawText, several times faster. Where a blit could come out
  different (a scaled or rotated painter, a fractional pixel ratio, opacity, another
  composition mode, a paint engine other than the raster one, or an image that did not match
  drawText when it was made) the text goes through drawText.
*/
class TQtCanvas final : public TCanvas {
 public:
  // clBtnFace is the palette's Window colour and clWindowText its WindowText colour.
  TQtCanvas(const QFont& windowFont, const QPalette& palette);

  void Begin(QPainter& painter);
  void End();

  void SetFontSize(int points) override;
  void SetFontColor(TColor color) override;
  TColor FontColor() const override { return Color; }
  void SetBrushStyle(TBrushStyle style) override;
  void TextOut(int x, int y, std::string_view text) override;
  void LineOut(int x0, int y0, int x1, int y1, TColor color, int width) override;
  void PixelsOut(int x, int y, int width, int height,
                 std::span<const std::uint32_t> pixels) override;

  // For a palette change of the window; a colour already set follows the new palette.
  void SetPalette(const QPalette& palette);

  // Off, every string goes through drawText. On for a new canvas.
  void SetGlyphImages(bool enabled);

  const QFont& Font() const { return TextFont; }
  QColor PenColor() const { return Pen; }
  // Strings drawn from glyph images rather than by drawText, since the canvas was made.
  std::int64_t BlittedTexts() const { return Blitted; }

 private:
  struct TGlyphImage {
    std::string Text;
    QRgb Color;
    int PixelRatio;
    QImage::Format Format;
    QImage Image;   // premultiplied, cut to the ink; null for a string without ink
    QPoint Offset;  // of the image's top-left corner from the text cell's
    bool MatchesDrawText;
  };

  void FontChanged();
  void DrawPlain(int x, int y, std::string_view text);
  void DecideBlitting();
  const TGlyphImage& GlyphImage(std::string_view text);
  TGlyphImage RenderGlyphImage(std::string_view text) const;
  bool SameAsDrawText(const TGlyphImage& glyph, const QRect& area) const;

  QFont TextFont;
  std::array<QColor, clBlack + 1> Colors;  // by TColor
  TColor Color = clWindowText;
  QColor Pen;
  QRgb PenRgba = 0;
  TBrushStyle Brush = bsSolid;
  int Ascent = 0;
  int CellHeight = 0;
  bool UseGlyphImages = true;

  QPainter* Painter = nullptr;
  bool PainterPenStale = true;
  bool Blitting = false;
  // What the painter draws on, taken at Begin.
  int TargetPixelRatio = 0;  // 0: not a whole number, or not a raster target
  QImage::Format TargetFormat = QImage::Format_Invalid;

  std::vector<TGlyphImage> GlyphImages;
  std::size_t LastGlyph = 0;
  std::int64_t Blitted = 0;
};
