/*
 * Draws an object's cells into a pixmap from the triangles ObjectDrawing lays out, and puts the
 * cells on the clipboard as RLE. The notation for the RLE is a session-wide value:
 * SetObjectCopyNotation sets it, and CopyObjectRle reads it on each copy.
 */
#include "ui/ObjectShare.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>

#include "automaton/rle/Rle.h"
#include "cmake/ProgramIdentity.h"
#include "ui/ObjectTexts.h"
#include "view/ObjectDrawing.h"

namespace {

// Chosen by the user's last copy of the board, for the session.
TRuleNotation ObjectCopyNotation = rnNeighbourhood;

}  // namespace

QPixmap ObjectPixmap(const TGridPattern& cells) {
  QPixmap pixmap(ObjectDrawingWidth, ObjectDrawingHeight);
  // Areas the triangles leave uncovered stay transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // With no pen, each triangle is filled without an outline.
  painter.setPen(Qt::NoPen);
  for (const TDrawnTriangle& triangle : ObjectDrawing(cells)) {
    QPolygonF polygon;
    for (const TPointF& corner : triangle.Corners) {
      polygon << QPointF(corner.X, corner.Y);
    }
    // The board's colours: red for the living, white for the empty, with a thin gap between.
    painter.setBrush(triangle.Living ? QColor(255, 0, 0) : QColor(255, 255, 255));
    painter.drawPolygon(polygon);
  }
  painter.end();
  return pixmap;
}

void CopyObjectRle(const TGridPattern& cells, TObjectKind kind, const std::string& code,
                   const TRuleBounds& rule) {
  // The RLE comment reads the program name and version, a comma, then the kind's text, plus a
  // space and the code when the code is not empty.
  std::string comment =
      std::string(ProgramName) + " " + ProgramVersion + ", " + ObjectKindText(kind).toStdString();
  if (!code.empty()) {
    comment += " " + code;
  }
  const std::string text = WritePatternRle(cells, rule, comment, ObjectCopyNotation);
  // The length is passed explicitly, so the whole UTF-8 text converts without relying on a
  // terminating null.
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SetObjectCopyNotation(TRuleNotation notation) {
  ObjectCopyNotation = notation;
}
