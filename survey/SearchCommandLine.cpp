/*
 * Checks the options of --search and reads them into a survey command. SearchCommand first refuses
 * any name the search does not take, then demands exactly one of --rule and --births and all of
 * --period, --shift and --box. It then reads each value in the order given through ReadNumbers and
 * ReadRules, which check ranges; a later value of the same option overwrites an earlier one.
 * Symmetry is checked against the shift only once all values are read, since either may come
 * first.
 */
#include "survey/SearchCommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "automaton/search/RuleRange.h"

namespace {

// Flags take no value and Options take one; together with --rule they are the only names
// SearchCommand accepts.
constexpr std::array<std::string_view, 5> Flags = {"--search", "--every-phase", "--all",
                                                   "--connected", "--rle"};
constexpr std::array<std::string_view, 7> Options = {
    "--period", "--shift", "--box", "--cells", "--symmetry", "--time-limit", "--births"};

// Rotations by 60° steps, then the mirror x → 2 − x followed by each rotation.
constexpr std::array<std::string_view, 12> SymmetryNames = {
    "none", "r60", "r120", "r180", "r240", "r300", "m0", "m60", "m120", "m180", "m240", "m300"};

// Upper bound for --time-limit in seconds, also quoted in its refusal.
constexpr int MostTimeLimit = 1'000'000;

// Whole numbers separated by commas, exactly `count` of them, each in [min, max].
std::optional<std::vector<int>> ReadNumbers(std::string_view text, int count, int min, int max) {
  // Each pass takes the text up to the next comma, so "3,-2" with count 2 reads 3, then -2. A part
  // that is empty, is not wholly a number or is out of range fails; from_chars takes no leading
  // '+' or space, so "+3" and " 3" fail too.
  std::vector<int> numbers;
  while (static_cast<int>(numbers.size()) < count) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size() || value < min ||
        value > max) {
      return std::nullopt;
    }
    numbers.push_back(value);
    const bool last = static_cast<int>(numbers.size()) == count;
    // Only the last number may lack a comma after it: with count 2, "1,2,3" fails here at the
    // second number, and "1" fails at the first.
    if (last != (comma == std::string_view::npos)) {
      return std::nullopt;
    }
    text = last ? std::string_view{} : text.substr(comma + 1);
  }
  return numbers;
}

// Rules are separated by ';', each four bounds 0 to 6; one bad rule fails the whole list, and so
// does a trailing ';', whose empty piece fails ReadNumbers.
std::optional<std::vector<TRuleBounds>> ReadRules(std::string_view text) {
  std::vector<TRuleBounds> rules;
  for (;;) {
    const std::size_t semicolon = text.find(';');
    const auto bounds = ReadNumbers(text.substr(0, semicolon), 4, 0, 6);
    if (!bounds) {
      return std::nullopt;
    }
    rules.push_back({(*bounds)[0], (*bounds)[1], (*bounds)[2], (*bounds)[3]});
    if (semicolon == std::string_view::npos) {
      return rules;
    }
    text = text.substr(semicolon + 1);
  }
}

// Every distinct survival set (as IntervalRule writes it) with the births of the bounds given.
std::vector<TRuleBounds> RulesWithBirths(int lower, int upper) {
  // Bound pairs whose set was already seen are skipped, so each survival set appears once, in the
  // order first reached, all with the same births.
  std::vector<TCountSet> seen;
  std::vector<TRuleBounds> rules;
  for (int ll = 0; ll <= 6; ++ll) {
    for (int lu = 0; lu <= 6; ++lu) {
      const TCountSet survive = CountSet(ll, lu);
      if (std::find(seen.begin(), seen.end(), survive) == seen.end()) {
        seen.push_back(survive);
        rules.push_back(IntervalRule(survive, CountSet(lower, upper)));
      }
    }
  }
  return rules;
}

// Bad("--period", "a whole number from 1 to 64", "0") gives "--period takes a whole number from 1
// to 64, not '0'".
TCommandLineError Bad(const std::string& name, const std::string& what, const std::string& value) {
  return {name + " takes " + what + ", not '" + value + "'"};
}

}  // namespace

bool IsSearchFlag(const std::string& argument) {
  return std::find(Flags.begin(), Flags.end(), argument) != Flags.end();
}

bool IsSearchOption(const std::string& name) {
  return std::find(Options.begin(), Options.end(), name) != Options.end();
}

bool IsSearchOnly(const std::string& name) {
  return IsSearchFlag(name) || IsSearchOption(name);
}

std::string SymmetryName(int symmetry) {
  // Values below 1 are named "none"; a value above 11 is past the table's end.
  return std::string(SymmetryNames[static_cast<std::size_t>(symmetry < 1 ? 0 : symmetry)]);
}

std::variant<TSurveyCommand, TCommandLineError> SearchCommand(
    TSurveyCommand command, const std::vector<std::string>& given,
    const std::vector<TSearchValue>& values) {
  // --rule is let through here because it names the rules to search.
  const auto other = std::find_if(given.begin(), given.end(), [](const std::string& name) {
    return !IsSearchOnly(name) && name != "--rule";
  });
  if (other != given.end()) {
    return TCommandLineError{*other + " cannot go with --search"};
  }
  const auto has = [&](std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  // Giving both of them, or neither, is refused.
  if (has("--rule") == has("--births")) {
    return TCommandLineError{"--search needs either --rule or --births"};
  }
  for (const char* needed : {"--period", "--shift", "--box"}) {
    if (!has(needed)) {
      return TCommandLineError{std::string("--search needs ") + needed};
    }
  }
  TSearchQuery& query = command.Search;
  // Values are read only after the presence checks, so a missing option is reported before any bad
  // value.
  for (const auto& [name, value] : values) {
    if (name == "--rule") {
      const auto rules = ReadRules(value);
      if (!rules) {
        return Bad(name, "rules LL,LU,EL,EU separated by ';', each bound 0 to 6", value);
      }
      command.Rules = *rules;
    } else if (name == "--births") {
      const auto births = ReadNumbers(value, 2, 0, 6);
      if (!births) {
        return Bad(name, "two bounds EL,EU, each 0 to 6", value);
      }
      command.Rules = RulesWithBirths((*births)[0], (*births)[1]);
    } else if (name == "--period") {
      const auto period = ReadNumbers(value, 1, 1, 64);
      if (!period) {
        return Bad(name, "a whole number from 1 to 64", value);
      }
      query.Period = (*period)[0];
    } else if (name == "--shift") {
      const auto shift = ReadNumbers(value, 2, -64, 64);
      // DX + DY must be even: 2,0 passes and 1,0 fails. C++ % keeps the sign, but an odd negative
      // sum still leaves a nonzero remainder, so -1,0 fails as well.
      if (!shift || ((*shift)[0] + (*shift)[1]) % 2 != 0) {
        return Bad(name, "DX,DY from -64 to 64 with DX + DY even", value);
      }
      query.Dx = (*shift)[0];
      query.Dy = (*shift)[1];
    } else if (name == "--box") {
      const auto box = ReadNumbers(value, 2, 1, 64);
      if (!box) {
        return Bad(name, "W,H, each 1 to 64", value);
      }
      query.Width = (*box)[0];
      query.Height = (*box)[1];
    } else if (name == "--cells") {
      // Up to 64 * 64 = 4096, the cells of the largest box.
      const auto cells = ReadNumbers(value, 2, 1, 64 * 64);
      if (!cells || (*cells)[1] < (*cells)[0]) {
        return Bad(name, "MIN,MAX with 1 <= MIN <= MAX", value);
      }
      query.MinCells = (*cells)[0];
      query.MaxCells = (*cells)[1];
    } else if (name == "--symmetry") {
      const auto at = std::find(SymmetryNames.begin(), SymmetryNames.end(), value);
      if (at == SymmetryNames.end()) {
        return Bad(name, "none, r60, r120, r180, r240, r300, m0, m60, m120, m180, m240 or m300",
                   value);
      }
      const int symmetry = static_cast<int>(at - SymmetryNames.begin());
      // Index 0, "none", is stored as NoSymmetry; the other names keep their index, 1 to 11.
      query.Symmetry = symmetry == 0 ? NoSymmetry : symmetry;
    } else if (name == "--time-limit") {
      const auto seconds = ReadNumbers(value, 1, 1, MostTimeLimit);
      if (!seconds) {
        return Bad(name, "whole seconds from 1 to " + std::to_string(MostTimeLimit), value);
      }
      query.TimeLimit = (*seconds)[0];
    }
  }
  if (query.Symmetry != NoSymmetry && !SymmetryKeepsMotion(query.Symmetry, query.Dx, query.Dy)) {
    return TCommandLineError{"--symmetry " + SymmetryName(query.Symmetry) +
                             " does not take the shift to itself"};
  }
  // Flags carry no value and are set from the names given alone.
  query.EveryPhase = has("--every-phase");
  query.All = has("--all");
  query.ConnectedOnly = has("--connected");
  command.Rle = has("--rle");
  command.Mode = smSearch;
  return command;
}

// The ranges stated here are the bounds SearchCommand checks; changing one means changing the
// other.
std::string SearchUsageText() {
  return "  --search         ships and oscillators: is there a pattern in a W x H box of\n"
         "                   grid cells that after P generations is itself moved by\n"
         "                   (DX, DY), nothing born outside the box? One CSV row per object:\n"
         "                   code,kind,period,dx,dy,cells,rules (the interval rules it works\n"
         "                   in: S and B counts needed, then after ! those barred), then a\n"
         "                   row \"none in this box\" or \"unknown (time limit)\" per rule\n"
         "  --rule A;B;...   with --search: rules searched one after another\n"
         "  --births EL,EU   with --search: every survival set with these births\n"
         "  --period P       1 to 64; DX = DY = 0 asks for exactly this period\n"
         "  --shift DX,DY    the motion per period, DX + DY even\n"
         "  --box W,H        the box, 1 to 64 each way\n"
         "  --cells MIN,MAX  living cells in generation 0 (or every phase)\n"
         "  --every-phase    the cell bounds hold in every generation\n"
         "  --symmetry S     none, r60 ... r300 (rotations), m0 ... m300 (mirrors)\n"
         "  --all            every distinct object, not the first only\n"
         "  --connected      one object only, not several side by side\n"
         "  --time-limit S   seconds per rule, 1 to 1000000\n"
         "  --rle            a column rle: each object as RLE, in double quotes\n";
}
