/*
 * Adds up census files into one census in four stages. Every text is read with ReadCensusCsv, each
 * file's options are compared with the first file's, the files are sorted by first soup and
 * checked for gaps and overlaps, and only then are the censuses added in that order. Each stage
 * collects every fault it finds before returning. So a run reports all unreadable files, or all
 * option differences, or all range faults, but never the faults of a later stage.
 */
#include "survey/CensusMerge.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <variant>

namespace {

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    text += part;
  }
  return text;
}

// Names the half-open range [first, end) by its last soup: SoupsAre(5, 6) gives "soup 5 is", and
// SoupsAre(5, 9) gives "soups 5 to 8 are".
std::string SoupsAre(std::uint64_t first, std::uint64_t end) {
  return end == first + 1
             ? "soup " + std::to_string(first) + " is"
             : "soups " + std::to_string(first) + " to " + std::to_string(end - 1) + " are";
}

// The first option in which two files differ, as "name (a and b)"; empty when none does.
std::string Difference(const TCensusFile& a, const TCensusFile& b) {
  const auto differs = [](const std::string& name, const std::string& x, const std::string& y) {
    return x == y ? std::string() : name + " (" + x + " and " + y + ")";
  };
  const TCensusOptions& x = a.Options;
  const TCensusOptions& y = b.Options;
  const std::string differences[] = {
      differs("rule", a.RuleString, b.RuleString),
      differs("density", std::to_string(x.Density), std::to_string(y.Density)),
      differs("symmetry", std::string(SoupSymmetryName(x.Symmetry)),
              std::string(SoupSymmetryName(y.Symmetry))),
      differs("seed", std::to_string(x.Seed), std::to_string(y.Seed)),
      differs("generations", std::to_string(x.Generations), std::to_string(y.Generations)),
      differs("version", a.Version, b.Version)};
  // The array's order sets which difference is reported when several exist: the rule before the
  // density, and so on, with the version last.
  const auto found = std::find_if(std::begin(differences), std::end(differences),
                                  [](const std::string& d) { return !d.empty(); });
  return found == std::end(differences) ? std::string() : *found;
}

}  // namespace

TCensusMerge MergeCensusFiles(const std::vector<TNamedCensusText>& files) {
  TCensusMerge merge;
  std::vector<std::pair<std::string, TCensusFile>> read;
  for (const TNamedCensusText& file : files) {
    auto parsed = ReadCensusCsv(file.Text);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
      merge.Faults.push_back(file.Name + ": " + *why);
    } else {
      read.emplace_back(file.Name, std::move(std::get<TCensusFile>(parsed)));
    }
  }
  // With no files at all, the merge comes back with no faults and a default census.
  if (!merge.Faults.empty() || read.empty()) {
    return merge;
  }
  for (const auto& [name, file] : read) {
    // Each file is compared with the first, which includes the first with itself and finds
    // nothing. Every fault names the first file and the one that differs.
    if (const std::string difference = Difference(read.front().second, file); !difference.empty()) {
      merge.Faults.push_back(
          Joined({read.front().first, " and ", name, " differ in their ", difference}));
    }
  }
  if (!merge.Faults.empty()) {
    return merge;
  }
  // stable_sort keeps files with the same first soup in the order they were given, so the file
  // named in an overlap follows that order.
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) {
    return a.second.Census.First < b.second.Census.First;
  });
  // Every file's range against the end of all those before it.
  std::uint64_t end = read.front().second.Census.First;
  std::string endName = read.front().first;
  for (const auto& [name, file] : read) {
    const TCensus& census = file.Census;
    // Example: after a file covering soups 0 to 99 (end 100), a file starting at 120 reports
    // "soups 100 to 119 are in no file". One starting at 90 and ending at 150 reports "soups 90 to
    // 99 are in both".
    if (census.First > end) {
      merge.Faults.push_back(Joined(
          {SoupsAre(end, census.First), " in no file (between ", endName, " and ", name, ")"}));
    } else if (census.First < end && census.Soups() > 0) {
      merge.Faults.push_back(Joined({SoupsAre(census.First, std::min(end, census.End())),
                                     " in both ", endName, " and ", name}));
    }
    // end only grows, so a file lying inside an earlier one does not shrink it, and endName stays
    // the file that reaches furthest.
    if (census.End() > end) {
      end = census.End();
      endName = name;
    }
  }
  if (!merge.Faults.empty()) {
    return merge;
  }
  merge.Options = read.front().second.Options;
  // The merged census starts at the lowest first soup, and the files are added in order of their
  // first soup.
  merge.Census.First = read.front().second.Census.First;
  for (const auto& [name, file] : read) {
    merge.Census.Add(file.Census);
  }
  return merge;
}
