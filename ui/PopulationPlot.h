#pragma once

#include <QWidget>

#include "Population.h"
#include "PopulationHistory.h"

// A small plot of the living (red) and newborn (blue) triangles per generation over the
// history it is given, newest on the right, with the scale's top and the board's current
// figures written out.
class TPopulationPlot : public QWidget {
  Q_OBJECT

 public:
  TPopulationPlot(const TPopulationHistory& history, QWidget* parent);

  // The board's population now, which edits and fills change between generations.
  void SetCurrent(const TPopulation& population);

  // The scale the history needs now, and the area the curves are drawn in.
  TPlotScale Scale() const;
  QRect CurveArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TPopulationHistory& History;
  TPopulation Current;
};
