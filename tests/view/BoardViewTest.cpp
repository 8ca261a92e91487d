#include <QTest>
#include <string>
#include <vector>

#include "tests/support/ExpectedColor.h"
#include "tests/support/RecordingCanvas.h"
#include "view/BoardEditing.h"
#include "view/BoardView.h"

Q_DECLARE_METATYPE(TLayer)
Q_DECLARE_METATYPE(TCellState)
Q_DECLARE_METATYPE(TColor)

namespace {

struct TPlacedGlyph {
  TLayer Layer;
  int Col;
  int Row;
  int X;
  int Y;
};

// The drawing order, written out from the pixel positions rather than from GlyphTopLeft:
// per column and pair of rows, ▼ even, ▼ odd, ▲ odd, ▲ even.
std::vector<TPlacedGlyph> ExpectedOrder() {
  std::vector<TPlacedGlyph> order;
  for (int col = 0; col < 30; ++col) {
    for (int k = 0; k < 15; ++k) {
      order.push_back({lyDown, col, 2 * k, 20 * col + 10, 34 * k + 10});
      order.push_back({lyDown, col, 2 * k + 1, 20 * col, 34 * k + 27});
      order.push_back({lyUp, col, 2 * k + 1, 20 * col + 10, 34 * k + 29});
      order.push_back({lyUp, col, 2 * k, 20 * col, 34 * k + 12});
    }
  }
  return order;
}

TCellState& Cell(TBoard& board, TLayer layer, int col, int row) {
  return CellAt(board, {layer, col, row});
}

TCellState StateOf(const TBoard& board, const TPlacedGlyph& glyph) {
  return CellAt(board, {glyph.Layer, glyph.Col, glyph.Row});
}

// All four states in both current planes, in a pattern that gives runs of equal and of
// different neighbours in the drawing order. The next planes hold something else entirely,
// so drawing them instead would show.
TBoard MixedBoard() {
  constexpr TCellState states[] = {csBorder, csEmpty, csAlive, csNewborn};
  TBoard board{};
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      board.CurDown[CellIndex(col, row)] = states[(col * 7 + row * 3) % 4];
      board.CurUp[CellIndex(col, row)] = states[(col * 5 + row * 3 + 1) % 4];
    }
  }
  board.NextDown.fill(csNewborn);
  board.NextUp.fill(csNewborn);
  return board;
}

std::string Describe(const TPlacedGlyph& glyph) {
  return std::string(glyph.Layer == lyDown ? "▼" : "▲") + "(" + std::to_string(glyph.Col) + ", " +
         std::to_string(glyph.Row) + ")";
}

}  // namespace

class TBoardViewTest : public QObject {
  Q_OBJECT

 private slots:
  void setupSetsClearBrushAnd15Points();
  void draws1800GlyphsInOrder();
  void placesTheExampleGlyphs_data();
  void placesTheExampleGlyphs();
  void selectsTheColourOfEachState_data();
  void selectsTheColourOfEachState();
  void unknownStateSelectsNothing_data();
  void unknownStateSelectsNothing();
  void setsEachGlyphsColourJustBeforeIt();
  void unknownStateDrawsInThePreviousColour();
};

void TBoardViewTest::setupSetsClearBrushAnd15Points() {
  TRecordingCanvas canvas;
  SetupBoardCanvas(canvas);
  QCOMPARE(canvas.Calls.size(), 2u);
  QCOMPARE(canvas.Brush, bsClear);
  QCOMPARE(canvas.FontSize, 15);
  QCOMPARE(canvas.Color, clWindowText);
}

void TBoardViewTest::draws1800GlyphsInOrder() {
  const TBoard board = MixedBoard();
  TRecordingCanvas canvas;
  DrawBoard(board, canvas);

  const std::vector<TCanvasCall> outputs = canvas.TextOuts();
  const std::vector<TPlacedGlyph> expected = ExpectedOrder();
  QCOMPARE(outputs.size(), 1800u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TPlacedGlyph& glyph = expected[i];
    const std::string where = "output " + std::to_string(i) + ", " + Describe(glyph);
    QVERIFY2(outputs[i].X == glyph.X && outputs[i].Y == glyph.Y, where.c_str());
    QVERIFY2(outputs[i].Text == (glyph.Layer == lyDown ? "\u25BC" : "\u25B2"), where.c_str());
    const TPixelPoint at = GlyphTopLeft(glyph.Layer, glyph.Col, glyph.Row);
    QVERIFY2(at.X == glyph.X && at.Y == glyph.Y, ("GlyphTopLeft of " + where).c_str());
  }
  // Drawing only draws: no set-up of its own.
  for (const TCanvasCall& call : canvas.Calls) {
    QVERIFY(call.Kind == TCanvasCall::ckTextOut || call.Kind == TCanvasCall::ckFontColor);
  }
}

void TBoardViewTest::placesTheExampleGlyphs_data() {
  QTest::addColumn<int>("output");
  QTest::addColumn<TLayer>("layer");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::newRow("down (0,0) first") << 0 << lyDown << 0 << 0 << 10 << 10;
  QTest::newRow("down (0,1)") << 1 << lyDown << 0 << 1 << 0 << 27;
  QTest::newRow("up (0,1)") << 2 << lyUp << 0 << 1 << 10 << 29;
  QTest::newRow("up (0,0)") << 3 << lyUp << 0 << 0 << 0 << 12;
  QTest::newRow("down (0,2) next pair") << 4 << lyDown << 0 << 2 << 10 << 44;
  QTest::newRow("down (1,0) next column") << 60 << lyDown << 1 << 0 << 30 << 10;
  QTest::newRow("down (29,29)") << 1797 << lyDown << 29 << 29 << 580 << 503;
  QTest::newRow("up (29,28) last") << 1799 << lyUp << 29 << 28 << 580 << 488;
}

void TBoardViewTest::placesTheExampleGlyphs() {
  QFETCH(int, output);
  QFETCH(TLayer, layer);
  QFETCH(int, col);
  QFETCH(int, row);
  QFETCH(int, x);
  QFETCH(int, y);

  QCOMPARE(GlyphTopLeft(layer, col, row), (TPixelPoint{x, y}));

  TRecordingCanvas canvas;
  DrawBoard(TBoard{}, canvas);
  const TCanvasCall call = canvas.TextOuts().at(static_cast<std::size_t>(output));
  QCOMPARE(call.X, x);
  QCOMPARE(call.Y, y);
  QCOMPARE(call.Text, std::string(layer == lyDown ? DownGlyph : UpGlyph));
}

void TBoardViewTest::selectsTheColourOfEachState_data() {
  QTest::addColumn<TCellState>("state");
  QTest::addColumn<TColor>("color");
  QTest::newRow("border") << csBorder << clBtnFace;
  QTest::newRow("empty") << csEmpty << clWhite;
  QTest::newRow("alive") << csAlive << clRed;
  QTest::newRow("newborn") << csNewborn << clBlue;
}

void TBoardViewTest::selectsTheColourOfEachState() {
  QFETCH(TCellState, state);
  QFETCH(TColor, color);
  TRecordingCanvas canvas;
  SelectCellColor(canvas, state);
  QCOMPARE(canvas.Calls.size(), 1u);
  QCOMPARE(canvas.Calls[0].Kind, TCanvasCall::ckFontColor);
  QCOMPARE(canvas.Color, color);
}

void TBoardViewTest::unknownStateSelectsNothing_data() {
  QTest::addColumn<int>("state");
  QTest::newRow("2") << 2;
  QTest::newRow("11") << 11;
  QTest::newRow("37") << 37;
  QTest::newRow("101") << 101;
  QTest::newRow("255") << 255;
}

void TBoardViewTest::unknownStateSelectsNothing() {
  QFETCH(int, state);
  TRecordingCanvas canvas;
  canvas.SetFontColor(clBlue);
  SelectCellColor(canvas, static_cast<TCellState>(state));
  QCOMPARE(canvas.Calls.size(), 1u);
  QCOMPARE(canvas.Color, clBlue);
}

void TBoardViewTest::setsEachGlyphsColourJustBeforeIt() {
  const TBoard board = MixedBoard();
  TRecordingCanvas canvas;
  DrawBoard(board, canvas);

  const std::vector<TPlacedGlyph> expected = ExpectedOrder();
  std::size_t output = 0;
  for (std::size_t i = 0; i < canvas.Calls.size(); ++i) {
    if (canvas.Calls[i].Kind != TCanvasCall::ckTextOut) {
      continue;
    }
    QVERIFY(output < expected.size());
    const TPlacedGlyph& glyph = expected[output];
    const TColor color = ExpectedColor(StateOf(board, glyph)).value_or(clWindowText);
    const std::string where = "output " + std::to_string(output) + ", " + Describe(glyph);
    QVERIFY2(i > 0 && canvas.Calls[i - 1].Kind == TCanvasCall::ckFontColor, where.c_str());
    QVERIFY2(canvas.Calls[i - 1].Value == color, where.c_str());
    QVERIFY2(canvas.Calls[i].Color == color, where.c_str());
    ++output;
  }
  QCOMPARE(output, 1800u);
}

void TBoardViewTest::unknownStateDrawsInThePreviousColour() {
  // ▲(5,4) is drawn just before ▼(5,6); ▼(5,6) holds a byte that is no state.
  TBoard board{};
  Cell(board, lyUp, 5, 4) = csAlive;
  Cell(board, lyDown, 5, 6) = static_cast<TCellState>(37);
  TRecordingCanvas canvas;
  canvas.SetFontColor(clWindowText);
  DrawBoard(board, canvas);

  const auto isCell = [](const TCanvasCall& call, int x, int y) {
    return call.Kind == TCanvasCall::ckTextOut && call.X == x && call.Y == y;
  };
  const TPixelPoint before = GlyphTopLeft(lyUp, 5, 4);
  const TPixelPoint unknown = GlyphTopLeft(lyDown, 5, 6);
  std::size_t i = 0;
  while (i < canvas.Calls.size() && !isCell(canvas.Calls[i], unknown.X, unknown.Y)) {
    ++i;
  }
  QVERIFY(i < canvas.Calls.size());
  QVERIFY(isCell(canvas.Calls[i - 1], before.X, before.Y));
  QCOMPARE(canvas.Calls[i - 1].Color, clRed);
  QCOMPARE(canvas.Calls[i].Color, clRed);
  QCOMPARE(canvas.Calls[i + 1].Kind, TCanvasCall::ckFontColor);
}

QTEST_MAIN(TBoardViewTest)
#include "BoardViewTest.moc"
