#include "platform/QtCanvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Windows' arithmetic for font sizes: 96 pixels per inch, 72 points per inch, rounded.
constexpr std::int64_t PixelsPerInch = 96;
constexpr std::int64_t PointsPerInch = 72;
constexpr int MaxPixelSize = 4096;

// Glyph images are worth keeping for short strings at sizes a window shows; anything larger
// is drawn with drawText.
constexpr int MaxImagePixelSize = 256;
constexpr std::size_t MaxImageTextBytes = 64;
constexpr std::size_t MaxGlyphImages = 64;

// Anti-aliasing may reach a pixel past a glyph's ink rectangle; two give room to spare.
constexpr int Fringe = 2;

// The background a new glyph image is tried on. Any colour would do as long as it is not
// black, white or grey, so that a difference in any channel shows.
constexpr QRgb TrialBackground = qRgb(90, 160, 210);

QString Utf16(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The smallest rectangle of whole logical pixels holding every pixel of the image that is
// not fully transparent, in logical pixels from the image's corner; empty if there is none.
QRect InkedPixels(const QImage& image, int ratio) {
  int left = image.width();
  int right = -1;
  int top = image.height();
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    return {};
  }
  return QRect(QPoint(left / ratio, top / ratio), QPoint(right / ratio, bottom / ratio));
}

bool IsWhole(qreal value) {
  return value == std::round(value);
}

// A blit lands on whole device pixels only under a translation by whole pixels.
bool IsWholeTranslation(const QTransform& transform) {
  return transform.type() <= QTransform::TxTranslate && IsWhole(transform.dx()) &&
         IsWhole(transform.dy());
}

}  // namespace

TQtCanvas::TQtCanvas(const QFont& windowFont, const QPalette& palette) : TextFont(windowFont) {
  SetPalette(palette);
  FontChanged();
}

void TQtCanvas::Begin(QPainter& painter) {
  if (!painter.isActive()) {
    return;
  }
  Painter = &painter;
  painter.save();
  painter.setFont(TextFont);
  PainterPenStale = true;

  // Glyph images are made for whole pixel ratios on raster images (a widget's backing store
  // is one), where the format of the target is known.
  TargetPixelRatio = 0;
  TargetFormat = QImage::Format_Invalid;
  const QPaintEngine* engine = painter.paintEngine();
  const qreal ratio = painter.device()->devicePixelRatio();
  if (engine != nullptr && engine->type() == QPaintEngine::Raster && ratio >= 1 && IsWhole(ratio)) {
    const QPaintDevice* surface = engine->paintDevice();
    if (surface != nullptr && surface->devType() == QInternal::Image) {
      TargetPixelRatio = static_cast<int>(ratio);
      TargetFormat = static_cast<const QImage*>(surface)->format();
    }
  }
  DecideBlitting();
}

void TQtCanvas::End() {
  if (Painter != nullptr) {
    Painter->restore();
    Painter = nullptr;
  }
}

void TQtCanvas::SetFontSize(int points) {
  if (points < 1) {
    return;
  }
  const std::int64_t pixels = (points * PixelsPerInch + PointsPerInch / 2) / PointsPerInch;
  const int pixelSize = static_cast<int>(std::min<std::int64_t>(pixels, MaxPixelSize));
  if (pixelSize == TextFont.pixelSize()) {
    return;
  }
  TextFont.setPixelSize(pixelSize);
  FontChanged();
}

void TQtCanvas::SetFontColor(TColor color) {
  const auto index = static_cast<std::size_t>(color);
  if (index >= Colors.size()) {
    return;
  }
  Color = color;
  if (Colors[index] != Pen) {
    Pen = Colors[index];
    PenRgba = Pen.rgba();
    // The painter gets the pen when drawText needs it; a blit does not use it.
    PainterPenStale = true;
  }
}

void TQtCanvas::SetBrushStyle(TBrushStyle style) {
  Brush = style;
}

void TQtCanvas::SetPalette(const QPalette& palette) {
  Colors[clBtnFace] = palette.color(QPalette::Window);
  Colors[clWindowText] = palette.color(QPalette::WindowText);
  Colors[clWhite] = QColor(255, 255, 255);
  Colors[clRed] = QColor(255, 0, 0);
  Colors[clBlue] = QColor(0, 0, 255);
  Colors[clBlack] = QColor(0, 0, 0);
  Pen = QColor();
  SetFontColor(Color);
}

void TQtCanvas::SetGlyphImages(bool enabled) {
  UseGlyphImages = enabled;
  DecideBlitting();
}

void TQtCanvas::TextOut(int x, int y, std::string_view text) {
  if (Painter == nullptr || text.empty()) {
    return;
  }
  if (Brush == bsClear && Blitting && text.size() <= MaxImageTextBytes) {
    const TGlyphImage& glyph = GlyphImage(text);
    if (glyph.MatchesDrawText) {
      Painter->drawImage(QPoint(x, y) + glyph.Offset, glyph.Image);
      ++Blitted;
      return;
    }
  }
  DrawPlain(x, y, text);
}

void TQtCanvas::LineOut(int x0, int y0, int x1, int y1, TColor color, int width) {
  const auto index = static_cast<std::size_t>(color);
  if (Painter == nullptr || index >= Colors.size() || width < 1) {
    return;
  }
  Painter->setPen(QPen(Colors[index], width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  Painter->drawLine(x0, y0, x1, y1);
  PainterPenStale = true;  // the text's pen is set again before the next drawText
}

void TQtCanvas::PixelsOut(int x, int y, int width, int height,
                          std::span<const std::uint32_t> pixels) {
  if (Painter == nullptr || width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return;
  }
  // The pixels are lent to the image, not copied; it lives only for this call.
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height,
                     static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
  Painter->drawImage(QPoint(x, y), image);
}

void TQtCanvas::FontChanged() {
  const QFontMetrics metrics(TextFont);
  Ascent = metrics.ascent();
  CellHeight = metrics.height();
  GlyphImages.clear();
  LastGlyph = 0;
  if (Painter != nullptr) {
    Painter->setFont(TextFont);
  }
  DecideBlitting();
}

void TQtCanvas::DrawPlain(int x, int y, std::string_view text) {
  const QString string = Utf16(text);
  if (Brush == bsSolid) {
    const int advance = QFontMetrics(TextFont).horizontalAdvance(string);
    Painter->fillRect(QRect(x, y, advance, CellHeight), QColor(255, 255, 255));
  }
  if (PainterPenStale) {
    Painter->setPen(Pen);
    PainterPenStale = false;
  }
  Painter->drawText(QPoint(x, y + Ascent), string);
}

// Taken when a paint begins, and again when the font changes: between Begin and End only the
// canvas sets up the painter.
void TQtCanvas::DecideBlitting() {
  // A font sized in points would be resolved against each device's dots per inch, so an
  // image could come out at another size than the target's text.
  const int pixelSize = TextFont.pixelSize();
  Blitting = Painter != nullptr && UseGlyphImages && TargetPixelRatio > 0 && pixelSize > 0 &&
             pixelSize <= MaxImagePixelSize &&
             Painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
             Painter->opacity() == 1.0 && Painter->testRenderHint(QPainter::TextAntialiasing) &&
             IsWholeTranslation(Painter->worldTransform());
}

const TQtCanvas::TGlyphImage& TQtCanvas::GlyphImage(std::string_view text) {
  const QRgb color = PenRgba;
  const auto matches = [&](const TGlyphImage& glyph) {
    return glyph.Color == color && glyph.PixelRatio == TargetPixelRatio &&
           glyph.Format == TargetFormat && glyph.Text == text;
  };
  // A board alternates between a handful of glyphs; the one before is a likely hit.
  if (LastGlyph < GlyphImages.size() && matches(GlyphImages[LastGlyph])) {
    return GlyphImages[LastGlyph];
  }
  const auto found = std::find_if(GlyphImages.begin(), GlyphImages.end(), matches);
  if (found != GlyphImages.end()) {
    LastGlyph = static_cast<std::size_t>(found - GlyphImages.begin());
    return *found;
  }
  if (GlyphImages.size() >= MaxGlyphImages) {
    GlyphImages.clear();
  }
  GlyphImages.push_back(RenderGlyphImage(text));
  LastGlyph = GlyphImages.size() - 1;
  return GlyphImages.back();
}

TQtCanvas::TGlyphImage TQtCanvas::RenderGlyphImage(std::string_view text) const {
  const QString string = Utf16(text);
  const QFontMetrics metrics(TextFont);
  // The text cell, and the ink wherever it overhangs the cell, in cell coordinates.
  const QRect cell(0, 0, metrics.horizontalAdvance(string), CellHeight);
  const QRect ink = metrics.boundingRect(string).translated(0, Ascent);
  const QRect area = cell.united(ink).adjusted(-Fringe, -Fringe, Fringe, Fringe);

  const int ratio = TargetPixelRatio;
  QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(TextFont);
    painter.setPen(Pen);
    painter.drawText(QPoint(-area.left(), Ascent - area.top()), string);
  }

  // Blending costs per pixel, and a transparent pixel changes nothing, so the image keeps
  // only the whole logical pixels that have ink.
  const QRect inked = InkedPixels(image, ratio);
  TGlyphImage glyph{std::string(text), PenRgba, ratio, TargetFormat, {}, {}, false};
  if (!inked.isEmpty()) {
    glyph.Image = image.copy(QRect(inked.topLeft() * ratio, inked.size() * ratio));
    glyph.Offset = area.topLeft() + inked.topLeft();
  }
  glyph.MatchesDrawText = SameAsDrawText(glyph, area);
  return glyph;
}

// Draws the text both ways on a patch of the target's format, a fringe larger than the area
// the text was rendered in, so that ink the image missed shows too. A font engine that draws
// text with sub-pixel colours or gamma on this format would make the two differ.
bool TQtCanvas::SameAsDrawText(const TGlyphImage& glyph, const QRect& area) const {
  const QRect patch = area.adjusted(-Fringe, -Fringe, Fringe, Fringe);
  const int ratio = TargetPixelRatio;
  QImage viaText(patch.size() * ratio, TargetFormat);
  if (viaText.isNull()) {
    return false;
  }
  viaText.setDevicePixelRatio(ratio);
  viaText.fill(TrialBackground);
  QImage viaImage = viaText.copy();
  {
    QPainter painter(&viaText);
    if (!painter.isActive()) {
      return false;
    }
    painter.setFont(TextFont);
    painter.setPen(Pen);
    painter.drawText(QPoint(-patch.left(), Ascent - patch.top()), Utf16(glyph.Text));
  }
  {
    QPainter painter(&viaImage);
    painter.drawImage(glyph.Offset - patch.topLeft(), glyph.Image);
  }
  return viaText == viaImage;
}
