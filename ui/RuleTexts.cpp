#include "RuleTexts.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int MostNeighbours = 6;

}  // namespace

QString BoundsTip(const QString& what, int lower, int upper) {
  // Half-open, as the step compares: lower <= live < upper, in 64 bits for any int bound.
  const std::int64_t first = std::max<std::int64_t>(lower, 0);
  const std::int64_t last = std::min<std::int64_t>(std::int64_t{upper} - 1, MostNeighbours);
  QString counts;
  if (first > last) {
    counts = QStringLiteral("なし");
  } else if (first == last) {
    counts = QString::number(first);
  } else {
    counts = QStringLiteral("%1〜%2").arg(first).arg(last);
  }
  return QStringLiteral("%1: 隣の生きたセルが %2 以上 %3 未満 (%4)")
      .arg(what)
      .arg(lower)
      .arg(upper)
      .arg(counts);
}

QString FateText(const TFate& fate, qlonglong generation) {
  const qlonglong first = generation - fate.CycleStartsAgo;
  switch (fate.Kind) {
    case fkDiesOut:
      return QStringLiteral("全滅");
    case fkStill:
      return QStringLiteral("静止 (世代 %1 から)").arg(first);
    case fkPeriodic:
      return QStringLiteral("周期 %1 (世代 %2 から)").arg(fate.Period).arg(first);
    case fkUnknown:
      break;
  }
  return {};
}
