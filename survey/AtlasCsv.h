#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "automaton/survey/RuleSummary.h"

inline constexpr std::string_view AtlasCsvHeader =
    "live_lower,live_upper,empty_lower,empty_upper,dies,still,periodic,no_repeat,common_period,"
    "median_generation,mean_living";

// One row, numbers written the same in every locale: the median as short as it reads back
// exactly, empty when no board reached its fate; the mean living share with four decimals.
std::string AtlasCsvRow(const TRuleSummary& summary);

// The header and one row per rule set, each line ended by "\n".
void WriteAtlasCsv(std::ostream& out, std::span<const TRuleSummary> atlas);
