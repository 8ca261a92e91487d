#include "ui/ObjectTexts.h"

#include <QStringList>
#include <string_view>

#include "automaton/census/Census.h"
#include "automaton/objects/ObjectTally.h"
#include "view/MotionArrow.h"

QString ObjectKindText(TObjectKind kind) {
  switch (kind) {
    case okStill:
      return QStringLiteral("静物");
    case okOscillator:
      return QStringLiteral("振動子");
    case okSpaceship:
      return QStringLiteral("宇宙船");
    case okDies:
      return QStringLiteral("消滅");
    case okGrows:
      return QStringLiteral("成長");
    case okNoRepeat:
      break;
  }
  return QStringLiteral("繰り返しなし");
}

QString ObjectPeriodText(const TObjectClass& object) {
  return HasCycle(object.Kind) ? QString::number(object.Period) : QString();
}

QString ObjectMotionText(const TObjectClass& object) {
  if (object.Kind != okSpaceship) {
    return {};
  }
  return QString::fromStdString(MotionText(object.Dx, object.Dy, object.Period));
}

QString ObjectCellsText(const TObjectClass& object) {
  if (!HasCycle(object.Kind)) {
    return {};
  }
  if (object.MinCells == object.MaxCells) {
    return QString::number(object.MinCells);
  }
  return QStringLiteral("%1–%2").arg(object.MinCells).arg(object.MaxCells);
}

QString ObjectHeatText(const TObjectClass& object) {
  return HasCycle(object.Kind) ? QString::number(object.Heat, 'f', 1) : QString();
}

QString ObjectsByWallText(int byWall, int count) {
  if (byWall <= 0) {
    return {};
  }
  return byWall >= count ? QStringLiteral("壁際") : QStringLiteral("壁際 %1").arg(byWall);
}

QString ObjectTip(const TObjectClass& object) {
  QStringList lines;
  lines << (object.Code.empty()
                ? QStringLiteral("符号なし")
                : QStringLiteral("符号 %1").arg(QString::fromStdString(object.Code)));
  if (object.Kind == okSpaceship) {
    lines << QStringLiteral("周期ごとに (%1, %2) 移動").arg(object.Dx).arg(object.Dy);
  }
  if (object.Kind == okOscillator) {
    lines << QStringLiteral("回転子 %1 セル、固定子 %2 セル")
                 .arg(object.RotorCells)
                 .arg(object.StatorCells);
  }
  if (object.SettlesAfter > 0) {
    lines << QStringLiteral("周期に入るまで %1 世代").arg(object.SettlesAfter);
  }
  return lines.join(QLatin1Char('\n'));
}

QString NoObjectsText() {
  return QStringLiteral("誕生条件に 0 を含むルールでは物体を分けられません");
}

QString ObjectCountText(int distinct, int total) {
  if (total == 0) {
    return QStringLiteral("物体はありません");
  }
  return QStringLiteral("%1 種類、%2 個の物体").arg(distinct).arg(total);
}

QString CensusRuleText(const TRuleBounds& rule) {
  return QStringLiteral("既存在セル %1, %2 ・ 非存在セル %3, %4 の図鑑")
      .arg(rule.LiveLower)
      .arg(rule.LiveUpper)
      .arg(rule.EmptyLower)
      .arg(rule.EmptyUpper);
}

QString CensusSoupsText(std::uint64_t settled, std::uint64_t exploded, std::uint64_t unresolved,
                        std::uint64_t asked) {
  const std::uint64_t soups = settled + exploded + unresolved;
  const QString counted =
      soups < asked ? QStringLiteral("%1 / %2").arg(soups).arg(asked) : QString::number(soups);
  return QStringLiteral("スープ %1: 安定 %2 ・ 爆発 %3 ・ 未決着 %4")
      .arg(counted)
      .arg(settled)
      .arg(exploded)
      .arg(unresolved);
}

QString CensusRowsText(int shown, std::size_t distinct) {
  return QStringLiteral(" ・ 上位 %1 / %2 種類").arg(shown).arg(distinct);
}

QString CensusNotTakenText() {
  return QStringLiteral("まだ調べていません。開始でスープを動かして物体を数えます");
}

QString CensusSoupNote(int density, int generations) {
  return QStringLiteral(
             "スープは %1 × %1 のペア (三角形 %2 個) を 1/%3 で埋め (設定の発生条件)、"
             "最大 %4 世代動かします。\n"
             "盤に置く: その物体だけを盤の中央に置きます (元に戻せます)。")
      .arg(SoupSide)
      .arg(2 * SoupSide * SoupSide)
      .arg(density)
      .arg(generations);
}

QString CensusKindText(TObjectKind kind, const std::string& code) {
  return ObjectKindText(kind) + QLatin1Char('\n') + QString::fromStdString(code);
}

QString CensusShareText(std::uint64_t count, std::uint64_t total) {
  const double share =
      total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total);
  return QStringLiteral("%1 %").arg(QString::number(share, 'f', 2));
}
