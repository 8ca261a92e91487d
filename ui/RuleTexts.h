#pragma once

#include <QString>
#include <optional>

#include "automaton/board/Fate.h"
#include "automaton/rle/Rle.h"
#include "automaton/session/CensusBook.h"
#include "automaton/survey/RuleSummary.h"

// The window's words for the rule: what a row of bounds allows, e.g.
// "生存: 隣の生きたセルが 2 以上 4 未満 (2〜3)". `what` is "生存" for the live-cell row and
// "誕生" for the empty-cell row; the counts in brackets are those of 0–6 the bounds admit.
QString BoundsTip(const QString& what, int lower, int upper);

// The board's fate as the plot's header gives it, with `generation` the count now: "全滅",
// "静止 (世代 G から)", "周期 P (世代 G から)" with G the cycle's first generation,
// "宇宙船 周期 P → c/2 (世代 G から)" with the arrow of the motion on the screen and its speed, as
// the objects window writes them, or nothing while
// no repeat is known.
QString FateHeading(const TFate& fate, qlonglong generation);

// Why a paste was refused, and where reading stopped, for the message box.
QString RleRefusalText(const TRleError& error);

// The atlas's name of a board's fate: "全滅", "静止", "周期", or "繰り返しなし" for no repeat.
QString FateName(TFateKind kind);

// A square of the rule atlas: its bounds, its rule string, and what its boards came to, or
// that it has not been surveyed yet.
QString AtlasTip(const TRuleBounds& rule, const std::optional<TRuleSummary>& summary);

// The line a square's tooltip adds for a rule with a census in this session: its commonest
// object and whether it has spaceships, e.g. "図鑑: 最多は 静物 xs6_0333 (812 個)、宇宙船あり".
QString CensusTipLine(const TCensusNote& note);
