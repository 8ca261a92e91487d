#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "automaton/census/Census.h"

inline constexpr std::string_view CensusCsvHeader = "code,kind,period,dx,dy,cells,count";

// One object's row: its code, kind as ObjectKindName writes it, period, displacement per
// period, fewest cells over its cycle and count.
std::string CensusCsvRow(const std::string& code, const TCensusObject& object);

// The header, one row per object in the order of CensusByCount, then one row each for the
// soups that exploded, stayed unresolved and settled, with only a kind and a count, so that a
// file adds up by its count column; each line ended by "\n".
void WriteCensusCsv(std::ostream& out, const TCensus& census);
