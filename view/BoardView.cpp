#include "view/BoardView.h"

namespace {

// Rows are drawn in pairs: the even row's ▼, the odd row's ▼, the odd row's ▲, the even row's
// ▲. The glyphs' anti-aliased edges overlap a little, so the order decides which colour the
// shared edge pixels lean to.
constexpr int RowPairs = BoardSize / 2;

void DrawTriangle(TCanvas& canvas, const TPlane& plane, TLayer layer, int col, int row) {
  SelectCellColor(canvas, plane[CellIndex(col, row)]);
  const TPixelPoint at = GlyphTopLeft(layer, col, row);
  canvas.TextOut(at.X, at.Y, layer == lyDown ? DownGlyph : UpGlyph);
}

}  // namespace

void SetupBoardCanvas(TCanvas& canvas) {
  canvas.SetBrushStyle(bsClear);
  canvas.SetFontSize(GlyphPoints);
}

void SelectCellColor(TCanvas& canvas, TCellState state) {
  switch (state) {
    case csBorder:
      // The ring is drawn in the face colour, so it is there but not seen.
      canvas.SetFontColor(clBtnFace);
      break;
    case csEmpty:
      canvas.SetFontColor(clWhite);
      break;
    case csAlive:
      canvas.SetFontColor(clRed);
      break;
    case csNewborn:
      canvas.SetFontColor(clBlue);
      break;
    default:
      break;
  }
}

void DrawBoard(const TBoard& board, TCanvas& canvas) {
  for (int col = 0; col < BoardSize; ++col) {
    for (int k = 0; k < RowPairs; ++k) {
      const int even = 2 * k;
      const int odd = 2 * k + 1;
      DrawTriangle(canvas, board.CurDown, lyDown, col, even);
      DrawTriangle(canvas, board.CurDown, lyDown, col, odd);
      DrawTriangle(canvas, board.CurUp, lyUp, col, odd);
      DrawTriangle(canvas, board.CurUp, lyUp, col, even);
    }
  }
}
