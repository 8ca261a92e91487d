/*
 * Tests the census CSV writer, reader and merger. A row is checked field by field. A whole census
 * is written, read back and compared with what went in. Altered copies of a good file must be
 * refused with a message that names where they go wrong. Files covering adjoining soup ranges must
 * merge into exactly the text one run over their union writes. `Written` turns options and a
 * census into text, so the same helper feeds the reader and the merger and gives the byte-for-byte
 * comparisons.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "cmake/ProgramIdentity.h"
#include "survey/CensusCsv.h"
#include "survey/CensusMerge.h"
#include "tests/support/CensusRuns.h"

namespace {

// The second row has no samples, so its last field is empty but keeps its comma, leaving eight
// fields. Its count is the largest 64-bit unsigned value, written out in full.
TEST(CensusCsvRow, WritesEveryFieldInItsPlace) {
  EXPECT_EQ(CensusCsvRow("xq2_2105", {okSpaceship, 2, -1, -1, 4, 12, {3, 70, 1000}}),
            "xq2_2105,spaceship,2,-1,-1,4,12,3 70 1000");
  EXPECT_EQ(CensusCsvRow("xs6_0333", {okStill, 1, 0, 0, 6, 18446744073709551615u, {}}),
            "xs6_0333,still,1,0,0,6,18446744073709551615,");
}

// Sets the rule, seed, density, symmetry and generations, so every one of them shows in the
// written head and can be checked after reading back.
TCensusOptions Options() {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 4};
  options.Seed = 7;
  options.Density = 3;
  options.Symmetry = ssC3t;
  options.Generations = 500;
  return options;
}

// The head says what was counted; the most numerous object comes first, ties by code, then
// the three soup counts with only a kind, a count and their samples, so that summing the count
// column adds objects and soups alike.
TEST(WriteCensusCsv, WritesTheHeadThenObjectsByCountThenTheSoups) {
  // Ten soups starting at 40: 7 settled, 2 exploded and 1 unresolved. That is the "# soups 10" the
  // head must give, and the exploded and unresolved samples lie within 40 to 49.
  TCensus census;
  census.First = 40;
  census.Settled = 7;
  census.Exploded = 2;
  census.Unresolved = 1;
  census.ExplodedSamples = {41, 45};
  census.UnresolvedSamples = {49};
  // Objects are added out of order. They are written by count, highest first: xs6_0333 (11), then
  // the two with 3, tied and so ordered by code, with xp2_0121 before xs4_33 because 'p' sorts
  // before 's'.
  census.Objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 3, {40, 42}});
  census.Objects.Add("xp2_0121", {okOscillator, 2, 0, 0, 3, 3, {43}});
  census.Objects.Add("xs6_0333", {okStill, 1, 0, 0, 6, 11, {40, 42, 43}});
  std::ostringstream out;
  WriteCensusCsv(out, Options(), census);
  // The rule-string line is derived from the rule bounds, and the reader refuses a file whose two
  // lines disagree (see the refusal cases below). The soup rows come last: exploded, unresolved,
  // then settled, each with only its kind, count and samples.
  EXPECT_EQ(out.str(), std::string("# trilife-survey census, version ") + ProgramVersion +
                           "\n"
                           "# rule 2,4,3,4\n"
                           "# rule-string R2,C2,S2-3,B3,N@055880L\n"
                           "# density 3\n"
                           "# symmetry C3_t\n"
                           "# seed 7\n"
                           "# generations 500\n"
                           "# first-soup 40\n"
                           "# soups 10\n"
                           "code,kind,period,dx,dy,cells,count,soups\n"
                           "xs6_0333,still,1,0,0,6,11,40 42 43\n"
                           "xp2_0121,oscillator,2,0,0,3,3,43\n"
                           "xs4_33,still,1,0,0,4,3,40 42\n"
                           ",exploded,,,,,2,41 45\n"
                           ",unresolved,,,,,1,49\n"
                           ",settled,,,,,7,\n");
  // Reading the written text must give back an equal census, the same options as far as the key,
  // seed and generations show, and the program's version from the first head line.
  const auto read = ReadCensusCsv(out.str());
  ASSERT_TRUE(std::holds_alternative<TCensusFile>(read)) << std::get<std::string>(read);
  const TCensusFile& file = std::get<TCensusFile>(read);
  EXPECT_EQ(file.Census, census);
  EXPECT_EQ(file.Options.Rule, Options().Rule);
  EXPECT_EQ(CensusKeyOf(file.Options), CensusKeyOf(Options()));
  EXPECT_EQ(file.Options.Seed, 7u);
  EXPECT_EQ(file.Options.Generations, 500);
  EXPECT_EQ(file.Version, ProgramVersion);
}

// Writes the census with these options and returns the text, for use as reader or merger input and
// for comparing two censuses as strings.
std::string Written(const TCensusOptions& options, const TCensus& census) {
  std::ostringstream out;
  WriteCensusCsv(out, options, census);
  return out.str();
}

// A file that is not what the census writes is refused with the line where it goes wrong.
TEST(ReadCensusCsv, RefusesWhatTheCensusDoesNotWrite) {
  TCensus census;
  census.Settled = 1;
  census.Objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 1, {0}});
  const std::string good = Written(Options(), census);
  ASSERT_TRUE(std::holds_alternative<TCensusFile>(ReadCensusCsv(good)));
  // Returns a copy of the good text with the first occurrence of `from` replaced by `to`. Each
  // `from` must occur in the good text.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // In each case, `Why` is only the start of the expected message. "# soups 1" matches only the
  // head line, and removing the settled row's trailing comma leaves 7 fields instead of 8.
  struct {
    std::string Text;
    std::string Why;
  } const cases[] = {
      {"", "not a census file: its head or its CSV header is missing"},
      {replaced("# density 3", "# density 11"), "line 4: not a census file's head line"},
      {replaced("# symmetry C3_t", "# symmetry C4"), "line 5: not a census file's head line"},
      {replaced("# rule-string R2,C2,S2-3,B3", "# rule-string R2,C2,S2-3,B4"),
       "its rule string R2,C2,S2-3,B4,N@055880L is not that of its rule"},
      {replaced("# soups 1", "# soups 2"), "its soups' rows add up to 1, its head says 2"},
      {replaced(",count,soups", ",count"), "line 10: the CSV header is not"},
      {replaced("xs4_33,still", "xs4_33,grows"), "line 11: an object's row is"},
      {replaced("xs4_33,still,1,0,0,4,1,0", "xs4_33,still,1,0,0,4,1,0 0"), "line 11: the soups"},
      {replaced("xs4_33", "XS4_33"), "line 11: a census code holds only"},
      {replaced(",settled,,,,,1,", ",settled,,,,,1"), "line 14: a row has 8 fields"},
      {replaced(",settled,,,,,1,", ",spread,,,,,1,"), "line 14: the kind of a row of soups"},
  };
  for (const auto& c : cases) {
    // On a failure, the trace prints the whole refused text.
    SCOPED_TRACE(c.Text);
    const auto read = ReadCensusCsv(c.Text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    // Only the first `c.Why.size()` characters of the message are compared, so each case fixes
    // just the message's opening.
    EXPECT_EQ(std::get<std::string>(read).substr(0, c.Why.size()), c.Why);
  }
}

// Only the rule and density are set. The merge messages below show the defaults for the rest:
// symmetry C1 and generations 2000.
TCensusOptions Small() {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  options.Density = 3;
  return options;
}

// Files of ranges that meet add up to what one run over their union writes, byte for byte,
// in any order; their sample soups are those of one run.
TEST(MergeCensusFiles, MatchesOneRunOverTheWholeRange) {
  const TCensusOptions options = Small();
  // Soups 20 to 109. `CensusRange` takes a first soup and a count, so the three files below cover
  // 20–49, 50–70 and 71–109, which is 30 + 21 + 39 = 90 soups.
  const TCensus whole = CensusRange(options, 20, 90);
  // The files are passed in the order c, a, b, so the merged result must not depend on the order
  // the files arrive in.
  const TCensusMerge merge =
      MergeCensusFiles({{"c.csv", Written(options, CensusRange(options, 71, 39))},
                        {"a.csv", Written(options, CensusRange(options, 20, 30))},
                        {"b.csv", Written(options, CensusRange(options, 50, 21))}});
  ASSERT_TRUE(merge.Faults.empty()) << merge.Faults.front();
  EXPECT_EQ(Written(merge.Options, merge.Census), Written(options, whole));
  // Lest the samples agree only by being empty.
  const auto common = CensusByCount(whole).front().second;
  EXPECT_EQ(common.Samples.size(), SampleSoups);
  EXPECT_GE(common.Samples.front(), 20u);
  EXPECT_LT(common.Samples.back(), 110u);
}

TEST(MergeCensusFiles, RefusesOtherOptionsAndNamesGapsAndOverlaps) {
  const TCensusOptions options = Small();
  const auto file = [&](const std::string& name, const TCensusOptions& o, std::uint64_t first,
                        std::uint64_t count) {
    return TNamedCensusText{name, Written(o, CensusRange(o, first, count))};
  };
  TCensusOptions denser = options;
  denser.Density = 2;
  TCensusOptions mirrored = options;
  mirrored.Symmetry = ssD2e;
  TCensusOptions longer = options;
  longer.Generations = 3000;
  // This assigns the rule that `Small` already has, so `sameCounts` equals `options`, and the
  // final check expects that merge to raise no fault.
  TCensusOptions sameCounts = options;
  sameCounts.Rule = {2, 4, 3, 5};
  struct {
    std::vector<TNamedCensusText> Files;
    std::vector<std::string> Faults;
  } const cases[] = {
      {{file("a", options, 0, 5), file("b", denser, 5, 5)},
       {"a and b differ in their density (3 and 2)"}},
      {{file("a", options, 0, 5), file("b", mirrored, 5, 5), file("c", longer, 10, 5)},
       {"a and b differ in their symmetry (C1 and D2_e)",
        "a and c differ in their generations (2000 and 3000)"}},
      {{file("a", options, 0, 5), file("b", options, 8, 5), file("c", options, 13, 1),
        file("d", options, 15, 2)},
       {"soups 5 to 7 are in no file (between a and b)",
        "soup 14 is in no file (between c and d)"}},
      {{file("a", options, 0, 6), file("b", options, 4, 5), file("c", options, 2, 1)},
       {"soup 2 is in both a and c", "soups 4 to 5 are in both a and b"}},
      {{{"bad", "x = 3"}, file("a", options, 0, 5)},
       {"bad: line 1: the CSV header is not code,kind,period,dx,dy,cells,count,soups"}},
  };
  for (const auto& c : cases) {
    // The fault lists are compared whole, so both their wording and their order matter.
    EXPECT_EQ(MergeCensusFiles(c.Files).Faults, c.Faults);
  }
  EXPECT_TRUE(
      MergeCensusFiles({file("a", options, 0, 5), file("b", sameCounts, 5, 5)}).Faults.empty());
}

}  // namespace
