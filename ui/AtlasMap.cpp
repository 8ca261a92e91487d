/*
 * Paints the rule atlas map and turns mouse and keyboard input on it into rule choices. Every
 * square's position comes from the TAtlasGeometry in Shape, so painting, tooltip hit tests, clicks
 * and partial repaints all agree on where a square is. SetResult stores one summary per square and
 * repaints only that square. paintEvent colours each square by its most common fate, then draws
 * the outline of Current, the keyboard Cursor's frame while the widget has focus, the labels and
 * the legend. Hover and the arrow keys both show the text of SquareTip, and both a click and Enter
 * emit RuleChosen without changing Current.
 */
#include "ui/AtlasMap.h"

#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "automaton/rle/Rle.h"
#include "ui/RuleTexts.h"
#include "view/ScreenFit.h"

namespace {

// Uses QRect's (x, y, width, height) constructor, so the right edge is Left + Width - 1.
QRect Rect(const TPixelRect& rect) {
  return {rect.Left, rect.Top, rect.Width, rect.Height};
}

struct TLegendItem {
  std::optional<TFateKind> Fate;
  QString Text;
};

// This order is the legend's order. LegendWidths, Shape.Legend and PaintLegend all match entries
// to items by position, so the three lists stay parallel. The last item has no fate and is drawn
// in FateColor's colour for nullopt.
std::vector<TLegendItem> LegendItems() {
  return {{fkDiesOut, FateName(fkDiesOut)},
          {fkStill, FateName(fkStill)},
          {fkPeriodic, FateName(fkPeriodic)},
          {fkUnknown, FateName(fkUnknown)},
          {std::nullopt, QStringLiteral("未計算")}};
}

}  // namespace

TAtlasMap::TAtlasMap(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // SetSquare also fixes the widget's size, so the constructor calls it to get its first size.
  SetSquare(AtlasLargestSquare);
}

void TAtlasMap::SetSquare(int pixels) {
  Shape.Square = pixels;
  // The fixed size is worked out in the current font through LegendWidths, and it is recomputed
  // only here.
  setFixedSize(SizeFor(pixels));
  update();
}

QSize TAtlasMap::SizeFor(int square) const {
  const TAtlasGeometry geometry{square};
  // The width depends only on the square size; the height also needs the legend texts' widths.
  return {geometry.Width(), geometry.Height(LegendWidths())};
}

std::vector<int> TAtlasMap::LegendWidths() const {
  const auto items = LegendItems();
  std::vector<int> widths(items.size());
  std::transform(items.begin(), items.end(), widths.begin(), [this](const TLegendItem& item) {
    return fontMetrics().horizontalAdvance(item.Text);
  });
  return widths;
}

void TAtlasMap::SetResult(int index, const TRuleSummary& summary) {
  // An index outside the rule sets is ignored here, whereas Result uses at() and throws.
  if (index < 0 || index >= RuleSetCount) {
    return;
  }
  Summaries[static_cast<std::size_t>(index)] = summary;
  update(Rect(Shape.SquareRect(index)));
}

const std::optional<TRuleSummary>& TAtlasMap::Result(int index) const {
  return Summaries.at(static_cast<std::size_t>(index));
}

void TAtlasMap::SetCurrentRule(const TRuleBounds& rule) {
  // A rule with no square leaves Current at whatever RuleSetIndex returns for it, and paintEvent
  // draws an outline only when Current >= 0. A repaint happens only on a change.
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
    // fkMoving falls through with fkUnknown to the vermillion below.
    case fkMoving:  // the survey's search looks for no motion
      break;
  }
  return {213, 94, 0};  // vermillion: no repeat
}

QString TAtlasMap::SquareTip(int index) const {
  const TRuleBounds rule = RuleSetAt(index);
  // Without a census book, or with no census for this rule, the tip is the atlas text alone.
  const TCensusEntry* census = Censuses ? Censuses->FindAny(rule) : nullptr;
  if (!census) {
    return AtlasTip(rule, Result(index));
  }
  return AtlasTip(rule, Result(index)) + QLatin1Char('\n') +
         CensusTipLine(NoteOfCensus(census->Census));
}

bool TAtlasMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    // SquareAt gives nothing over the labels, the legend and the gaps between squares.
    const std::optional<int> index = Shape.SquareAt(help->pos().x(), help->pos().y());
    if (index) {
      // Passing the square's rectangle makes Qt hide the tip once the pointer leaves that square,
      // so the next square raises a new ToolTip event with its own text.
      QToolTip::showText(help->globalPos(), SquareTip(*index), this,
                         Rect(Shape.SquareRect(*index)));
    } else {
      QToolTip::hideText();
      // The event is still reported as handled after ignore(), so nothing else shows a tip for the
      // areas between squares.
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void TAtlasMap::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // On the first focus, the cursor starts on the outlined square, or on square 0 when none is
  // outlined. Later focus keeps it where it was, and a click also counts as placing it.
  if (!CursorPlaced) {
    CursorPlaced = true;
    Cursor = Current >= 0 ? Current : 0;
  }
  // The cursor's frame is drawn only while the widget has focus, so gaining and losing focus both
  // repaint.
  update();
}

void TAtlasMap::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TAtlasMap::keyPressEvent(QKeyEvent* event) {
  // Shift is not among these, so Shift with an arrow still moves the cursor. Control, Alt and Meta
  // chords go to the base class.
  const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if ((event->modifiers() & chords) != 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      MoveCursor(TAtlasGeometry::Step(Cursor, -1, 0));
      break;
    case Qt::Key_Right:
      MoveCursor(TAtlasGeometry::Step(Cursor, 1, 0));
      break;
    case Qt::Key_Up:
      MoveCursor(TAtlasGeometry::Step(Cursor, 0, -1));
      break;
    case Qt::Key_Down:
      MoveCursor(TAtlasGeometry::Step(Cursor, 0, 1));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter emits the same signal as a click and leaves Current as it is; only SetCurrentRule
      // moves the outline.
      emit RuleChosen(RuleSetAt(Cursor));
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Only the handled keys reach this point; the others returned above after the base class saw
  // them.
  event->accept();
}

void TAtlasMap::MoveCursor(int index) {
  // The margin of 3 covers the focus frame, which is drawn outside the square. The old square's
  // area is invalidated before Cursor changes, and the new one after.
  update(Rect(Shape.SquareRect(Cursor)).adjusted(-3, -3, 3, 3));
  Cursor = index;
  update(Rect(Shape.SquareRect(Cursor)).adjusted(-3, -3, 3, 3));
  ShowCursorTip();
}

void TAtlasMap::ShowCursorTip() {
  // Beside the square, off the mouse pointer, which may be anywhere: no area to leave.
  const QString tip = SquareTip(Cursor);
  const QRect text =
      QFontMetrics(QToolTip::font()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, tip);
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  // The tip's frame and margins add a few pixels to its text.
  const TPixelPoint at = PlaceTip(Shape.SquareRect(Cursor), {text.width() + 12, text.height() + 12},
                                  {pointer.x(), pointer.y()});
  // Qt puts a tip 2 px right of and 16 px below the point it is given.
  QToolTip::showText(mapToGlobal(QPoint(at.X - 2, at.Y - 16)), tip, this);
}

void TAtlasMap::keyReleaseEvent(QKeyEvent* event) {
  // A tooltip hides at any key, so the one the press showed is shown again at its release.
  const int key = event->key();
  // Only arrow keys, and only while the widget has focus, bring the tip back.
  if (hasFocus() &&
      (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
    ShowCursorTip();
    event->accept();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TAtlasMap::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<int> index = Shape.SquareAt(at.x(), at.y());
  // Only a left-button release over a square chooses it. It also moves the keyboard cursor there,
  // so the arrow keys continue from the clicked square.
  if (event->button() == Qt::LeftButton && index) {
    Cursor = *index;
    CursorPlaced = true;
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
    painter.fillRect(Rect(Shape.SquareRect(index)), FateColor(fate));
  }
  if (Current >= 0) {
    // Black outside, white inside: it shows on every colour of the map.
    const QRect square = Rect(Shape.SquareRect(Current));
    painter.setPen(QPen(Qt::black, 1));
    // A stroked QRect grows by the pen width. For a square spanning x = 20–29, the white line
    // falls at 19 and 30 and the black one at 18 and 31, leaving the square's own pixels
    // untouched.
    painter.drawRect(square.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(square.adjusted(-1, -1, 0, 0));
  }
  if (hasFocus()) {
    // The keyboard's cursor: a wider frame in the highlight colour, around the outline.
    const QRect square = Rect(Shape.SquareRect(Cursor));
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    // This frame is set one pixel further out than the outline's black line, so it sits around
    // that outline.
    painter.drawRect(square.adjusted(-3, -3, 2, 2));
  }
  PaintLabels(painter);
  PaintLegend(painter);
}

// Blocks of seven by the lower bound, and within them a digit per upper bound: live pairs
// down the left, empty pairs across the top.
void TAtlasMap::PaintLabels(QPainter& painter) const {
  painter.setPen(palette().windowText().color());
  QFont small = font();
  small.setPixelSize(Shape.DigitPixels());
  // The corner text sits in the area left of and above the squares.
  painter.drawText(QRect(0, 0, AtlasLeft - 2, AtlasTop - 2), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("生存↓\n誕生→"));
  for (int block = 0; block < AtlasBlock; ++block) {
    // The font is reset at each block because the inner loop leaves the small font set.
    painter.setFont(font());
    painter.drawText(Rect(Shape.ColumnBlockLabel(block)), Qt::AlignCenter, QString::number(block));
    painter.drawText(Rect(Shape.RowBlockLabel(block)), Qt::AlignCenter, QString::number(block));
    painter.setFont(small);
    for (int upper = 0; upper < AtlasBlock; ++upper) {
      const int line = block * AtlasBlock + upper;
      painter.drawText(Rect(Shape.ColumnDigit(line)), Qt::AlignCenter, QString::number(upper));
      painter.drawText(Rect(Shape.RowDigit(line)), Qt::AlignCenter, QString::number(upper));
    }
  }
  // The widget's font is restored for PaintLegend, which draws text next.
  painter.setFont(font());
}

void TAtlasMap::PaintLegend(QPainter& painter) const {
  const std::vector<TLegendItem> items = LegendItems();
  const std::vector<TAtlasGeometry::TLegendEntry> entries = Shape.Legend(LegendWidths());
  painter.setPen(palette().windowText().color());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // entries[i] belongs to items[i] because both lists come from LegendItems, in the same order
    // and of the same size.
    const QRect swatch = Rect(entries[i].Swatch);
    painter.fillRect(swatch, FateColor(items[i].Fate));
    // The rectangle is shrunk by one so that its stroked border stays inside the swatch.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.drawText(Rect(entries[i].Text), Qt::AlignVCenter, items[i].Text);
  }
}
