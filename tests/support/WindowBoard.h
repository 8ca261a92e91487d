#pragma once

#include <QPoint>
#include <QTest>
#include <initializer_list>

#include "tests/support/BoardPoints.h"
#include "ui/Daruzive.h"
#include "view/BoardEditing.h"

// A point of the main window's client area well inside a triangle of the board.
inline QPoint PointInside(TLayer layer, int col, int row) {
  const TPixelPoint pixel = PixelInside(layer, col, row);
  return {pixel.X, pixel.Y};
}

// Empties the window's board (全消去) and clicks the given triangles alive, one stroke each.
inline void DrawCells(TMainForm& form, std::initializer_list<TCellRef> cells) {
  form.N5Click();
  for (const TCellRef& cell : cells) {
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {},
                      PointInside(cell.Layer, cell.Col, cell.Row));
  }
}
