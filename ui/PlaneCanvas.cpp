/*
 * Draws and steers the plane window's view. TPlaneCanvas holds a TPlaneGeometry that the wheel,
 * the keys and drags change through ZoomAbout and Pan. Each paint hands the run's current and
 * previous generations to DrawPlane with that geometry. Left-button presses and drags become
 * OnEdit calls, one for each newly entered cell. TPeriodMap renders its stored cells into an image
 * and copies the image out through the same canvas type.
 */
#include "ui/PlaneCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "platform/QtCanvas.h"

namespace {

// A wheel notch zooms by √2, a key by 2; the arrow keys move the view an eighth of its size.
constexpr double NotchFactor = 1.4142135623730951;
constexpr double KeyFactor = 2;
constexpr int PanParts = 8;
// How far inside the view's edges a followed pattern is kept, in pixels.
constexpr int FollowMargin = 24;

}  // namespace

TPlaneCanvas::TPlaneCanvas(QWidget* parent, const TPlaneRun& run)
    : QWidget(parent), Run(run), Canvas(std::make_unique<TQtCanvas>(font(), palette())) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  // Tells Qt that the paint event covers every pixel, so the background is not cleared first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TPlaneCanvas::~TPlaneCanvas() = default;

void TPlaneCanvas::SetGeometry(const TPlaneGeometry& geometry) {
  View = geometry;
  update();
}

void TPlaneCanvas::FitPattern() {
  SetGeometry(FitBox(Run.Now().Box(), width(), height()));
}

void TPlaneCanvas::Follow() {
  const TGridBox& box = Run.Now().Box();
  // Nothing is followed on an empty pattern, and nothing changes while the box stays FollowMargin
  // pixels inside the view.
  if (box.Empty() || BoxInView(View, box, width(), height(), FollowMargin)) {
    return;
  }
  TPlaneGeometry centred = FitBox(box, width(), height());
  // When the fitted view would be zoomed in beyond the present one, it is zoomed back about the
  // middle; for example, fitted 8 and present 4 give a factor of 0.5.
  if (centred.Scale > View.Scale) {
    // The scale the user chose stays while the pattern fits at it.
    ZoomAbout(centred, View.Scale / centred.Scale, {width() / 2.0, height() / 2.0});
  }
  SetGeometry(centred);
}

void TPlaneCanvas::ZoomBy(double factor) {
  ZoomAbout(View, factor, ZoomCentre());
  update();
}

void TPlaneCanvas::PanBy(double dx, double dy) {
  Pan(View, dx, dy);
  update();
}

TPointF TPlaneCanvas::ZoomCentre() const {
  // The pointer is taken in widget coordinates, and the added 0.5 aims at the centre of the pixel
  // under it.
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  if (rect().contains(pointer)) {
    return {pointer.x() + 0.5, pointer.y() + 0.5};
  }
  return {width() / 2.0, height() / 2.0};
}

void TPlaneCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas->Begin(painter);
  DrawPlane(Run.Now(), Run.Before(), View, width(), height(), Image, *Canvas);
  Canvas->End();
}

void TPlaneCanvas::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 units per notch, so a fractional step zooms by a fractional power; half a notch
  // zooms by the fourth root of 2.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0) {
    const QPointF at = event->position();
    ZoomAbout(View, std::pow(NotchFactor, notches), {at.x(), at.y()});
    update();
  }
  // The event is accepted even at zero, so it does not reach the parent.
  event->accept();
}

void TPlaneCanvas::keyPressEvent(QKeyEvent* event) {
  // An eighth of the view, at least one pixel, so a tiny widget still pans.
  const double across = std::max(1, width() / PanParts);
  const double down = std::max(1, height() / PanParts);
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomBy(KeyFactor);
      break;
    case Qt::Key_Minus:
      ZoomBy(1 / KeyFactor);
      break;
    case Qt::Key_Left:
      // The left arrow pans with the same sign a drag to the right gives; the other arrows follow
      // the same pattern.
      PanBy(across, 0);
      break;
    case Qt::Key_Right:
      PanBy(-across, 0);
      break;
    case Qt::Key_Up:
      PanBy(0, down);
      break;
    case Qt::Key_Down:
      PanBy(0, -down);
      break;
    default:
      // Other keys go on to QWidget's handling, and the event is not accepted here.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TPlaneCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    Editing = true;
    // The first cell is remembered so that the drag reports only the cells it newly enters.
    LastEdited = CellAtPixel(View, at.x(), at.y());
    if (OnEdit) {
      OnEdit(LastEdited, true);
    }
  } else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
    Panning = true;
    PanFrom = at;
  }
  event->accept();
}

void TPlaneCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (Panning) {
    PanBy(at.x() - PanFrom.x(), at.y() - PanFrom.y());
    PanFrom = at;
  } else if (Editing) {
    const TGridCell cell = CellAtPixel(View, at.x(), at.y());
    // A move within the same triangle sends nothing, and LastEdited advances only while OnEdit is
    // set.
    if (!(cell == LastEdited) && OnEdit) {
      LastEdited = cell;
      OnEdit(cell, false);
    }
  }
  event->accept();
}

void TPlaneCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Editing = false;
  } else {
    // Any button other than the left ends a pan, since only the right and middle buttons start
    // one.
    Panning = false;
  }
  event->accept();
}

TPeriodMap::TPeriodMap(QWidget* parent)
    : QWidget(parent), Canvas(std::make_unique<TQtCanvas>(font(), palette())) {}

TPeriodMap::~TPeriodMap() = default;

void TPeriodMap::SetCells(std::vector<TCellPeriod> cells, int fullPeriod) {
  Cells = std::move(cells);
  FullPeriod = fullPeriod;
  update();
}

void TPeriodMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Canvas->Begin(painter);
  // The map is rendered into Image at the widget's present size, then copied out whole from the
  // origin.
  RenderCellPeriods(Cells, FullPeriod, width(), height(), Image);
  Canvas->PixelsOut(0, 0, Image.Width, Image.Height, Image.Pixels);
  Canvas->End();
}
