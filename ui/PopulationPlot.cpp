#include "ui/PopulationPlot.h"

#include <QPainter>
#include <array>

#include "view/PlotScale.h"

namespace {

constexpr int TextLine = 15;  // one line of the 12-px window font
constexpr int HeaderLines = 5;

const QColor LivingColor(255, 0, 0);
const QColor NewbornColor(0, 0, 255);
const QColor GridColor(200, 200, 200);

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
  if (text != Run) {
    Run = text;
    update();
  }
}

void TPopulationPlot::SetFate(const QString& text) {
  if (text != Fate) {
    Fate = text;
    update();
  }
}

TPlotScale TPopulationPlot::Scale() const {
  return ScaleFor(History.MostLiving());
}

QRect TPopulationPlot::CurveArea() const {
  // Room above for two lines of figures, two for the fate and one for the scale's top, and
  // one line below.
  return QRect(2, HeaderLines * TextLine + 6, width() - 4,
               height() - (HeaderLines + 1) * TextLine - 12);
}

void TPopulationPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setFont(font());

  painter.setPen(LivingColor);
  painter.drawText(QRect(2, 0, width() - 4, TextLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("個体数 %1").arg(Current.Living));
  painter.setPen(NewbornColor);
  painter.drawText(QRect(2, TextLine, width() - 4, TextLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("誕生 %1").arg(Current.Newborn));
  painter.setPen(palette().windowText().color());
  painter.drawText(QRect(2, 0, width() - 4, TextLine), Qt::AlignRight | Qt::AlignVCenter, Run);
  // A long fate ("周期 12 (世代 12345 から)") takes the second of its two lines.
  painter.drawText(QRect(2, 2 * TextLine, width() - 4, 2 * TextLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Fate);

  const QRect area = CurveArea();
  const TPlotScale scale = Scale();
  const int top = scale.Top;
  painter.fillRect(area, Qt::white);
  painter.setPen(GridColor);
  for (int line = scale.Step; line < top; line += scale.Step) {
    const int y = area.bottom() - (area.height() - 1) * line / top;
    painter.drawLine(area.left(), y, area.right(), y);
  }
  painter.setPen(palette().windowText().color());
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.drawText(QRect(2, 4 * TextLine + 2, width() - 4, TextLine),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("0〜%1, 線 %2 毎").arg(top).arg(scale.Step));
  painter.drawText(QRect(0, area.bottom() + 4, width(), TextLine), Qt::AlignHCenter,
                   QStringLiteral("直近 %1 世代").arg(TPopulationHistory::Capacity));

  const int size = History.Size();
  if (size < 2) {
    return;
  }
  // The newest generation at the right edge; a full history spans the whole width.
  const double dx = double(area.width() - 1) / (TPopulationHistory::Capacity - 1);
  const double x0 = area.right() - dx * (size - 1);
  const double yScale = double(area.height() - 1) / top;
  // Fixed arrays: repainting with every generation allocates nothing for the curves.
  std::array<QPointF, TPopulationHistory::Capacity> living;
  std::array<QPointF, TPopulationHistory::Capacity> newborn;
  for (int i = 0; i < size; ++i) {
    const TPopulation& sample = History.At(i);
    const auto at = static_cast<std::size_t>(i);
    living[at] = QPointF(x0 + dx * i, area.bottom() - yScale * sample.Living);
    newborn[at] = QPointF(x0 + dx * i, area.bottom() - yScale * sample.Newborn);
  }
  painter.setClipRect(area);
  painter.setPen(QPen(NewbornColor, 1));
  painter.drawPolyline(newborn.data(), size);
  painter.setPen(QPen(LivingColor, 1));
  painter.drawPolyline(living.data(), size);
}
