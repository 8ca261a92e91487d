#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "automaton/objects/BoardObjects.h"

inline constexpr std::string_view ObjectsCsvHeader =
    "code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall";

// "still", "oscillator", "spaceship", "dies", "grows" or "no_repeat".
std::string_view ObjectKindName(TObjectKind kind);

// One row, numbers written the same in every locale: the heat with three decimals, x and y the
// object's top-left cell in the RLE grid (its least y, then its least x), by_wall 0 or 1. The
// code is empty for an object with no cycle.
std::string ObjectsCsvRow(const TBoardObject& object);

// The header and one row per object, each line ended by "\n".
void WriteObjectsCsv(std::ostream& out, std::span<const TBoardObject> objects);
