#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/Census.h"
#include "automaton/census/SoupSymmetry.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"

// The objects window's words: the kinds, the figures of a row and what the window says.

// "静物", "振動子", "宇宙船", "消滅", "成長" or "繰り返しなし".
QString ObjectKindText(TObjectKind kind);

// The period of a still life (1), an oscillator or a spaceship; nothing for the other kinds.
QString ObjectPeriodText(const TObjectClass& object);

// A spaceship's direction on the screen and its speed, e.g. "→ c/2" or "↘ 2c/5"; nothing
// for the other kinds.
QString ObjectMotionText(const TObjectClass& object);

// Its living cells: "n" when the count stays, "min–max" when it changes over the cycle; nothing
// for an object with no cycle.
QString ObjectCellsText(const TObjectClass& object);

// The mean of the cells that change per generation, to one decimal; nothing with no cycle.
QString ObjectHeatText(const TObjectClass& object);

// "壁際" when all of a row's objects are by the wall, "壁際 k" when k of them are, else nothing.
QString ObjectsByWallText(int byWall, int count);

// The rest of what a row's tooltip tells: its code, a spaceship's displacement, an
// oscillator's rotor and stator, and the generations before its cycle.
QString ObjectTip(const TObjectClass& object);

// The line the window shows instead of a list for a rule that fills empty space.
QString NoObjectsText();

// How many distinct objects the board holds and how many in all.
QString ObjectCountText(int distinct, int total);

// The 図鑑 page's words.

// The rule whose census the page shows: "既存在セル 3, 4 ・ 非存在セル 2, 3 の図鑑".
QString CensusRuleText(const TRuleBounds& rule);

// How the soups ended: "スープ 10000: 安定 9500 ・ 爆発 300 ・ 未決着 200", with "n / asked"
// for a census that is running or was stopped.
QString CensusSoupsText(std::uint64_t settled, std::uint64_t exploded, std::uint64_t unresolved,
                        std::uint64_t asked);

// Added to it when only the most numerous objects are listed: " ・ 上位 500 / 9876 種類".
QString CensusRowsText(int shown, std::size_t distinct);

// The line for a rule that has no census yet.
QString CensusNotTakenText();

// What the soups are (their size, fill, symmetry and generations), what 見本 and 盤に置く do,
// and that the board's wall may change what a sample soup does.
QString CensusSoupNote(int density, int generations, TSoupSymmetry symmetry);

// A symmetry as the page's choice offers it ("C2_v"), and what it does, for its tooltip.
QString SoupSymmetryText(TSoupSymmetry symmetry);
QString SoupSymmetryTip(TSoupSymmetry symmetry);

// 見本's tooltip: the numbers of the soups that left the object.
QString CensusSamplesText(const std::vector<std::uint64_t>& samples);

// What 開始 asks before it replaces a census of `counted` soups of `asked`.
QString CensusReplaceText(std::uint64_t counted, std::uint64_t asked);

// The progress bar's text while it follows the census of another rule, density or symmetry
// than the page shows, with Qt's %p for the per cent.
QString CensusOtherRunText(const TCensusOptions& running);

// A row's kind over its code, on two lines.
QString CensusKindText(TObjectKind kind, const std::string& code);

// Its share of all objects counted, in per cent to two decimals: "12.34 %".
QString CensusShareText(std::uint64_t count, std::uint64_t total);
