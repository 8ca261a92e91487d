#pragma once

#include <string>
#include <string_view>

#include "automaton/search/Search.h"

inline constexpr std::string_view SearchCsvHeader = "code,kind,period,dx,dy,cells,rules";

// The searched rule as its count sets, "S12/B2", for the rows that are not objects.
std::string SearchRuleText(const TRuleBounds& rule);

// One result's row, in the census's columns with the rule range in place of the count:
// "<range text> <n> rules". With `rle`, a last column of its RLE in double quotes.
std::string SearchCsvRow(const TSearchResult& result, bool rle);

// The row that ends a rule's search: "none in this box", "unknown (time limit)" or
// "unknown (interrupted)" as the kind, the query's period and shift, the rule in `rules`; for
// soFound, nothing.
std::string SearchOutcomeRow(TSearchOutcome outcome, const TSearchQuery& query, bool rle);
