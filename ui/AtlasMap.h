#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "automaton/session/CensusBook.h"
#include "automaton/survey/RuleSets.h"
#include "automaton/survey/RuleSummary.h"
#include "view/AtlasGeometry.h"

// The rule atlas's map: a square per rule set, coloured by the fate most of its boards had,
// the rule now in the settings window outlined, and a legend below. Hovering over a square
// shows its rule and figures; a click chooses its rule. From the keyboard the arrow keys move
// a cursor over the squares, showing the same text, and Enter chooses the square under it.
class TAtlasMap : public QWidget {
  Q_OBJECT

 public:
  explicit TAtlasMap(QWidget* parent);

  void SetResult(int index, const TRuleSummary& summary);
  const std::optional<TRuleSummary>& Result(int index) const;
  // Outlines a rule's square; a rule with a bound outside 0–6 has none.
  void SetCurrentRule(const TRuleBounds& rule);
  int CurrentSquare() const { return Current; }
  // The square the keyboard's cursor is on.
  int CursorSquare() const { return Cursor; }

  // Draws the squares this many pixels wide, and takes the size that needs.
  void SetSquare(int pixels);
  const TAtlasGeometry& Geometry() const { return Shape; }
  // The map's size with squares of a given width, in this widget's font.
  QSize SizeFor(int square) const;

  // The session's censuses, whose rules' tooltips tell of them; none for no such line.
  void SetCensuses(const TCensusBook* censuses) { Censuses = censuses; }

  // The colour a square of each most common fate is drawn in; nothing known yet is grey.
  static QColor FateColor(std::optional<TFateKind> fate);
  // The text its tooltip gives, with a line for its rule's census when the session has one.
  QString SquareTip(int index) const;

 signals:
  void RuleChosen(const TRuleBounds& rule);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void MoveCursor(int index);
  void ShowCursorTip();
  void PaintLabels(QPainter& painter) const;
  void PaintLegend(QPainter& painter) const;
  std::vector<int> LegendWidths() const;

  TAtlasGeometry Shape;
  const TCensusBook* Censuses = nullptr;
  std::array<std::optional<TRuleSummary>, RuleSetCount> Summaries{};
  int Current = -1;
  int Cursor = 0;
  bool CursorPlaced = false;  // the cursor starts on the outlined square, once
};
