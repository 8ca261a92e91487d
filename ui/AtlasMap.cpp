#include "ui/AtlasMap.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "automaton/Rle.h"
#include "ui/RuleTexts.h"
#include "view/AtlasGeometry.h"

namespace {

constexpr int LegendTop = AtlasTop + AtlasMapSide + 10;
constexpr int LegendHeight = 20;

QRect Rect(const TPixelRect& rect) {
  return {rect.Left, rect.Top, rect.Width, rect.Height};
}

// The squares of one block of seven along an axis start here.
int BlockStart(int block) {
  return AtlasOffset(block * AtlasBlock);
}

constexpr int BlockLength = AtlasBlock * AtlasSquare;

}  // namespace

TAtlasMap::TAtlasMap(QWidget* parent) : QWidget(parent) {
  setFixedSize(AtlasLeft + AtlasMapSide + 8, LegendTop + LegendHeight + 4);
  setMouseTracking(true);
}

void TAtlasMap::SetResult(int index, const TRuleSummary& summary) {
  if (index < 0 || index >= RuleSetCount) {
    return;
  }
  Summaries[static_cast<std::size_t>(index)] = summary;
  update(Rect(AtlasSquareRect(index)));
}

const std::optional<TRuleSummary>& TAtlasMap::Result(int index) const {
  return Summaries.at(static_cast<std::size_t>(index));
}

void TAtlasMap::SetCurrentRule(const TRuleBounds& rule) {
  const int index = RuleSetIndex(rule);
  if (index != Current) {
    Current = index;
    update();
  }
}

QColor TAtlasMap::FateColor(std::optional<TFateKind> fate) {
  // Okabe and Ito's colours, which readers with any common colour blindness tell apart.
  if (!fate) {
    return {221, 221, 221};
  }
  switch (*fate) {
    case fkDiesOut:
      return {0, 0, 0};
    case fkStill:
      return {86, 180, 233};  // sky blue
    case fkPeriodic:
      return {240, 228, 66};  // yellow
    case fkUnknown:
    case fkMoving:  // the survey's search looks for no motion
      break;
  }
  return {213, 94, 0};  // vermillion: no repeat
}

QString TAtlasMap::SquareTip(int index) const {
  return AtlasTip(RuleSetAt(index), Result(index));
}

bool TAtlasMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<int> index = AtlasSquareAt(help->pos().x(), help->pos().y());
    if (index) {
      QToolTip::showText(help->globalPos(), SquareTip(*index), this, Rect(AtlasSquareRect(*index)));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void TAtlasMap::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<int> index = AtlasSquareAt(at.x(), at.y());
  if (event->button() == Qt::LeftButton && index) {
    emit RuleChosen(RuleSetAt(*index));
  }
}

void TAtlasMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int index = 0; index < RuleSetCount; ++index) {
    const std::optional<TRuleSummary>& summary = Result(index);
    const std::optional<TFateKind> fate =
        summary ? std::optional<TFateKind>(MostCommonFate(*summary)) : std::nullopt;
    painter.fillRect(Rect(AtlasSquareRect(index)), FateColor(fate));
  }
  if (Current >= 0) {
    // Black outside, white inside: it shows on every colour of the map.
    const QRect square = Rect(AtlasSquareRect(Current));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(square.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(square.adjusted(-1, -1, 0, 0));
  }
  PaintLabels(painter);
  PaintLegend(painter);
}

// Blocks of seven by the lower bound, and within them a digit per upper bound: live pairs
// down the left, empty pairs across the top.
void TAtlasMap::PaintLabels(QPainter& painter) const {
  painter.setPen(palette().windowText().color());
  QFont small = font();
  small.setPixelSize(9);
  painter.drawText(QRect(0, 0, AtlasLeft - 2, AtlasTop - 2), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("生存↓\n誕生→"));
  for (int block = 0; block < AtlasBlock; ++block) {
    const int start = BlockStart(block);
    painter.setFont(font());
    painter.drawText(QRect(AtlasLeft + start, 12, BlockLength, 14), Qt::AlignCenter,
                     QString::number(block));
    painter.drawText(QRect(0, AtlasTop + start, 18, BlockLength), Qt::AlignCenter,
                     QString::number(block));
    painter.setFont(small);
    for (int upper = 0; upper < AtlasBlock; ++upper) {
      const int at = AtlasOffset(block * AtlasBlock + upper);
      painter.drawText(QRect(AtlasLeft + at, AtlasTop - 12, AtlasSquare, 11), Qt::AlignCenter,
                       QString::number(upper));
      painter.drawText(QRect(AtlasLeft - 12, AtlasTop + at, 11, AtlasSquare), Qt::AlignCenter,
                       QString::number(upper));
    }
  }
  painter.setFont(font());
}

void TAtlasMap::PaintLegend(QPainter& painter) const {
  const struct {
    std::optional<TFateKind> Fate;
    QString Text;
  } entries[] = {{fkDiesOut, FateName(fkDiesOut)},
                 {fkStill, FateName(fkStill)},
                 {fkPeriodic, FateName(fkPeriodic)},
                 {fkUnknown, FateName(fkUnknown)},
                 {std::nullopt, QStringLiteral("未計算")}};
  int x = AtlasLeft;
  painter.setPen(palette().windowText().color());
  for (const auto& entry : entries) {
    painter.fillRect(QRect(x, LegendTop + 4, 12, 12), FateColor(entry.Fate));
    painter.drawRect(QRect(x, LegendTop + 4, 12, 12).adjusted(0, 0, -1, -1));
    const int width = painter.fontMetrics().horizontalAdvance(entry.Text);
    painter.drawText(QRect(x + 16, LegendTop, width + 2, LegendHeight), Qt::AlignVCenter,
                     entry.Text);
    x += 16 + width + 14;
  }
}
