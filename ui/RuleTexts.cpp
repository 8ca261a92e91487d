/*
 * Builds the Japanese texts about rules and fates: bound tooltips, fate names and headings, the
 * reasons an RLE paste is refused, and an atlas cell's tooltip with its summary and census line.
 * FateName supplies the words that FateHeading and AtlasTip reuse. ObjectKindText names the
 * census's commonest object. Changing a fate or kind word therefore changes every message that
 * uses it.
 */
#include "ui/RuleTexts.h"

#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "ui/ObjectTexts.h"
#include "view/MotionArrow.h"

QString BoundsTip(const QString& what, int lower, int upper) {
  // The counts part shows なし for an empty range, one number when First equals Last, or a range;
  // for example, First 2 and Last 3 show as 2〜3.
  const TCountRange admitted = AdmittedCounts(lower, upper);
  QString counts;
  if (admitted.Empty()) {
    counts = QStringLiteral("なし");
  } else if (admitted.First == admitted.Last) {
    counts = QString::number(admitted.First);
  } else {
    counts = QStringLiteral("%1〜%2").arg(admitted.First).arg(admitted.Last);
  }
  return QStringLiteral("%1: 隣の生きたセルが %2 以上 %3 未満 (%4)")
      .arg(what)
      .arg(lower)
      .arg(upper)
      .arg(counts);
}

QString FateName(TFateKind kind) {
  switch (kind) {
    case fkDiesOut:
      return QStringLiteral("全滅");
    case fkStill:
      return QStringLiteral("静止");
    case fkPeriodic:
      return QStringLiteral("周期");
    case fkMoving:
      return QStringLiteral("宇宙船");
    case fkUnknown:
      break;
  }
  // fkUnknown, like any value outside the enum, gets the no-repeat name.
  return QStringLiteral("繰り返しなし");
}

QString FateHeading(const TFate& fate, qlonglong generation) {
  // CycleStartsAgo counts back from the current generation; generation 120 and 20 ago give 世代 100.
  const qlonglong first = generation - fate.CycleStartsAgo;
  switch (fate.Kind) {
    case fkDiesOut:
      return FateName(fkDiesOut);
    case fkStill:
      return QStringLiteral("%1 (世代 %2 から)").arg(FateName(fkStill)).arg(first);
    case fkPeriodic:
      return QStringLiteral("%1 %2 (世代 %3 から)")
          .arg(FateName(fkPeriodic))
          .arg(fate.Period)
          .arg(first);
    case fkMoving:
      // A moving fate uses both the spaceship and the period words, then the period, then
      // MotionText.
      return QStringLiteral("%1 %2 %3 %4 (世代 %5 から)")
          .arg(FateName(fkMoving))
          .arg(FateName(fkPeriodic))
          .arg(fate.Period)
          .arg(QString::fromStdString(MotionText(fate.Dx, fate.Dy, fate.Period)))
          .arg(first);
    case fkUnknown:
      break;
  }
  // An unknown fate has no heading, so the caller gets an empty string.
  return {};
}

namespace {

// The grid's size as the messages give it: "56 × 28".
QString GridSizeText() {
  return QStringLiteral("%1 × %2").arg(BoardGridWidth).arg(BoardGridHeight);
}

QString RleReason(TRleErrorKind kind) {
  switch (kind) {
    case reTooLong:
      // Shifting by 20 divides the byte limit by 1048576, rounding down to whole MB.
      return QStringLiteral("テキストが長すぎます (%1 MB まで)。").arg(RleMaxText >> 20);
    case reNoHeader:
      return QStringLiteral("RLE ではありません。見出し行 \"x = …, y = …\" がありません。");
    case reBadHeader:
      return QStringLiteral("見出し行が \"x = 幅, y = 高さ, rule = 規則\" の形ではありません。");
    case reTooLarge:
      return QStringLiteral("パターンが盤面の %1 より大きいです。").arg(GridSizeText());
    case reBadPosition:
      return QStringLiteral("#CXRLE の Pos= が二つの整数ではありません。");
    case reOutsideGrid:
      return QStringLiteral("#CXRLE の位置では、パターンが盤面の %1 からはみ出します。")
          .arg(GridSizeText());
    case reOtherRule:
      // Both family names are string_views, converted with explicit lengths.
      return QStringLiteral(
                 "このプログラムでは動かない規則です。動かせるのは %1 または %2 の形の規則 "
                 "(:P56,28 は付けても付けなくてもよい) だけです。")
          .arg(QString::fromLatin1(RleRuleFamily.data(),
                                   static_cast<qsizetype>(RleRuleFamily.size())),
               QString::fromLatin1(RleTriangularFamily.data(),
                                   static_cast<qsizetype>(RleTriangularFamily.size())));
    case reRuleCounts:
      return QStringLiteral(
          "S または B の数が 0〜5 の一続きの範囲ではありません。"
          "設定の上限と下限で表せるのはその形だけです。");
    case reUnknownCharacter:
      return QStringLiteral(
          "パターンに使えない文字があります (使えるのは b o . A $ ! と数字と空白)。");
    case reZeroCount:
      return QStringLiteral("繰り返しの数が 0 です。");
    case reCountTooLarge:
      return QStringLiteral("繰り返しの数が大きすぎます (%1 まで)。")
          .arg(QLocale(QLocale::English).toString(RleMaxCount));
    case reTooManyColumns:
      return QStringLiteral("行のセルの数が見出しの幅を超えています。");
    case reTooManyRows:
      return QStringLiteral("行の数が見出しの高さを超えています。");
  }
  // A kind outside the enum still gets a generic reason.
  return QStringLiteral("読めないテキストです。");
}

}  // namespace

QString RleRefusalText(const TRleError& error) {
  // The reason is followed by where reading stopped, given by the error's line and column.
  return QStringLiteral(
             "クリップボードの内容を盤面に貼り付けられません。\n%1\n(%2 行 %3 "
             "文字目で読むのをやめました)")
      .arg(RleReason(error.Kind))
      .arg(error.Line)
      .arg(error.Column);
}

QString AtlasTip(const TRuleBounds& rule, const std::optional<TRuleSummary>& summary) {
  // The rule's RLE string goes under the four bounds, so the tooltip shows both forms.
  const std::string rleRule = RuleString(rule);
  QString tip = QStringLiteral("既存在セル %1, %2 ・ 非存在セル %3, %4\n%5")
                    .arg(rule.LiveLower)
                    .arg(rule.LiveUpper)
                    .arg(rule.EmptyLower)
                    .arg(rule.EmptyUpper)
                    .arg(QString::fromStdString(rleRule));
  // Without a summary, the cell has not been computed, and only the rule is shown.
  if (!summary) {
    return tip + QStringLiteral("\n未計算");
  }
  // The four fate counts add up to the number of boards summarised.
  const int boards = summary->DiesOut + summary->Still + summary->Periodic + summary->NoRepeat;
  const QString none = QStringLiteral("—");
  tip += QStringLiteral("\n%1 盤面: %2 %3, %4 %5, %6 %7, %8 %9")
             .arg(boards)
             .arg(FateName(fkDiesOut))
             .arg(summary->DiesOut)
             .arg(FateName(fkStill))
             .arg(summary->Still)
             .arg(FateName(fkPeriodic))
             .arg(summary->Periodic)
             .arg(FateName(fkUnknown))
             .arg(summary->NoRepeat);
  // A CommonPeriod of zero and a median equal to NoMedian both show a dash. MeanLiving is a
  // fraction, so 0.123 shows as 12.3 %.
  tip += QStringLiteral("\n最も多い周期 %1, 決まった世代の中央値 %2, 最後の生存率 %3 %")
             .arg(summary->CommonPeriod > 0 ? QString::number(summary->CommonPeriod) : none)
             .arg(summary->MedianGeneration == NoMedian
                      ? none
                      : QString::number(summary->MedianGeneration, 'f', 1))
             .arg(QString::number(100 * summary->MeanLiving, 'f', 1));
  return tip;
}

QString CensusTipLine(const TCensusNote& note) {
  const QString ships =
      note.Spaceships ? QStringLiteral("宇宙船あり") : QStringLiteral("宇宙船なし");
  // An empty commonest code means the census found no objects.
  if (note.Commonest.empty()) {
    return QStringLiteral("図鑑: 物体なし、%1").arg(ships);
  }
  return QStringLiteral("図鑑: 最多は %1 %2 (%3 個)、%4")
      .arg(ObjectKindText(note.Kind), QString::fromStdString(note.Commonest))
      .arg(note.Count)
      .arg(ships);
}
