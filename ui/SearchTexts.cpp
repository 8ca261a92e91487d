/*
 * Builds the strings shown on the 探索 page: the rule being searched, symmetry names, the status
 * line for a search's state, rule-range cells with their tooltip, and the fixed hints.
 * SearchStateText chooses its message in a fixed order of precedence, and RuleRangeTip caps how
 * long its list of rules may grow.
 */
#include "ui/SearchTexts.h"

#include <QStringList>
#include <vector>

#include "view/SymmetryLook.h"

namespace {

// A tooltip lists this many rules at most, then how many more there are.
constexpr std::size_t TipRules = 16;

}  // namespace

QString SearchRuleText(const TRuleBounds& rule) {
  return QStringLiteral("既存在セル %1, %2 ・ 非存在セル %3, %4 で探します")
      .arg(rule.LiveLower)
      .arg(rule.LiveUpper)
      .arg(rule.EmptyLower)
      .arg(rule.EmptyUpper);
}

// A mirror is named by the angle of its axis, and a rotation by its turn, both in degrees from
// SymmetryLook.
QString SymmetryText(int symmetry) {
  if (symmetry == NoSymmetry) {
    return QStringLiteral("なし");
  }
  const TSymmetryLook look = SymmetryLook(symmetry);
  return look.Mirror ? QStringLiteral("鏡映 軸 %1°").arg(look.Degrees)
                     : QStringLiteral("回転 %1°").arg(look.Degrees);
}

// Checked in order: an error wins over everything, then a stop in progress, then running, then
// reaching the page's result limit, and only then the solver's outcome. Seconds are always shown
// to one decimal place.
QString SearchStateText(const TSearchState& state) {
  const QString seconds = QString::number(state.Seconds, 'f', 1);
  if (!state.Error.empty()) {
    return QStringLiteral("探せません: %1").arg(QString::fromStdString(state.Error));
  }
  if (state.Running && state.Stopping) {
    return QStringLiteral("中止しています… 結果 %1 件 ・ %2 秒").arg(state.Results).arg(seconds);
  }
  if (state.Running) {
    return QStringLiteral("探索中… 結果 %1 件 ・ %2 秒").arg(state.Results).arg(seconds);
  }
  if (state.Limited) {
    return QStringLiteral("結果が %1 件になったので止めました ・ %2 秒")
        .arg(state.Results)
        .arg(seconds);
  }
  switch (state.Outcome) {
    case soNone:
      // With no outcome, zero results means the box holds nothing; otherwise it means the box
      // holds nothing beyond the results shown.
      return state.Results == 0 ? QStringLiteral("この箱にはありません ・ %1 秒").arg(seconds)
                                : QStringLiteral("結果 %1 件、この箱にはほかにありません ・ %2 秒")
                                      .arg(state.Results)
                                      .arg(seconds);
    case soFound:
      return QStringLiteral("結果 %1 件 ・ %2 秒").arg(state.Results).arg(seconds);
    case soUnknown:
      return QStringLiteral("時間切れ: 結果 %1 件、ほかにあるかは分かりません ・ %2 秒")
          .arg(state.Results)
          .arg(seconds);
    // A cancelled search leaves the switch and gets the closing message below, as does any outcome
    // value not listed here.
    case soCancelled:
      break;
  }
  return QStringLiteral("中止しました: 結果 %1 件、ほかにあるかは分かりません ・ %2 秒")
      .arg(state.Results)
      .arg(seconds);
}

QString SearchNotStartedText() {
  return QStringLiteral("まだ探していません。開始で、箱の中の物体をすべて探します");
}

QString SearchOddMotionText() {
  return QStringLiteral("移動の x と y の和は偶数にしてください (三角形の向きが変わらないように)");
}

// The first line is the range's own text and the second is how many rules it covers, such as "12
// 規則".
QString RuleRangeText(const TRuleRange& range) {
  return QStringLiteral("%1\n%2 規則")
      .arg(QString::fromStdString(range.Text()))
      .arg(range.Rules().size());
}

QString RuleRangeTip(const TRuleRange& range) {
  const std::vector<TRuleBounds> rules = range.Rules();
  QStringList lines{QStringLiteral("同じように動く規則 (既存在セル ・ 非存在セル):")};
  // At most TipRules lines are listed. With 20 rules, 16 are listed and the tooltip ends "ほか 4
  // 規則".
  for (std::size_t index = 0; index < rules.size() && index < TipRules; ++index) {
    const TRuleBounds& rule = rules[index];
    lines << QStringLiteral("%1, %2 ・ %3, %4")
                 .arg(rule.LiveLower)
                 .arg(rule.LiveUpper)
                 .arg(rule.EmptyLower)
                 .arg(rule.EmptyUpper);
  }
  if (rules.size() > TipRules) {
    lines << QStringLiteral("ほか %1 規則").arg(rules.size() - TipRules);
  }
  return lines.join(QLatin1Char('\n'));
}

QString SearchNote() {
  return QStringLiteral(
      "周期の後に移動 (x, y) だけずれて元に戻る物体を、幅 × 高さの箱の中で探します。\n"
      "移動 0, 0 は振動子 (周期 1 は静物) です。盤に置く: その物体だけを盤の中央に置きます。");
}
