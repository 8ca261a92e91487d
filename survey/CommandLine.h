#pragma once

#include <string>
#include <variant>
#include <vector>

#include "automaton/RuleSettings.h"
#include "automaton/Survey.h"

// What trilife-survey was asked to do.
enum TSurveyMode {
  smAtlas,    // the whole atlas as CSV
  smRule,     // the fate of one board read from standard input
  smObjects,  // the objects of one board read from standard input, as CSV
  smHelp,
  smVersion,
};

struct TSurveyCommand {
  TSurveyMode Mode = smAtlas;
  TSurveyOptions Options;
  TRuleBounds Rule;  // for smRule and smObjects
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
