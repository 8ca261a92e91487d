/*
 * Turns object classes, census figures and soup settings into the Japanese strings the objects
 * window shows, mostly through QString's arg substitution. A row figure that does not apply to a
 * kind comes back as an empty string, so its cell stays blank. HasCycle decides this for period,
 * cells and heat, and only a spaceship gets a motion. The functions build on one another:
 * ObjectKindText feeds CensusKindText, and SoupSymmetryText feeds the soup note and the other-run
 * progress text.
 */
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
      // okNoRepeat, like any value outside the enum, reaches the text after the switch.
      break;
  }
  return QStringLiteral("繰り返しなし");
}

QString ObjectPeriodText(const TObjectClass& object) {
  // Kinds without a cycle give an empty string.
  return HasCycle(object.Kind) ? QString::number(object.Period) : QString();
}

QString ObjectMotionText(const TObjectClass& object) {
  if (object.Kind != okSpaceship) {
    return {};
  }
  // The direction and speed come from MotionText, built from the displacement and the period
  // together.
  return QString::fromStdString(MotionText(object.Dx, object.Dy, object.Period));
}

QString ObjectCellsText(const TObjectClass& object) {
  if (!HasCycle(object.Kind)) {
    return {};
  }
  // A constant count prints as one number, for example 6; a varying one prints as a range with an
  // en dash, for example 6–8.
  if (object.MinCells == object.MaxCells) {
    return QString::number(object.MinCells);
  }
  return QStringLiteral("%1–%2").arg(object.MinCells).arg(object.MaxCells);
}

QString ObjectHeatText(const TObjectClass& object) {
  // One decimal through the 'f' format; for example, a heat of 2 prints as 2.0.
  return HasCycle(object.Kind) ? QString::number(object.Heat, 'f', 1) : QString();
}

QString ObjectsByWallText(int byWall, int count) {
  // A zero or negative count of objects by the wall shows nothing.
  if (byWall <= 0) {
    return {};
  }
  // When byWall reaches count, the bare label is shown; otherwise the count follows it, so 3 of 5
  // gives 壁際 3.
  return byWall >= count ? QStringLiteral("壁際") : QStringLiteral("壁際 %1").arg(byWall);
}

QString ObjectTip(const TObjectClass& object) {
  QStringList lines;
  // The code line always comes first, so the tooltip always has at least one line.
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
  // Only an object that took generations to settle gets this line; zero adds nothing.
  if (object.SettlesAfter > 0) {
    lines << QStringLiteral("周期に入るまで %1 世代").arg(object.SettlesAfter);
  }
  // Each fact sits on its own line.
  return lines.join(QLatin1Char('\n'));
}

QString NoObjectsText() {
  return QStringLiteral("誕生条件に 0 を含むルールでは物体を分けられません");
}

QString ObjectCountText(int distinct, int total) {
  // An empty board gets its own sentence instead of a count of zero of each.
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
  // Soups counted so far are the sum of the three outcomes; while this is below `asked`, it shows
  // as done / asked, for example 4200 / 10000.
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

QString CensusSoupNote(int density, int generations, TSoupSymmetry symmetry) {
  // C1 has no symmetry, so the note says the soups are not made symmetric instead of naming C1.
  const QString symmetric = symmetry == ssC1
                                ? QStringLiteral("対称にせず")
                                : QStringLiteral("対称 %1 にして").arg(SoupSymmetryText(symmetry));
  // Each pair holds two triangles, so the count is twice SoupSide squared; for example, SoupSide
  // 16 gives 512.
  return QStringLiteral(
             "スープは %1 × %1 のペア (三角形 %2 個) を 1/%3 で埋め (設定の発生条件)、%4"
             "最大 %5 世代動かします。\n"
             "見本: その物体を残した最初のスープを、盤に置く: その物体だけを盤の中央に置きます"
             " (元に戻せます)。\n"
             "盤には壁があるので、見本のスープが盤の上で同じ物体を残すとは限りません。")
      .arg(SoupSide)
      .arg(2 * SoupSide * SoupSide)
      .arg(density)
      .arg(symmetric)
      .arg(generations);
}

QString SoupSymmetryText(TSoupSymmetry symmetry) {
  const std::string_view name = SoupSymmetryName(symmetry);
  // The name goes in with its length, so it needs no terminating null; it is read as Latin-1.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString SoupSymmetryTip(TSoupSymmetry symmetry) {
  switch (symmetry) {
    case ssC1:
      return QStringLiteral("対称なし");
    case ssC2v:
      return QStringLiteral("頂点の周りの半回転");
    case ssC2e:
      return QStringLiteral("辺の中点の周りの半回転");
    case ssC3v:
      return QStringLiteral("頂点の周りの 120° 回転");
    case ssC3t:
      return QStringLiteral("三角形の中心の周りの 120° 回転");
    case ssC6v:
      return QStringLiteral("頂点の周りの 60° 回転");
    case ssD2e:
      return QStringLiteral("辺に沿う軸の鏡映");
    case ssD2t:
      return QStringLiteral("三角形を横切る軸の鏡映");
    case ssD4v:
      return QStringLiteral("頂点の周りの半回転と二つの鏡映");
    case ssD4e:
      return QStringLiteral("辺の中点の周りの半回転と二つの鏡映");
    case ssD6ve:
      return QStringLiteral("頂点の周りの 120° 回転と、辺に沿う軸の鏡映");
    case ssD6vt:
      return QStringLiteral("頂点の周りの 120° 回転と、三角形を横切る軸の鏡映");
    case ssD6t:
      return QStringLiteral("三角形の中心の周りの 120° 回転と三つの鏡映");
    case ssD12v:
      return QStringLiteral("頂点の周りのすべての回転と鏡映");
  }
  // A value outside the enum gets an empty tooltip.
  return {};
}

QString CensusSamplesText(const std::vector<std::uint64_t>& samples) {
  QStringList numbers;
  for (const std::uint64_t soup : samples) {
    numbers << QString::number(soup);
  }
  // The soup numbers are joined with commas in the order given.
  return QStringLiteral("この物体を残したスープ: %1").arg(numbers.join(QStringLiteral(", ")));
}

QString CensusReplaceText(std::uint64_t counted, std::uint64_t asked) {
  // The same done / asked form as the soup count, for a census stopped before all its soups were
  // counted.
  const QString soups = counted < asked ? QStringLiteral("%1 / %2").arg(counted).arg(asked)
                                        : QString::number(counted);
  return QStringLiteral("この図鑑にはスープ %1 の結果があります。消して新しく取り直しますか?")
      .arg(soups);
}

QString CensusOtherRunText(const TCensusOptions& running) {
  const TRuleBounds& rule = running.Rule;
  // arg fills only %1 to %6, so %p stays for the progress bar to replace with the per cent.
  return QStringLiteral("ほかの図鑑 (%1, %2, %3, %4 ・ 1/%5 ・ %6): %p%")
      .arg(rule.LiveLower)
      .arg(rule.LiveUpper)
      .arg(rule.EmptyLower)
      .arg(rule.EmptyUpper)
      .arg(running.Density)
      .arg(SoupSymmetryText(running.Symmetry));
}

QString CensusKindText(TObjectKind kind, const std::string& code) {
  return ObjectKindText(kind) + QLatin1Char('\n') + QString::fromStdString(code);
}

QString CensusShareText(std::uint64_t count, std::uint64_t total) {
  // A zero total gives 0.00 % instead of dividing by zero; 1234 of 10000 gives 12.34 %.
  const double share =
      total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total);
  return QStringLiteral("%1 %").arg(QString::number(share, 'f', 2));
}
