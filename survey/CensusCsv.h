#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/census/Census.h"

inline constexpr std::string_view CensusCsvHeader = "code,kind,period,dx,dy,cells,count,soups";

// One object's row: its code, kind as ObjectKindName writes it, period, displacement per
// period, fewest cells over its cycle, count and sample soups separated by spaces.
std::string CensusCsvRow(const std::string& code, const TCensusObject& object);

// The "#" lines that begin a census file and say what it counted: the program and its version,
// the rule as bounds and as a rule string for the unbounded plane, the density, the symmetry,
// the seed, the generations, the first soup and the number of soups; each ended by "\n".
std::string CensusFileHead(const TCensusOptions& options, const TCensus& census);

// The head, the CSV header, one row per object in the order of CensusByCount, then one row
// each for the soups that exploded (with their samples), stayed unresolved (with theirs) and
// settled, with only a kind and a count, so that a file adds up by its count column.
void WriteCensusCsv(std::ostream& out, const TCensusOptions& options, const TCensus& census);

// A census file read back.
struct TCensusFile {
  TCensusOptions Options;
  std::string Version;     // of the program that wrote it
  std::string RuleString;  // as its head gives it
  TCensus Census;
};

// Reads what WriteCensusCsv writes, or says in one line (with its line number) why not.
std::variant<TCensusFile, std::string> ReadCensusCsv(std::string_view text);
