#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "automaton/objects/PlaneRun.h"
#include "view/PlaneGeometry.h"
#include "view/PlaneView.h"

class TQtCanvas;

// The plane window's view of the unbounded plane: zoomed with the wheel and with + and −
// about the pointer (or the middle when the pointer is elsewhere), panned by dragging with the
// right or middle button and with the arrow keys. The left button edits: a click toggles a
// triangle and a drag paints the state that click gave, through OnEdit.
class TPlaneCanvas : public QWidget {
  Q_OBJECT

 public:
  TPlaneCanvas(QWidget* parent, const TPlaneRun& run);
  ~TPlaneCanvas() override;

  const TPlaneGeometry& Geometry() const { return View; }
  void SetGeometry(const TPlaneGeometry& geometry);
  // The whole pattern in view, as large as it fits.
  void FitPattern();
  // Keeps a moving pattern in view: when its box leaves the view's middle part, the view is
  // centred on it again, at a smaller scale if it no longer fits.
  void Follow();
  void ZoomBy(double factor);
  void PanBy(double dx, double dy);

  // A triangle pressed with the left button (`first`) or passed over while it is held.
  std::function<void(TGridCell cell, bool first)> OnEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TPointF ZoomCentre() const;

  const TPlaneRun& Run;
  TPlaneGeometry View;
  TPlaneImage Image;
  std::unique_ptr<TQtCanvas> Canvas;
  QPoint PanFrom;
  bool Panning = false;
  bool Editing = false;
  TGridCell LastEdited;
};

// A cycle's cells coloured by their own periods, fitted to the widget.
class TPeriodMap : public QWidget {
  Q_OBJECT

 public:
  explicit TPeriodMap(QWidget* parent);
  ~TPeriodMap() override;
  void SetCells(std::vector<TCellPeriod> cells, int fullPeriod);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<TCellPeriod> Cells;
  int FullPeriod = 1;
  TPlaneImage Image;
  std::unique_ptr<TQtCanvas> Canvas;
};
