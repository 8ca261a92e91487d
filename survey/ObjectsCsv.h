#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/Identify.h"
#include "automaton/search/RuleRange.h"

inline constexpr std::string_view ObjectsCsvHeader =
    "code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall,rules,"
    "speed,box_width,box_height,mod,volatility,strict_volatility,cell_periods";

// "still", "oscillator", "spaceship", "dies", "grows" or "no_repeat".
std::string_view ObjectKindName(TObjectKind kind);

// The rule range as a field: its text and how many distinct interval rules it holds,
// "S1!0235/B2!0134 1 rules".
std::string RulesField(const TRuleRange& range);

// One row, numbers written the same in every locale: the heat with three decimals, x and y the
// object's top-left cell in the RLE grid (its least y, then its least x), by_wall 0 or 1, rules
// the interval rules it works in (RulesField). For an object with no cycle the code, period,
// motion, cells, heat and rules are empty. Then the object's Identify figures: a spaceship's
// speed "kc/p", the box of its cycle, the mod, the volatilities with three decimals (empty for a
// spaceship) and how many cells have each own period, "period:count" joined by ';'; all empty
// but for the mod (0) for an object with no cycle.
std::string ObjectsCsvRow(const TBoardObject& object, const TRuleBounds& rule,
                          const TIdentity& identity);

// The header and one row per object, identified under `rule`, each line ended by "\n".
void WriteObjectsCsv(std::ostream& out, std::span<const TBoardObject> objects,
                     const TRuleBounds& rule);
