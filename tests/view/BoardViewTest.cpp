/*
 * Tests the board's drawing against a recording canvas. SetupBoardCanvas alone sets the brush and
 * font; DrawBoard then emits 1800 glyphs in a fixed order, with a font-colour call before each;
 * SelectCellColor maps each state to one colour. The expected order and pixel positions are
 * written out independently in ExpectedOrder and compared with both the recorded TextOut calls and
 * GlyphTopLeft. MixedBoard fills the current planes with every state, so that colour changes and
 * repeats both occur. Bytes that are no state must leave the previous colour in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ExpectedColor.h"
#include "tests/support/RecordingCanvas.h"
#include "view/BoardEditing.h"
#include "view/BoardView.h"

namespace {

// One expected glyph: which cell it shows and the pixel where its text starts.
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
  // 30 columns of 15 row pairs, four glyphs each, give the 1800 outputs, so a column spans 60
  // outputs and output 60 is the first glyph of column 1.
  for (int col = 0; col < 30; ++col) {
    for (int k = 0; k < 15; ++k) {
      // Columns are 20 px apart and row pairs 34 px, so each row sits 17 px below the last. For
      // col 29, k 14, the odd ▼ lands at x 580, y 34·14 + 27 = 503, and is output 29·60 + 14·4 + 1
      // = 1797.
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
      // The two planes use different multipliers and an offset of 1, so a glyph and its neighbour
      // in drawing order often differ in state and sometimes repeat, exercising both colour
      // changes and unchanged colours.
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

TEST(BoardView, SetupSetsClearBrushAnd15Points) {
  TRecordingCanvas canvas;
  SetupBoardCanvas(canvas);
  // Exactly two calls: setup sets only the brush and the font size, and the colour still reads
  // clWindowText afterwards.
  EXPECT_EQ(canvas.Calls.size(), 2u);
  EXPECT_EQ(canvas.Brush, bsClear);
  EXPECT_EQ(canvas.FontSize, 15);
  EXPECT_EQ(canvas.Color, clWindowText);
}

TEST(BoardView, Draws1800GlyphsInOrder) {
  const TBoard board = MixedBoard();
  TRecordingCanvas canvas;
  DrawBoard(board, canvas);

  const std::vector<TCanvasCall> outputs = canvas.TextOuts();
  const std::vector<TPlacedGlyph> expected = ExpectedOrder();
  // A count other than 1800 stops the test before the outputs are indexed by the expected list.
  ASSERT_EQ(outputs.size(), 1800u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TPlacedGlyph& glyph = expected[i];
    const std::string where = "output " + std::to_string(i) + ", " + Describe(glyph);
    ASSERT_TRUE(outputs[i].X == glyph.X && outputs[i].Y == glyph.Y) << where;
    // Each call writes one glyph, the UTF-8 encoding of U+25BC for ▼ or U+25B2 for ▲.
    ASSERT_EQ(outputs[i].Text, glyph.Layer == lyDown ? "\u25BC" : "\u25B2") << where;
    const TPixelPoint at = GlyphTopLeft(glyph.Layer, glyph.Col, glyph.Row);
    ASSERT_TRUE(at.X == glyph.X && at.Y == glyph.Y) << "GlyphTopLeft of " << where;
  }
  // Drawing only draws: no set-up of its own.
  for (const TCanvasCall& call : canvas.Calls) {
    // Colour calls are expected because DrawBoard selects a colour per glyph; a brush or font-size
    // call would mean the drawing also set up the canvas.
    EXPECT_TRUE(call.Kind == TCanvasCall::ckTextOut || call.Kind == TCanvasCall::ckFontColor);
  }
}

TEST(BoardView, PlacesTheExampleGlyphs) {
  const struct {
    const char* Name;
    std::size_t Output;
    TLayer Layer;
    int Col;
    int Row;
    int X;
    int Y;
  } cases[] = {
      {"down (0,0) first", 0, lyDown, 0, 0, 10, 10},
      {"down (0,1)", 1, lyDown, 0, 1, 0, 27},
      {"up (0,1)", 2, lyUp, 0, 1, 10, 29},
      {"up (0,0)", 3, lyUp, 0, 0, 0, 12},
      {"down (0,2) next pair", 4, lyDown, 0, 2, 10, 44},
      {"down (1,0) next column", 60, lyDown, 1, 0, 30, 10},
      {"down (29,29)", 1797, lyDown, 29, 29, 580, 503},
      {"up (29,28) last", 1799, lyUp, 29, 28, 580, 488},
  };
  TRecordingCanvas canvas;
  // An empty board is enough here, since only positions and glyphs are checked, not colours.
  DrawBoard(TBoard{}, canvas);
  const std::vector<TCanvasCall> outputs = canvas.TextOuts();
  for (const auto& c : cases) {
    EXPECT_EQ(GlyphTopLeft(c.Layer, c.Col, c.Row), (TPixelPoint{c.X, c.Y})) << c.Name;
    const TCanvasCall& call = outputs.at(c.Output);
    EXPECT_EQ(call.X, c.X) << c.Name;
    EXPECT_EQ(call.Y, c.Y) << c.Name;
    EXPECT_EQ(call.Text, std::string(c.Layer == lyDown ? DownGlyph : UpGlyph)) << c.Name;
  }
}

TEST(BoardView, SelectsTheColourOfEachState) {
  const struct {
    TCellState State;
    TColor Color;
  } cases[] = {{csBorder, clBtnFace}, {csEmpty, clWhite}, {csAlive, clRed}, {csNewborn, clBlue}};
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    SelectCellColor(canvas, c.State);
    // Each known state gives exactly one call, a font-colour change.
    ASSERT_EQ(canvas.Calls.size(), 1u);
    EXPECT_EQ(canvas.Calls[0].Kind, TCanvasCall::ckFontColor);
    EXPECT_EQ(canvas.Color, c.Color) << int{c.State};
  }
}

TEST(BoardView, UnknownStateSelectsNothing) {
  for (const int state : {2, 11, 37, 101, 255}) {
    TRecordingCanvas canvas;
    // This is the one recorded call; the unknown byte must add none, leaving the count at 1 and
    // the colour blue.
    canvas.SetFontColor(clBlue);
    SelectCellColor(canvas, static_cast<TCellState>(state));
    EXPECT_EQ(canvas.Calls.size(), 1u) << state;
    EXPECT_EQ(canvas.Color, clBlue) << state;
  }
}

TEST(BoardView, SetsEachGlyphsColourJustBeforeIt) {
  const TBoard board = MixedBoard();
  TRecordingCanvas canvas;
  DrawBoard(board, canvas);

  const std::vector<TPlacedGlyph> expected = ExpectedOrder();
  std::size_t output = 0;
  // Each TextOut is paired with the next expected glyph. The call just before it must be the
  // colour change for that glyph's state, and the colour recorded with the TextOut must match it.
  for (std::size_t i = 0; i < canvas.Calls.size(); ++i) {
    if (canvas.Calls[i].Kind != TCanvasCall::ckTextOut) {
      continue;
    }
    ASSERT_LT(output, expected.size());
    const TPlacedGlyph& glyph = expected[output];
    const TColor color = ExpectedColor(StateOf(board, glyph)).value_or(clWindowText);
    const std::string where = "output " + std::to_string(output) + ", " + Describe(glyph);
    ASSERT_TRUE(i > 0 && canvas.Calls[i - 1].Kind == TCanvasCall::ckFontColor) << where;
    ASSERT_EQ(canvas.Calls[i - 1].Value, color) << where;
    ASSERT_EQ(canvas.Calls[i].Color, color) << where;
    ++output;
  }
  EXPECT_EQ(output, 1800u);
}

TEST(BoardView, UnknownStateDrawsInThePreviousColour) {
  // ▲(5,4) is drawn just before ▼(5,6); ▼(5,6) holds a byte that is no state.
  TBoard board{};
  Cell(board, lyUp, 5, 4) = csAlive;
  Cell(board, lyDown, 5, 6) = static_cast<TCellState>(37);
  TRecordingCanvas canvas;
  // A known starting colour, so that any fallback to clWindowText would differ from the red
  // expected below.
  canvas.SetFontColor(clWindowText);
  DrawBoard(board, canvas);

  const auto isCell = [](const TCanvasCall& call, int x, int y) {
    return call.Kind == TCanvasCall::ckTextOut && call.X == x && call.Y == y;
  };
  const TPixelPoint before = GlyphTopLeft(lyUp, 5, 4);
  const TPixelPoint unknown = GlyphTopLeft(lyDown, 5, 6);
  std::size_t i = 0;
  // Finds the TextOut of the unknown cell by its pixel position; if none is found, i equals the
  // call count and the assertion after the loop fails.
  while (i < canvas.Calls.size() && !isCell(canvas.Calls[i], unknown.X, unknown.Y)) {
    ++i;
  }
  ASSERT_TRUE(i > 0 && i + 1 < canvas.Calls.size());
  // No colour call stands between the two glyphs: the unknown byte selected nothing, so its glyph
  // keeps the red of ▲(5,4), and drawing resumes with a colour call for the next glyph.
  EXPECT_TRUE(isCell(canvas.Calls[i - 1], before.X, before.Y));
  EXPECT_EQ(canvas.Calls[i - 1].Color, clRed);
  EXPECT_EQ(canvas.Calls[i].Color, clRed);
  EXPECT_EQ(canvas.Calls[i + 1].Kind, TCanvasCall::ckFontColor);
}

}  // namespace
