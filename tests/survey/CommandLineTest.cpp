/*
 * Tests `ParseCommandLine`. It checks the defaults for each mode, options given both as "--name
 * value" and "--name=value", the mode chosen by --rule, --objects, --census, --help and --version,
 * and the exact one-line refusal for each kind of bad argument list. `Parsed` unwraps a successful
 * parse, and `UsageText` must mention every option.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "survey/CommandLine.h"

namespace {

// On a refusal, this records a non-fatal failure with the message and returns a
// default-constructed command. The test then goes on, and its following checks fail as well.
TSurveyCommand Parsed(const std::vector<std::string>& arguments) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<TCommandLineError>(&parsed)) {
    ADD_FAILURE() << "refused: " << error->Message;
    return {};
  }
  return std::get<TSurveyCommand>(parsed);
}

TEST(ParseCommandLine, TakesTheOptionsAndTheirDefaults) {
  // With no arguments, the mode is the atlas. Its generations default to 1000, while the census
  // defaults to 2000 (below).
  const TSurveyCommand defaults = Parsed({});
  EXPECT_EQ(defaults.Mode, smAtlas);
  EXPECT_EQ(defaults.Options.Seed, 1u);
  EXPECT_EQ(defaults.Options.Boards, 16);
  EXPECT_EQ(defaults.Options.Generations, 1000);
  EXPECT_EQ(defaults.Options.Threads, 0);

  // These values are the top of each range (seed 4294967295, boards 1000, threads 256) and the
  // bottom of generations (0). They mix the separate-value and "=" forms.
  const TSurveyCommand given =
      Parsed({"--seed", "4294967295", "--boards=1000", "--generations", "0", "--threads=256"});
  EXPECT_EQ(given.Mode, smAtlas);
  EXPECT_EQ(given.Options.Seed, 4294967295u);
  EXPECT_EQ(given.Options.Boards, 1000);
  EXPECT_EQ(given.Options.Generations, 0);
  EXPECT_EQ(given.Options.Threads, 256);

  // The four bounds are read in the order LiveLower, LiveUpper, EmptyLower, EmptyUpper.
  const TSurveyCommand rule = Parsed({"--rule", "0,6,2,3", "--generations", "50"});
  EXPECT_EQ(rule.Mode, smRule);
  EXPECT_EQ(rule.Rule.LiveLower, 0);
  EXPECT_EQ(rule.Rule.LiveUpper, 6);
  EXPECT_EQ(rule.Rule.EmptyLower, 2);
  EXPECT_EQ(rule.Rule.EmptyUpper, 3);
  EXPECT_EQ(rule.Options.Generations, 50);

  const TSurveyCommand objects = Parsed({"--objects", "--rule=0,1,2,6", "--generations", "7"});
  EXPECT_EQ(objects.Mode, smObjects);
  EXPECT_EQ(objects.Rule, (TRuleBounds{0, 1, 2, 6}));
  EXPECT_EQ(objects.Options.Generations, 7);
  // --objects is accepted whether it comes before or after --rule.
  EXPECT_EQ(Parsed({"--rule", "2,4,2,4", "--objects"}).Mode, smObjects);

  // Census defaults: seed 1, density 2, 2000 generations, 10000 soups from soup 0. The census
  // settings go into `Census`, but threads stay in `Options`.
  const TSurveyCommand census = Parsed({"--census", "--rule", "3,4,2,3"});
  EXPECT_EQ(census.Mode, smCensus);
  EXPECT_EQ(census.Census.Rule, (TRuleBounds{3, 4, 2, 3}));
  EXPECT_EQ(census.Census.Seed, 1u);
  EXPECT_EQ(census.Census.Density, 2);
  EXPECT_EQ(census.Census.Generations, 2000);
  EXPECT_EQ(census.Soups, 10000u);
  EXPECT_EQ(census.FirstSoup, 0u);
  EXPECT_EQ(census.Options.Threads, 0);

  // --census comes last here, yet the census-only options before it are accepted. Soups and first
  // soup are at their maxima, 10^12 and 10^15.
  const TSurveyCommand split = Parsed(
      {"--rule=0,5,3,6", "--soups", "1000000000000", "--first-soup=1000000000000000", "--seed",
       "4294967295", "--density", "10", "--generations", "0", "--threads", "3", "--census"});
  EXPECT_EQ(split.Mode, smCensus);
  EXPECT_EQ(split.Census.Rule, (TRuleBounds{0, 5, 3, 6}));
  EXPECT_EQ(split.Soups, 1'000'000'000'000u);
  EXPECT_EQ(split.FirstSoup, 1'000'000'000'000'000u);
  EXPECT_EQ(split.Census.Seed, 4294967295u);
  EXPECT_EQ(split.Census.Density, 10);
  EXPECT_EQ(split.Census.Generations, 0);
  EXPECT_EQ(split.Options.Threads, 3);

  // --help wins over otherwise valid options, and the short form -h is accepted. The unknown
  // option after --version does not cause a refusal.
  EXPECT_EQ(Parsed({"--help"}).Mode, smHelp);
  EXPECT_EQ(Parsed({"--boards", "3", "-h"}).Mode, smHelp);
  EXPECT_EQ(Parsed({"--version", "--bogus"}).Mode, smVersion);
}

// Each message must match exactly and contain no newline.
TEST(ParseCommandLine, RefusesWithOneLineThatNamesTheFault) {
  const struct {
    std::vector<std::string> Arguments;
    const char* Message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-s", "3"}, "unexpected argument '-s'"},
      {{"atlas.csv"}, "unexpected argument 'atlas.csv'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--boards", "0"}, "--boards takes a whole number from 1 to 1000, not '0'"},
      {{"--boards", "1001"}, "--boards takes a whole number from 1 to 1000, not '1001'"},
      {{"--generations=1e3"}, "--generations takes a whole number from 0 to 10000, not '1e3'"},
      {{"--generations", "-1"}, "--generations takes a whole number from 0 to 10000, not '-1'"},
      {{"--threads", "+2"}, "--threads takes a whole number from 0 to 256, not '+2'"},
      // No number takes a sign, not even zero.
      {{"--threads", "-0"}, "--threads takes a whole number from 0 to 256, not '-0'"},
      {{"--generations=-0"}, "--generations takes a whole number from 0 to 10000, not '-0'"},
      {{"--seed", "-0"}, "--seed takes a whole number from 0 to 4294967295, not '-0'"},
      {{"--seed", "+5"}, "--seed takes a whole number from 0 to 4294967295, not '+5'"},
      {{"--census", "--rule", "2,4,2,4", "--first-soup", "-0"},
       "--first-soup takes a whole number from 0 to 1000000000000000, not '-0'"},
      {{"--census", "--rule", "2,4,2,4", "--soups", "+5"},
       "--soups takes a whole number from 1 to 1000000000000, not '+5'"},
      {{"--census", "--rule", "2,4,2,4", "--density", "-0"},
       "--density takes a whole number from 1 to 10, not '-0'"},
      {{"--rule", "2,-0,2,4"},
       "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '2,-0,2,4'"},
      {{"--rule", "+2,4,2,4"},
       "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '+2,4,2,4'"},
      {{"--seed", "4294967296"},
       "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--seed="}, "--seed takes a whole number from 0 to 4294967295, not ''"},
      {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {{"--rule", "2,4,2"}, "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '2,4,2'"},
      {{"--rule", "2,4,2,4,"},
       "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '2,4,2,4,'"},
      {{"--rule", "2,4,7,4"},
       "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '2,4,7,4'"},
      {{"--rule", "2,4,2,4", "--threads", "2"},
       "--threads belongs to the atlas and cannot go with --rule"},
      {{"--objects"}, "--objects needs --rule"},
      {{"--objects", "--seed", "3"}, "--objects needs --rule"},
      {{"--objects", "--rule", "2,4,2,4", "--objects"}, "--objects is given twice"},
      {{"--objects=1", "--rule", "2,4,2,4"}, "--objects takes no value"},
      {{"--objects", "--rule", "2,4,2,4", "--boards", "3"},
       "--boards belongs to the atlas and cannot go with --rule"},
      {{"--census"}, "--census needs --rule"},
      {{"--census", "--soups", "5"}, "--census needs --rule"},
      {{"--census", "--census", "--rule", "2,4,2,4"}, "--census is given twice"},
      {{"--census=yes", "--rule", "2,4,2,4"}, "--census takes no value"},
      {{"--census", "--objects", "--rule", "2,4,2,4"}, "--objects cannot go with --census"},
      {{"--census", "--rule", "2,4,2,4", "--boards", "3"},
       "--boards belongs to the atlas and cannot go with --census"},
      {{"--census", "--rule", "2,4,2,7"},
       "--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '2,4,2,7'"},
      {{"--census", "--rule", "2,4,2,4", "--soups", "0"},
       "--soups takes a whole number from 1 to 1000000000000, not '0'"},
      {{"--census", "--rule", "2,4,2,4", "--first-soup", "-1"},
       "--first-soup takes a whole number from 0 to 1000000000000000, not '-1'"},
      {{"--census", "--rule", "2,4,2,4", "--density", "11"},
       "--density takes a whole number from 1 to 10, not '11'"},
      {{"--census", "--rule", "2,4,2,4", "--density=0"},
       "--density takes a whole number from 1 to 10, not '0'"},
      {{"--census", "--rule", "2,4,2,4", "--soups", "3", "--soups", "4"}, "--soups is given twice"},
      {{"--soups", "5"}, "--soups belongs to the census and needs --census"},
      {{"--rule", "2,4,2,4", "--first-soup", "5"},
       "--first-soup belongs to the census and needs --census"},
      {{"--objects", "--rule", "2,4,2,4", "--density", "3"},
       "--density belongs to the census and needs --census"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseCommandLine(c.Arguments);
    const auto* error = std::get_if<TCommandLineError>(&parsed);
    ASSERT_NE(error, nullptr) << c.Message;
    EXPECT_EQ(error->Message, c.Message);
    // Each refusal must fit on one line.
    EXPECT_EQ(error->Message.find('\n'), std::string::npos);
  }
}

// Only checks that each of the twelve option names appears somewhere in the usage text.
TEST(UsageText, NamesEveryOption) {
  const std::string usage = UsageText();
  for (const char* option :
       {"--seed", "--boards", "--generations", "--threads", "--rule", "--objects", "--help",
        "--version", "--census", "--soups", "--first-soup", "--density"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
