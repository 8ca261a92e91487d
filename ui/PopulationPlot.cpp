/*
 * Paints a population plot from a TPopulationHistory held by reference, so each paint shows
 * whatever the history holds at that moment. The setters only store the header's figures and texts
 * and ask for a repaint. PlotGeometry's helpers give every rectangle: the header lines, the fate
 * area, the curve area and the caption. ScaleFor picks the vertical range from the history's
 * largest living count, and the curves are polylines clipped to the curve area.
 */
#include "ui/PopulationPlot.h"

#include <QPainter>
#include <array>

#include "view/PlotGeometry.h"
#include "view/PlotScale.h"

namespace {

const QColor LivingColor(255, 0, 0);
const QColor NewbornColor(0, 0, 255);
const QColor GridColor(200, 200, 200);

QRect Rect(const TPixelRect& rect) {
  return {rect.Left, rect.Top, rect.Width, rect.Height};
}

}  // namespace

TPopulationPlot::TPopulationPlot(const TPopulationHistory& history, QWidget* parent)
    : QWidget(parent), History(history) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPopulationPlot::SetCurrent(const TPopulation& population) {
  Current = population;
  update();
}

void TPopulationPlot::SetRunning(bool running) {
  const QString text = running ? QStringLiteral("実行中") : QStringLiteral("停止中");
  // Repaints only when the text changes, so calling this on every generation costs nothing while
  // the state holds.
  if (text != Run) {
    Run = text;
    update();
  }
}

void TPopulationPlot::SetFate(const QString& text) {
  if (text != Fate) {
    Fate = text;
    // The whole fate, also where its lines had to shorten it.
    setToolTip(Fate);
    update();
  }
}

QStringList TPopulationPlot::FateLayout() const {
  const QFontMetrics metrics(font());
  // BreakAtSpaces measures the candidate lines with the widget font's advance and fits them into
  // the fate area's width in at most PlotFateLines lines.
  const TTextLines laid = BreakAtSpaces(
      Fate.toStdString(), PlotFateArea(width()).Width, PlotFateLines, [&](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
      });
  QStringList lines;
  for (const std::string& line : laid.Lines) {
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

TPlotScale TPopulationPlot::Scale() const {
  // The scale follows the history's largest living count, not the current figures.
  return ScaleFor(History.MostLiving());
}

QRect TPopulationPlot::CurveArea() const {
  return Rect(PlotCurveArea(width(), height()));
}

void TPopulationPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setFont(font());

  const auto line = [this](int index) { return Rect(PlotHeaderLine(index, width())); };
  const auto leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
  painter.setPen(LivingColor);
  painter.drawText(line(plFigures), leftAligned, QStringLiteral("個体数 %1").arg(Current.Living));
  painter.setPen(NewbornColor);
  painter.drawText(line(plNewborn), leftAligned, QStringLiteral("誕生 %1").arg(Current.Newborn));
  painter.setPen(palette().windowText().color());
  // The run state shares the first header line with the living count, aligned to the right.
  painter.drawText(line(plFigures), Qt::AlignRight | Qt::AlignVCenter, Run);
  const QStringList fate = FateLayout();
  for (int i = 0; i < fate.size(); ++i) {
    painter.drawText(line(plFate + i), leftAligned, fate[i]);
  }

  const QRect area = CurveArea();
  const TPixelRect pixels = PlotCurveArea(width(), height());
  const TPlotScale scale = Scale();
  const int top = scale.Top;
  painter.fillRect(area, Qt::white);
  painter.setPen(GridColor);
  // Grid lines fall at every Step below Top; Top 500 and Step 100 draw four lines, at 100, 200,
  // 300 and 400.
  for (int level = scale.Step; level < top; level += scale.Step) {
    const int y = static_cast<int>(PlotValueY(pixels, level, top));
    painter.drawLine(area.left(), y, area.right(), y);
  }
  painter.setPen(palette().windowText().color());
  // The one-pixel adjustment keeps the right and bottom edges inside the area, because a 1-pixel
  // pen draws one pixel beyond the rectangle's size.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.drawText(line(plScale).translated(0, 2), leftAligned,
                   QStringLiteral("0〜%1, 線 %2 毎").arg(top).arg(scale.Step));
  painter.drawText(Rect(PlotCaption(width(), height())), Qt::AlignHCenter,
                   QStringLiteral("直近 %1 世代").arg(TPopulationHistory::Capacity));

  const int size = History.Size();
  // A curve needs two points; with fewer, only the frame and the texts appear.
  if (size < 2) {
    return;
  }
  // Fixed arrays: repainting with every generation allocates nothing for the curves.
  std::array<QPointF, TPopulationHistory::Capacity> living;
  std::array<QPointF, TPopulationHistory::Capacity> newborn;
  for (int i = 0; i < size; ++i) {
    const TPopulation& sample = History.At(i);
    const auto at = static_cast<std::size_t>(i);
    // Both the history's size and its capacity go into x, so where a sample sits depends on how
    // full the history is.
    const double x = PlotSampleX(pixels, i, size, TPopulationHistory::Capacity);
    living[at] = QPointF(x, PlotValueY(pixels, sample.Living, top));
    newborn[at] = QPointF(x, PlotValueY(pixels, sample.Newborn, top));
  }
  // Clipping keeps the lines inside the curve area.
  painter.setClipRect(area);
  painter.setPen(QPen(NewbornColor, 1));
  // Newborn is drawn first so that the living curve lies on top where the two meet.
  painter.drawPolyline(newborn.data(), size);
  painter.setPen(QPen(LivingColor, 1));
  painter.drawPolyline(living.data(), size);
}
