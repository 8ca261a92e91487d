/*
 * Writes and reads a census file: a head of "# name value" lines led by the version line, the CSV
 * header, one row per object in CensusOrder, then summary rows for exploded, unresolved and
 * settled soups. ReadCensusCsv splits the text into lines, gathers head lines into a THead, checks
 * the header, and hands each eight-field row to ReadRow, which fills the TCensus. Only after the
 * last line does it require every head value and check the rule string and the soup total against
 * the head. Any failure comes back as the string alternative, with a 1-based line number where one
 * applies.
 */
#include "survey/CensusCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "automaton/rle/Rle.h"
#include "automaton/survey/RuleSets.h"
#include "cmake/ProgramIdentity.h"
#include "survey/CsvNumber.h"
#include "survey/ObjectsCsv.h"

namespace {

constexpr std::string_view HeadStart = "# trilife-survey census, version ";

// The rule string for the unbounded plane the census runs on.
std::string PlaneRuleString(const TRuleBounds& rule) {
  // The text up to the first ':'; with no ':' find gives npos and substr keeps the whole string.
  const std::string text = RuleString(rule);
  return text.substr(0, text.find(':'));
}

// Soup numbers joined by single spaces, empty for no samples; Samples reads exactly this form
// back.
std::string SamplesText(const std::vector<std::uint64_t>& samples) {
  std::string text;
  for (const std::uint64_t soup : samples) {
    text += (text.empty() ? "" : " ") + CsvNumber(soup);
  }
  return text;
}

// Always at least one part: empty text gives one empty part, "a,,b" gives "a", "" and "b", and a
// trailing separator gives a trailing empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
    if (next == std::string_view::npos) {
      return parts;
    }
    at = next + 1;
  }
}

// The whole text must be the number: leading spaces, a '+', trailing characters or a value out of
// the type's range give nullopt, and from_chars takes no '-' for an unsigned type.
template <class TNumber>
std::optional<TNumber> Number(std::string_view text) {
  TNumber value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Empty text is no samples; otherwise every part must be a number above the one before. A double
// space yields an empty part, which fails.
std::optional<std::vector<std::uint64_t>> Samples(std::string_view text) {
  std::vector<std::uint64_t> samples;
  if (text.empty()) {
    return samples;
  }
  for (const std::string_view part : Split(text, ' ')) {
    const auto soup = Number<std::uint64_t>(part);
    // The size check comes before the push, so the sample after the SampleSoups-th is rejected.
    if (!soup || (!samples.empty() && *soup <= samples.back()) || samples.size() == SampleSoups) {
      return std::nullopt;
    }
    samples.push_back(*soup);
  }
  return samples;
}

std::optional<TObjectKind> KindNamed(std::string_view name) {
  constexpr std::array kinds{okStill, okOscillator, okSpaceship};
  const auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [&](TObjectKind kind) { return ObjectKindName(kind) == name; });
  return found == kinds.end() ? std::nullopt : std::optional(*found);
}

// Exactly four comma-separated integers, each in 0 … BoundValues − 1, in the order CensusFileHead
// writes them.
std::optional<TRuleBounds> Bounds(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ',');
  std::array<int, 4> bounds{};
  if (parts.size() != bounds.size()) {
    return std::nullopt;
  }
  for (std::size_t at = 0; at < bounds.size(); ++at) {
    const auto bound = Number<int>(parts[at]);
    if (!bound || *bound < 0 || *bound >= BoundValues) {
      return std::nullopt;
    }
    bounds[at] = *bound;
  }
  return TRuleBounds{bounds[0], bounds[1], bounds[2], bounds[3]};
}

// What the head's lines give, each once.
struct THead {
  // Each member stays empty until its line is read; a name given twice keeps its later value.
  std::optional<TRuleBounds> Rule;
  std::optional<std::string> RuleText;
  std::optional<int> Density;
  std::optional<TSoupSymmetry> Symmetry;
  std::optional<std::uint64_t> Seed;
  std::optional<int> Generations;
  std::optional<std::uint64_t> First;
  std::optional<std::uint64_t> Soups;
};

// Reads one "# name value" line into the head; false when the value is not one.
bool ReadHeadLine(std::string_view name, std::string_view value, THead& head) {
  // A value that fails still sets its member, but the false return makes the caller stop reading.
  if (name == "rule") {
    head.Rule = Bounds(value);
    return head.Rule.has_value();
  }
  if (name == "rule-string") {
    // Taken as it stands; it is compared with the rule only once the whole file is read.
    head.RuleText = std::string(value);
    return true;
  }
  if (name == "density") {
    head.Density = Number<int>(value);
    return head.Density && *head.Density >= 1 && *head.Density <= 10;
  }
  if (name == "symmetry") {
    head.Symmetry = SoupSymmetryNamed(value);
    return head.Symmetry.has_value();
  }
  if (name == "seed") {
    head.Seed = Number<std::uint64_t>(value);
    return head.Seed.has_value();
  }
  if (name == "generations") {
    head.Generations = Number<int>(value);
    return head.Generations && *head.Generations >= 0;
  }
  if (name == "first-soup") {
    head.First = Number<std::uint64_t>(value);
    return head.First.has_value();
  }
  if (name == "soups") {
    head.Soups = Number<std::uint64_t>(value);
    return head.Soups.has_value();
  }
  // Unknown names are skipped rather than refused, so a file with extra head lines still loads.
  return true;  // a line this version does not know
}

std::string AtLine(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// One row of the CSV into the census; an empty string when it was read, else why not.
std::string ReadRow(const std::vector<std::string_view>& fields, TCensus& census) {
  // The caller guarantees eight fields, in the order code, kind, period, dx, dy, cells, count,
  // soups; the soups are checked first, for summary and object rows alike.
  const auto samples = Samples(fields[7]);
  if (!samples) {
    return "the soups are not at most " + std::to_string(SampleSoups) +
           " rising numbers separated by spaces";
  }
  // An empty code marks a summary row: four empty fields and a count, which may be zero here.
  if (fields[0].empty()) {
    const auto count = Number<std::uint64_t>(fields[6]);
    const bool bare =
        fields[2].empty() && fields[3].empty() && fields[4].empty() && fields[5].empty() && count;
    if (!bare) {
      return "a row of soups has only a kind and a count";
    }
    if (fields[1] == "exploded") {
      census.Exploded = *count;
      census.ExplodedSamples = *samples;
    } else if (fields[1] == "unresolved") {
      census.Unresolved = *count;
      census.UnresolvedSamples = *samples;
    } else if (fields[1] == "settled" && samples->empty()) {
      census.Settled = *count;
    } else {
      return "the kind of a row of soups is exploded, unresolved or settled";
    }
    return {};
  }
  const auto kind = KindNamed(fields[1]);
  const auto period = Number<int>(fields[2]);
  const auto dx = Number<int>(fields[3]);
  const auto dy = Number<int>(fields[4]);
  const auto cells = Number<int>(fields[5]);
  const auto count = Number<std::uint64_t>(fields[6]);
  // An object's count must be positive, unlike a summary row's.
  if (!kind || !period || !dx || !dy || !cells || !count || *count == 0) {
    return "an object's row is code,kind,period,dx,dy,cells,count,soups";
  }
  // A duplicate is caught here; any other refusal by Add comes back as its exception's message.
  if (census.Objects.Find(fields[0])) {
    return "the code " + std::string(fields[0]) + " comes twice";
  }
  try {
    census.Objects.Add(fields[0], {*kind, *period, *dx, *dy, *cells, *count, *samples});
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return {};
}

}  // namespace

// The eight fields ReadRow expects; with no samples the row ends in a comma.
std::string CensusCsvRow(const std::string& code, const TCensusObject& object) {
  std::string row = code + ',' + std::string(ObjectKindName(object.Kind));
  for (const int value : {object.Period, object.Dx, object.Dy, object.Cells}) {
    row += ',' + CsvNumber(value);
  }
  return row + ',' + CsvNumber(object.Count) + ',' + SamplesText(object.Samples);
}

// The version line, then the eight names ReadHeadLine knows, each line ended by '\n'; the first
// soup and the soup total come from the census, the rest from the options.
std::string CensusFileHead(const TCensusOptions& options, const TCensus& census) {
  const TRuleBounds& r = options.Rule;
  std::string head = std::string(HeadStart) + ProgramVersion + '\n';
  head += "# rule " + CsvNumber(r.LiveLower) + ',' + CsvNumber(r.LiveUpper) + ',' +
          CsvNumber(r.EmptyLower) + ',' + CsvNumber(r.EmptyUpper) + '\n';
  head += "# rule-string " + PlaneRuleString(r) + '\n';
  head += "# density " + CsvNumber(options.Density) + '\n';
  head += "# symmetry " + std::string(SoupSymmetryName(options.Symmetry)) + '\n';
  head += "# seed " + CsvNumber(options.Seed) + '\n';
  head += "# generations " + CsvNumber(options.Generations) + '\n';
  head += "# first-soup " + CsvNumber(census.First) + '\n';
  head += "# soups " + CsvNumber(census.Soups()) + '\n';
  return head;
}

void WriteCensusCsv(std::ostream& out, const TCensusOptions& options, const TCensus& census) {
  out << CensusFileHead(options, census) << CensusCsvHeader << '\n';
  // Row by row, so that a census of a million codes is never copied whole.
  for (const std::size_t at : CensusOrder(census)) {
    out << CensusCsvRow(census.Objects.CodeAt(at), census.Objects.ObjectAt(at)) << '\n';
  }
  // Summary rows leave the code and the four object fields empty; settled writes no samples, as
  // ReadRow requires.
  out << ",exploded,,,,," << CsvNumber(census.Exploded) << ','
      << SamplesText(census.ExplodedSamples) << '\n';
  out << ",unresolved,,,,," << CsvNumber(census.Unresolved) << ','
      << SamplesText(census.UnresolvedSamples) << '\n';
  out << ",settled,,,,," << CsvNumber(census.Settled) << ",\n";
}

std::variant<TCensusFile, std::string> ReadCensusCsv(std::string_view text) {
  TCensusFile file;
  THead head;
  bool header = false;
  std::vector<std::string_view> lines = Split(text, '\n');
  // A final newline leaves one empty last part, dropped here; an empty line anywhere else fails as
  // a header or as a row without eight fields.
  if (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    // '#' lines are allowed only before the CSV header.
    if (line.starts_with('#')) {
      if (header) {
        return AtLine(at + 1, "a # line after the CSV header");
      }
      // Matched by prefix anywhere in the head; the rest of the line becomes the version.
      if (line.starts_with(HeadStart)) {
        file.Version = std::string(line.substr(HeadStart.size()));
        continue;
      }
      // min keeps substr in bounds for a line that is only "#"; the name runs to the first space
      // after "# ", and the value, which may hold spaces, is all after it.
      const std::string_view rest = line.substr(std::min<std::size_t>(2, line.size()));
      const std::size_t space = rest.find(' ');
      if (!line.starts_with("# ") || space == std::string_view::npos ||
          !ReadHeadLine(rest.substr(0, space), rest.substr(space + 1), head)) {
        return AtLine(at + 1, "not a census file's head line: " + std::string(line));
      }
      continue;
    }
    if (!header) {
      if (line != CensusCsvHeader) {
        return AtLine(at + 1, "the CSV header is not " + std::string(CensusCsvHeader));
      }
      header = true;
      continue;
    }
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() != 8) {
      return AtLine(at + 1, "a row has 8 fields");
    }
    if (const std::string why = ReadRow(fields, file.Census); !why.empty()) {
      return AtLine(at + 1, why);
    }
  }
  // An empty version, from no version line or nothing after its prefix, counts as missing too.
  if (file.Version.empty() || !head.Rule || !head.RuleText || !head.Density || !head.Symmetry ||
      !head.Seed || !head.Generations || !head.First || !head.Soups || !header) {
    return std::string("not a census file: its head or its CSV header is missing");
  }
  file.Options = {*head.Rule, *head.Seed, *head.Density, *head.Generations, *head.Symmetry};
  file.RuleString = *head.RuleText;
  // Only the exact text this program derives from the rule matches: for a RuleString of "A:B" the
  // head must say "A".
  if (file.RuleString != PlaneRuleString(*head.Rule)) {
    return "its rule string " + file.RuleString + " is not that of its rule";
  }
  file.Census.First = *head.First;
  // The soup total of the rows read must equal the head's soups value.
  if (file.Census.Soups() != *head.Soups) {
    return "its soups' rows add up to " + std::to_string(file.Census.Soups()) + ", its head says " +
           std::to_string(*head.Soups);
  }
  return file;
}
