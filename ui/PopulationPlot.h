#pragma once

#include <QWidget>

#include "automaton/board/Population.h"
#include "automaton/history/PopulationHistory.h"
#include "view/PlotScale.h"

// A small plot of the living (red) and newborn (blue) triangles per generation over the
// history it is given, newest on the right. Its header gives the board's current figures,
// whether the generations run, what is known of the board's fate, and the scale.
class TPopulationPlot : public QWidget {
  Q_OBJECT

 public:
  TPopulationPlot(const TPopulationHistory& history, QWidget* parent);

  // The board's population now, which edits and fills change between generations.
  void SetCurrent(const TPopulation& population);
  // "実行中" or "停止中" beside the figures.
  void SetRunning(bool running);
  // The board's fate in words, or nothing while none is known. It has two lines of the
  // header, broken between words, shortened where it must be; the tooltip gives it whole.
  void SetFate(const QString& text);

  const QString& RunText() const { return Run; }
  const QString& FateLine() const { return Fate; }
  // The fate as its lines show it.
  QStringList FateLayout() const;

  // The scale the history needs now, and the area the curves are drawn in.
  TPlotScale Scale() const;
  QRect CurveArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TPopulationHistory& History;
  TPopulation Current;
  QString Run;
  QString Fate;
};
