#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/Census.h"
#include "automaton/survey/Survey.h"

// What trilife-survey was asked to do.
enum TSurveyMode {
  smAtlas,    // the whole atlas as CSV
  smRule,     // the fate of one board read from standard input
  smObjects,  // the objects of one board read from standard input, as CSV
  smHelp,
  smVersion,
  smCensus,  // the census of one rule's random soups, as CSV
  smSoup,    // one soup of a census, as RLE
  smMerge,   // census files added up into one
};

struct TSurveyCommand {
  TSurveyMode Mode = smAtlas;
  TSurveyOptions Options;
  TRuleBounds Rule;  // for smRule, smObjects and smCensus
  // For smCensus: its rule, seed, density and generations, and soups FirstSoup … FirstSoup +
  // Soups − 1, on Options.Threads threads.
  TCensusOptions Census;
  std::uint64_t Soups = 10000;
  std::uint64_t FirstSoup = 0;
  std::uint64_t Soup = 0;          // for smSoup, with the rule, seed, density and symmetry
  std::vector<std::string> Files;  // for smMerge
};

// One line saying what is wrong with the command line.
struct TCommandLineError {
  std::string Message;
};

// Options as `--name value` or `--name=value`; the arguments come without the program's name.
std::variant<TSurveyCommand, TCommandLineError> ParseCommandLine(
    const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

// The largest values the command takes: the survey keeps every state of every board in flight.
inline constexpr int MaxBoards = 1000;
inline constexpr int MaxGenerations = 10000;
inline constexpr int MaxThreads = 256;
// A census keeps only its counts, so these only keep soup numbers far from overflowing.
inline constexpr std::int64_t MaxSoups = 1'000'000'000'000;
inline constexpr std::int64_t MaxFirstSoup = 1'000'000'000'000'000;
