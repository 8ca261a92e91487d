#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "automaton/RuleSets.h"
#include "automaton/RuleSummary.h"

// The rule atlas's map: a square per rule set, coloured by the fate most of its boards had,
// the rule now in the settings window outlined, and a legend below. Hovering over a square
// shows its rule and figures; a click chooses its rule.
class TAtlasMap : public QWidget {
  Q_OBJECT

 public:
  explicit TAtlasMap(QWidget* parent);

  void SetResult(int index, const TRuleSummary& summary);
  const std::optional<TRuleSummary>& Result(int index) const;
  // Outlines a rule's square; a rule with a bound outside 0–6 has none.
  void SetCurrentRule(const TRuleBounds& rule);
  int CurrentSquare() const { return Current; }

  // The colour a square of each most common fate is drawn in; nothing known yet is grey.
  static QColor FateColor(std::optional<TFateKind> fate);
  // The text its tooltip gives.
  QString SquareTip(int index) const;

 signals:
  void RuleChosen(const TRuleBounds& rule);

 protected:
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintLabels(QPainter& painter) const;
  void PaintLegend(QPainter& painter) const;

  std::array<std::optional<TRuleSummary>, RuleSetCount> Summaries{};
  int Current = -1;
};
