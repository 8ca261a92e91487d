/*
 * Checks that TQtCanvas draws the board as a board window would. Font sizes in points become
 * pixels, system colours resolve through the palette and follow a new one, each triangle shows its
 * cell state's colour, and the ring stays unseen. The glyph-image path must give the same pixels
 * as plain text drawing. Most tests prepare a canvas with SetupBoardCanvas and paint with
 * DrawBoard between Begin and End on an image filled with the window colour, then inspect pixels.
 * BlittedTexts counts the texts drawn from glyph images, which shows the path a paint took.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/QtCanvas.h"
#include "platform/WindowFont.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/TestBoards.h"
#include "view/BoardView.h"

// Lets these types pass through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(TColor)
Q_DECLARE_METATYPE(QImage::Format)

namespace {

QString Utf16(std::string_view text) {
  // The size is passed, so the view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor Face() {
  return QApplication::palette().color(QPalette::Window);
}

QImage FaceImage(qreal ratio = 1, QImage::Format format = QImage::Format_RGB32) {
  // The image holds ClientWidth × ClientHeight logical pixels at any ratio: at 2 it has twice as
  // many real pixels each way, and the device pixel ratio makes painters use logical coordinates.
  QImage image(qRound(ClientWidth * ratio), qRound(ClientHeight * ratio), format);
  image.setDevicePixelRatio(ratio);
  image.fill(Face());
  return image;
}

// A canvas set up as the main window sets up its own.
struct TBoardCanvas {
  TQtCanvas Canvas{WindowFont(12), QApplication::palette()};
  TBoardCanvas() { SetupBoardCanvas(Canvas); }
};

void Paint(TQtCanvas& canvas, QImage& image, const TBoard& board) {
  QPainter painter(&image);
  canvas.Begin(painter);
  DrawBoard(board, canvas);
  canvas.End();
}

QImage Drawn(const TBoard& board) {
  TBoardCanvas boardCanvas;
  QImage image = FaceImage();
  Paint(boardCanvas.Canvas, image, board);
  return image;
}

// Assumes b is at least as large as a, which holds here because both images come from FaceImage at
// the same ratio.
int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// A point deep inside a glyph's ink, from its text cell's top-left corner: the centre of the
// pixels it covers fully, found by drawing it once on its own; (-1, -1) unless the 5 × 5
// pixels around that centre are all fully inked.
QPoint SolidPoint(std::string_view glyph) {
  const QFont font = WindowFont(20);
  const QColor ink(255, 0, 0);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Face());
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPoint(0, QFontMetrics(font).ascent()), Utf16(glyph));
  }
  // Only a pixel exactly the ink colour counts, so the glyph's anti-aliased edges, blended with
  // the face colour, are left out and only fully covered pixels remain.
  const auto inked = [&](int x, int y) { return image.pixelColor(x, y) == ink; };
  long sumX = 0;
  long sumY = 0;
  long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (inked(x, y)) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  }
  if (count == 0) {
    return {-1, -1};
  }
  // The centroid of those pixels, truncated by integer division; the 5 × 5 check below makes sure
  // a sample taken there cannot touch an edge.
  const QPoint centre(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (!inked(centre.x() + dx, centre.y() + dy)) {
        return {-1, -1};
      }
    }
  }
  return centre;
}

// The colours each state is expected to be painted in: the ring in the face colour so that it
// vanishes, then white, red and blue.
QColor InkOf(TCellState state) {
  switch (state) {
    case csBorder:
      return Face();
    case csEmpty:
      return QColor(255, 255, 255);
    case csAlive:
      return QColor(255, 0, 0);
    case csNewborn:
      return QColor(0, 0, 255);
  }
  // Reached only for a value outside the four states, and an invalid colour matches no drawn
  // pixel.
  return {};
}

// A board window's client area in miniature. A widget paints on its window's backing store
// rather than on an image of its own.
class TBoardWidget : public QWidget {
 public:
  TQtCanvas Canvas{WindowFont(12), QApplication::palette()};
  TBoard Board = SteppedBoard(5);

  explicit TBoardWidget(bool glyphImages) {
    // The auto fill paints the window colour first, as FaceImage does for the image tests.
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);
    SetupBoardCanvas(Canvas);
    Canvas.SetGlyphImages(glyphImages);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Canvas.Begin(painter);
    DrawBoard(Board, Canvas);
    Canvas.End();
  }
};

}  // namespace

class TQtCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void boardGlyphsAre20PixelsWide();
  void pointsBecomePixelsAt96Dpi_data();
  void pointsBecomePixelsAt96Dpi();
  void systemColoursComeFromThePalette();
  void eachTriangleShowsTheColourOfItsState();
  void ringIsNotSeen();
  void repaintingAnUnchangedBoardGivesTheSameImage();
  void glyphImagesMatchDrawText_data();
  void glyphImagesMatchDrawText();
  void widgetPaintsFromGlyphImages();
  void setUpLastsAcrossPaints();
  void solidBrushFillsTheTextCellWhite();
};

void TQtCanvasTest::boardGlyphsAre20PixelsWide() {
  TBoardCanvas boardCanvas;
  const QFont& font = boardCanvas.Canvas.Font();
  QCOMPARE(font.pixelSize(), 20);
  const QFontMetrics metrics(font);
  for (std::string_view glyph : {DownGlyph, UpGlyph}) {
    const int advance = metrics.horizontalAdvance(Utf16(glyph));
    // An advance other than 20 px means the downward and upward glyphs would not interlock, so the
    // failure names the font actually found.
    if (advance != 20) {
      const std::string message =
          std::string(glyph) + " is " + std::to_string(advance) + " px wide in " +
          QFontInfo(font).family().toStdString() +
          " instead of 20 px, so the triangles do not interlock: install the Debian package "
          "fonts-ipafont-gothic (IPAPGothic)";
      QFAIL(message.c_str());
    }
  }
}

// At 96 dpi a point is 4/3 pixel, rounded: 15 → 20, 10 → 13.33 → 13, 11 → 14.67 → 15, 1 → 1.33 →
// 1.
void TQtCanvasTest::pointsBecomePixelsAt96Dpi_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("pixels");
  QTest::newRow("15, the board") << 15 << 20;
  QTest::newRow("9") << 9 << 12;
  QTest::newRow("10 rounds down") << 10 << 13;
  QTest::newRow("11 rounds up") << 11 << 15;
  QTest::newRow("1") << 1 << 1;
}

void TQtCanvasTest::pointsBecomePixelsAt96Dpi() {
  QFETCH(int, points);
  QFETCH(int, pixels);
  TQtCanvas canvas(WindowFont(12), QApplication::palette());
  canvas.SetFontSize(points);
  QCOMPARE(canvas.Font().pixelSize(), pixels);
  QCOMPARE(canvas.Font().families(), WindowFont(12).families());
}

void TQtCanvasTest::systemColoursComeFromThePalette() {
  // Every role a different colour, so that taking the wrong one shows.
  QPalette palette;
  const QPalette::ColorRole roles[] = {QPalette::Window,     QPalette::WindowText, QPalette::Button,
                                       QPalette::ButtonText, QPalette::Base,       QPalette::Text};
  // Shades 10, 30, … 110 give Window (10, 190, 30), WindowText (30, 170, 90) and so on, no two
  // alike.
  int shade = 10;
  for (QPalette::ColorRole role : roles) {
    palette.setColor(role, QColor(shade, 200 - shade, 3 * shade));
    shade += 20;
  }
  TQtCanvas canvas(WindowFont(12), palette);
  // The canvas keeps the symbolic colour, and the pen holds what the palette maps it to.
  QCOMPARE(canvas.FontColor(), clWindowText);
  QCOMPARE(canvas.PenColor(), palette.color(QPalette::WindowText));
  canvas.SetFontColor(clBtnFace);
  QCOMPARE(canvas.PenColor(), palette.color(QPalette::Window));

  palette.setColor(QPalette::Window, QColor(1, 2, 3));
  // A new palette re-resolves the current symbolic colour: the pen follows Window to (1, 2, 3)
  // while FontColor stays clBtnFace.
  canvas.SetPalette(palette);
  QCOMPARE(canvas.FontColor(), clBtnFace);
  QCOMPARE(canvas.PenColor(), QColor(1, 2, 3));
}

void TQtCanvasTest::eachTriangleShowsTheColourOfItsState() {
  // This board is used because it holds every drawable state in both layers, which the loop checks
  // first so that the colour test covers all three.
  const TBoard board = SteppedBoard(2024);
  for (TCellState state : {csEmpty, csAlive, csNewborn}) {
    QVERIFY(board_checks::CountInterior(board.CurDown, state) > 0);
    QVERIFY(board_checks::CountInterior(board.CurUp, state) > 0);
  }
  const QImage image = Drawn(board);

  for (TLayer layer : {lyDown, lyUp}) {
    // One sample offset per glyph shape is added to every cell's corner, so each cell is judged at
    // a pixel its glyph covers fully.
    const QPoint solid = SolidPoint(layer == lyDown ? DownGlyph : UpGlyph);
    QVERIFY2(solid.x() >= 0, "no solidly inked point in the glyph");
    const TPlane& plane = layer == lyDown ? board.CurDown : board.CurUp;
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        const TPixelPoint at = GlyphTopLeft(layer, col, row);
        const QPoint sample = QPoint(at.X, at.Y) + solid;
        const TCellState state = plane[CellIndex(col, row)];
        const std::string where = std::string(layer == lyDown ? "▼" : "▲") + "(" +
                                  std::to_string(col) + ", " + std::to_string(row) + ") at " +
                                  std::to_string(sample.x()) + ", " + std::to_string(sample.y());
        QVERIFY2(image.pixelColor(sample) == InkOf(state), where.c_str());
      }
    }
  }
}

void TQtCanvasTest::ringIsNotSeen() {
  // A board that is all ring is drawn in the face colour on the face colour. Where a glyph's
  // edge covers a pixel in part, blending the colour with itself may round by one.
  const QImage image = Drawn(TBoard{});
  QVERIFY(LargestChannelDifference(image, FaceImage()) <= 1);
}

void TQtCanvasTest::repaintingAnUnchangedBoardGivesTheSameImage() {
  // Each paint starts from the window's background; the second one draws from the glyph
  // images the first one made.
  const TBoard board = SteppedBoard(7);
  TBoardCanvas boardCanvas;
  QImage first = FaceImage();
  Paint(boardCanvas.Canvas, first, board);
  // A fresh face-filled image, so nothing from the first paint can show through.
  QImage second = FaceImage();
  Paint(boardCanvas.Canvas, second, board);
  QVERIFY(first == second);
  // BlittedTexts adds up across paints, so two paints of the same board give twice 1800.
  QCOMPARE(boardCanvas.Canvas.BlittedTexts(), 2 * std::int64_t{1800});
}

void TQtCanvasTest::glyphImagesMatchDrawText_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QImage::Format>("format");
  QTest::addColumn<qreal>("scale");
  QTest::addColumn<bool>("blitted");
  QTest::newRow("rgb32") << 1.0 << QImage::Format_RGB32 << 1.0 << true;
  QTest::newRow("argb32 premultiplied")
      << 1.0 << QImage::Format_ARGB32_Premultiplied << 1.0 << true;
  QTest::newRow("rgb32, pixel ratio 2") << 2.0 << QImage::Format_RGB32 << 1.0 << true;
  QTest::newRow("argb32 premultiplied, pixel ratio 2")
      << 2.0 << QImage::Format_ARGB32_Premultiplied << 1.0 << true;
  // A ratio of 1.5, or a painter scaled by 0.75, takes the drawText path: no texts are blitted,
  // yet the image must still match.
  QTest::newRow("pixel ratio 1.5 draws text") << 1.5 << QImage::Format_RGB32 << 1.0 << false;
  QTest::newRow("scaled painter draws text") << 1.0 << QImage::Format_RGB32 << 0.75 << false;
}

void TQtCanvasTest::glyphImagesMatchDrawText() {
  QFETCH(qreal, ratio);
  QFETCH(QImage::Format, format);
  QFETCH(qreal, scale);
  QFETCH(bool, blitted);

  const TBoard board = SteppedBoard(11);
  // Both canvases paint the same board at the same ratio, format and scale, so any pixel
  // difference comes from the glyph images.
  const auto paint = [&](TQtCanvas& canvas) {
    QImage image = FaceImage(ratio, format);
    QPainter painter(&image);
    painter.scale(scale, scale);
    canvas.Begin(painter);
    DrawBoard(board, canvas);
    canvas.End();
    painter.end();
    return image;
  };
  TBoardCanvas fast;
  TBoardCanvas plain;
  plain.Canvas.SetGlyphImages(false);
  const QImage viaImages = paint(fast.Canvas);
  const QImage viaText = paint(plain.Canvas);

  QCOMPARE(fast.Canvas.BlittedTexts(), std::int64_t{blitted ? 1800 : 0});
  QCOMPARE(plain.Canvas.BlittedTexts(), std::int64_t{0});
  QCOMPARE(viaImages.devicePixelRatio(), ratio);
  QVERIFY(viaImages == viaText);
}

void TQtCanvasTest::widgetPaintsFromGlyphImages() {
  TBoardWidget fast(true);
  TBoardWidget plain(false);
  // grab() paints each widget through its paintEvent, as its window would.
  const QImage viaImages = fast.grab().toImage();
  const QImage viaText = plain.grab().toImage();
  QCOMPARE(fast.Canvas.BlittedTexts(), std::int64_t{1800});
  QCOMPARE(plain.Canvas.BlittedTexts(), std::int64_t{0});
  QVERIFY(viaImages == viaText);
}

void TQtCanvasTest::setUpLastsAcrossPaints() {
  // Set up once, outside any paint, then drawn in two paints through painters that start
  // with their own font and pen.
  TQtCanvas canvas(WindowFont(12), QApplication::palette());
  // Font size, brush and colour are set before any Begin, so each paint must apply them again to a
  // painter that starts with its own defaults.
  canvas.SetFontSize(15);
  canvas.SetBrushStyle(bsClear);
  canvas.SetFontColor(clRed);

  QImage reference(60, 60, QImage::Format_RGB32);
  reference.fill(Face());
  {
    QPainter painter(&reference);
    painter.setFont(WindowFont(20));
    painter.setPen(QColor(255, 0, 0));
    // The reference is plain drawText in red with its cell's top-left at (10, 10) and nothing
    // behind it, as bsClear asks.
    painter.drawText(QPoint(10, 10 + QFontMetrics(WindowFont(20)).ascent()), Utf16(DownGlyph));
  }

  for (int paint = 0; paint < 2; ++paint) {
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Face());
    QPainter painter(&image);
    const QFont painterFont = painter.font();
    const QPen painterPen = painter.pen();
    canvas.Begin(painter);
    canvas.TextOut(10, 10, DownGlyph);
    canvas.End();
    // End must give the painter back its own font and pen.
    QCOMPARE(painter.font(), painterFont);
    QCOMPARE(painter.pen(), painterPen);
    painter.end();
    QVERIFY2(image == reference, ("paint " + std::to_string(paint + 1)).c_str());
  }
}

// No brush style is set, so the default solid brush fills the text cell white behind the glyph.
void TQtCanvasTest::solidBrushFillsTheTextCellWhite() {
  TQtCanvas canvas(WindowFont(12), QApplication::palette());
  canvas.SetFontSize(15);
  canvas.SetFontColor(clRed);
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(Face());
  {
    QPainter painter(&image);
    canvas.Begin(painter);
    canvas.TextOut(10, 10, DownGlyph);
    canvas.End();
  }
  // The cell is the advance, 20 px, by the font's height, 22 px for IPAPGothic at 20 px.
  const int height = QFontMetrics(canvas.Font()).height();
  const QColor white(255, 255, 255);
  // The cell spans x 10 … 29 and y 10 … 9 + height: with a height of 22 that is rows 10 … 31, and
  // each outside point lies one pixel past an edge.
  for (const QPoint corner :
       {QPoint(10, 10), QPoint(29, 10), QPoint(10, 9 + height), QPoint(29, 9 + height)}) {
    QCOMPARE(image.pixelColor(corner), white);
  }
  for (const QPoint outside :
       {QPoint(9, 10), QPoint(30, 10), QPoint(10, 9), QPoint(10, 10 + height)}) {
    QCOMPARE(image.pixelColor(outside), Face());
  }
  // The glyph is still red on top of the white fill.
  QCOMPARE(image.pixelColor(QPoint(10, 10) + SolidPoint(DownGlyph)), QColor(255, 0, 0));
}

// QTEST_MAIN creates the QApplication whose palette Face and the canvases read, then runs every
// private slot.
QTEST_MAIN(TQtCanvasTest)
#include "QtCanvasTest.moc"
