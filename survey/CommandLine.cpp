/*
 * Turns the command's arguments into one TSurveyCommand or the first error found. ParseCommandLine
 * reads every argument in one pass and records each option's name in `given`, so repeats are
 * refused and the later checks can tell which options came. The bare names --objects, --census and
 * --merge are flags; every other option takes its value after "=" or from the next argument. After
 * the pass, the mode is settled in a fixed order: merge, then census, then soup, then the atlas or
 * one-board modes, each refusing options that belong elsewhere. UsageText and VersionText give the
 * texts for --help and --version.
 */
#include "survey/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "automaton/kernels/VectorPath.h"
#include "cmake/ProgramIdentity.h"

namespace {

// A whole decimal number in [min, max], read the same in every locale. Digits only: no value
// takes a sign, so "-0" is refused as "+5" is.
std::optional<std::int64_t> ReadNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  // Checking the characters first refuses signs, spaces and anything else from_chars would stop
  // at. An empty text passes this check and is refused below.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  // For digits beyond the range of int64, from_chars reports an error instead of wrapping, so a
  // huge value is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < min ||
      value > max) {
    return std::nullopt;
  }
  return value;
}

// Reads exactly four comma-separated bounds, each from 0 to BoundValues - 1. A comma must follow
// each of the first three bounds and must not follow the fourth, so "1,2,3" and "1,2,3,4,5" both
// fail, and "1,,2,3" fails on its empty bound.
std::optional<TRuleBounds> ReadRule(std::string_view text) {
  int bounds[4] = {};
  for (int& bound : bounds) {
    const std::size_t comma = text.find(',');
    const auto value = ReadNumber(text.substr(0, comma), 0, BoundValues - 1);
    if (!value || (&bound == &bounds[3]) != (comma == std::string_view::npos)) {
      return std::nullopt;
    }
    bound = static_cast<int>(*value);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return TRuleBounds{bounds[0], bounds[1], bounds[2], bounds[3]};
}

TSurveyCommand OnlyMode(TSurveyMode mode) {
  TSurveyCommand command;
  command.Mode = mode;
  return command;
}

bool Given(const std::vector<std::string>& given, const std::string& name) {
  return std::find(given.begin(), given.end(), name) != given.end();
}

std::string RangeMessage(const std::string& name, std::int64_t min, std::int64_t max) {
  return name + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// The census takes a rule and the options of its soups; the atlas's boards and the objects of
// one board are other modes.
std::variant<TSurveyCommand, TCommandLineError> CensusCommand(TSurveyCommand command,
                                                              const std::vector<std::string>& given,
                                                              bool objects) {
  if (objects) {
    return TCommandLineError{"--objects cannot go with --census"};
  }
  // Mode is smRule here only when --rule was given, since only --rule sets it during the pass.
  if (command.Mode != smRule) {
    return TCommandLineError{"--census needs --rule"};
  }
  if (Given(given, "--boards")) {
    return TCommandLineError{"--boards belongs to the atlas and cannot go with --census"};
  }
  command.Mode = smCensus;
  // The census options receive the rule only here, once the whole line has been read into
  // command.Rule.
  command.Census.Rule = command.Rule;
  return command;
}

// One soup takes the rule and what makes a soup, and nothing that runs one.
std::variant<TSurveyCommand, TCommandLineError> SoupCommand(TSurveyCommand command,
                                                            const std::vector<std::string>& given) {
  if (command.Mode != smRule) {
    return TCommandLineError{"--soup needs --rule"};
  }
  // Any option outside the five that make a soup is refused, reporting the first such option in
  // the order given; --objects is caught here.
  const auto other = std::find_if(given.begin(), given.end(), [](const std::string& name) {
    return name != "--soup" && name != "--rule" && name != "--seed" && name != "--density" &&
           name != "--symmetry";
  });
  if (other != given.end()) {
    return TCommandLineError{*other + " cannot go with --soup"};
  }
  command.Mode = smSoup;
  command.Census.Rule = command.Rule;
  return command;
}

// The symmetries' names, separated by ", " or, every `perLine` names, by `lineBreak`.
std::string SymmetryNames(int perLine = SoupSymmetryCount, const std::string& lineBreak = "") {
  std::string names;
  for (int s = 0; s < SoupSymmetryCount; ++s) {
    if (s > 0) {
      names += s % perLine == 0 ? "," + lineBreak : ", ";
    }
    names += SoupSymmetryName(static_cast<TSoupSymmetry>(s));
  }
  return names;
}

}  // namespace

std::variant<TSurveyCommand, TCommandLineError> ParseCommandLine(
    const std::vector<std::string>& arguments) {
  TSurveyCommand command;
  std::vector<std::string> given;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    // --help and --version return at once and ignore everything after them; arguments before them
    // have already been checked and may have returned an error first.
    if (argument == "--help" || argument == "-h") {
      return OnlyMode(smHelp);
    }
    if (argument == "--version") {
      return OnlyMode(smVersion);
    }
    // The three flags take no value but are recorded in given like the options, so repeating one
    // is refused and the checks after the pass can see it.
    if (argument == "--objects" || argument == "--census" || argument == "--merge") {
      if (Given(given, argument)) {
        return TCommandLineError{argument + " is given twice"};
      }
      given.push_back(argument);
      continue;
    }
    // rfind with position 0 is a prefix test.
    if (argument.rfind("--objects=", 0) == 0 || argument.rfind("--census=", 0) == 0 ||
        argument.rfind("--merge=", 0) == 0) {
      return TCommandLineError{argument.substr(0, argument.find('=')) + " takes no value"};
    }
    // A bare argument is a file name only once --merge has come before it: "--merge a b" is taken,
    // but "a --merge" is refused at "a".
    if (argument.rfind("--", 0) != 0) {
      if (!Given(given, "--merge")) {
        return TCommandLineError{"unexpected argument '" + argument + "'"};
      }
      command.Files.push_back(argument);
      continue;
    }
    // name is the whole argument when there is no "=". Then the next argument is taken as the
    // value whatever it is, even when it starts with "--"; "--seed=" gives an empty value, which
    // ReadNumber refuses.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (name != "--seed" && name != "--boards" && name != "--generations" && name != "--threads" &&
        name != "--rule" && name != "--soups" && name != "--first-soup" && name != "--density" &&
        name != "--symmetry" && name != "--soup") {
      return TCommandLineError{"unknown option '" + name + "'"};
    }
    // The name is recorded before its value is read, so a repeat is refused whatever its value.
    if (Given(given, name)) {
      return TCommandLineError{name + " is given twice"};
    }
    given.push_back(name);
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (at + 1 < arguments.size()) {
      value = arguments[++at];
    } else {
      return TCommandLineError{name + " needs a value"};
    }
    TSurveyOptions& options = command.Options;
    // --rule is the only option that sets the mode to smRule. The checks after the pass treat that
    // as one board unless --census, --soup or --objects change it.
    if (name == "--rule") {
      const auto rule = ReadRule(value);
      if (!rule) {
        return TCommandLineError{"--rule takes four bounds LL,LU,EL,EU, each from 0 to 6, not '" +
                                 value + "'"};
      }
      command.Mode = smRule;
      command.Rule = *rule;
      continue;
    }
    if (name == "--symmetry") {
      const auto symmetry = SoupSymmetryNamed(value);
      if (!symmetry) {
        return TCommandLineError{"--symmetry takes one of " + SymmetryNames() + ", not '" + value +
                                 "'"};
      }
      command.Census.Symmetry = *symmetry;
      continue;
    }
    // The range of each numeric option. --seed is bounded to uint32, so both the survey's 32-bit
    // seed and the census's 64-bit seed take it unchanged.
    const struct {
      const char* Name;
      std::int64_t Min, Max;
    } ranges[] = {{"--seed", 0, std::numeric_limits<std::uint32_t>::max()},
                  {"--boards", 1, MaxBoards},
                  {"--generations", 0, MaxGenerations},
                  {"--threads", 0, MaxThreads},
                  {"--soups", 1, MaxSoups},
                  {"--first-soup", 0, MaxFirstSoup},
                  {"--soup", 0, MaxFirstSoup},
                  {"--density", DensityRange.Min, DensityRange.Max}};
    for (const auto& range : ranges) {
      if (name != range.Name) {
        continue;
      }
      const auto number = ReadNumber(value, range.Min, range.Max);
      if (!number) {
        return TCommandLineError{RangeMessage(name, range.Min, range.Max) + ", not '" + value +
                                 "'"};
      }
      // --seed and --generations fill both the survey options and the census options, so the value
      // serves whichever mode is chosen. --threads goes only to Options, and the final else is
      // --density.
      if (name == "--seed") {
        options.Seed = static_cast<std::uint32_t>(*number);
        command.Census.Seed = static_cast<std::uint64_t>(*number);
      } else if (name == "--boards") {
        options.Boards = static_cast<int>(*number);
      } else if (name == "--generations") {
        options.Generations = static_cast<int>(*number);
        command.Census.Generations = static_cast<int>(*number);
      } else if (name == "--threads") {
        options.Threads = static_cast<int>(*number);
      } else if (name == "--soups") {
        command.Soups = static_cast<std::uint64_t>(*number);
      } else if (name == "--first-soup") {
        command.FirstSoup = static_cast<std::uint64_t>(*number);
      } else if (name == "--soup") {
        command.Soup = static_cast<std::uint64_t>(*number);
      } else {
        command.Census.Density = static_cast<int>(*number);
      }
    }
  }
  const bool objects = Given(given, "--objects");
  if (Given(given, "--merge")) {
    // given holds --merge itself but no file names, so any other entry is refused. The error names
    // the first other option, which is given[1] when --merge came first.
    if (given.size() > 1) {
      return TCommandLineError{(given.front() == "--merge" ? given[1] : given.front()) +
                               " cannot go with --merge"};
    }
    if (command.Files.empty()) {
      return TCommandLineError{"--merge needs the census files to add up"};
    }
    command.Mode = smMerge;
    return command;
  }
  // --census is checked before --soup alone, so the two together get an error of their own.
  if (Given(given, "--census")) {
    if (Given(given, "--soup")) {
      return TCommandLineError{"--soup cannot go with --census"};
    }
    return CensusCommand(command, given, objects);
  }
  if (Given(given, "--soup")) {
    return SoupCommand(command, given);
  }
  // With neither --census nor --soup, the options that make soups have no use.
  const auto censusOnly = std::find_if(given.begin(), given.end(), [](const std::string& name) {
    return name == "--soups" || name == "--first-soup" || name == "--density" ||
           name == "--symmetry";
  });
  if (censusOnly != given.end()) {
    return TCommandLineError{*censusOnly + " belongs to the census and needs --census"};
  }
  // Here --objects has neither --census nor --merge, so it needs --rule to read one board.
  if (objects && command.Mode != smRule) {
    return TCommandLineError{"--objects needs --rule"};
  }
  if (command.Mode == smRule) {
    // A one-board run takes only --rule, --generations and --objects; --seed, --boards and
    // --threads are the atlas's.
    const auto atlasOnly = std::find_if(given.begin(), given.end(), [](const std::string& name) {
      return name != "--rule" && name != "--generations" && name != "--objects";
    });
    if (atlasOnly != given.end()) {
      return TCommandLineError{*atlasOnly + " belongs to the atlas and cannot go with --rule"};
    }
    command.Mode = objects ? smObjects : smRule;
  }
  // With no --rule the mode stays smAtlas, which takes any of --seed, --boards, --generations and
  // --threads.
  return command;
}

// Only the symmetry names are computed here. The ranges and defaults in this text are literal and
// must be kept in step with MaxBoards, the other limits and the defaults in TSurveyCommand by
// hand.
std::string UsageText() {
  return "usage: trilife-survey [--seed N] [--boards S] [--generations G] [--threads T]\n"
         "       trilife-survey --rule LL,LU,EL,EU [--generations G] < board.rle\n"
         "       trilife-survey --objects --rule LL,LU,EL,EU [--generations G] < board.rle\n"
         "       trilife-survey --census --rule LL,LU,EL,EU [--soups N] [--first-soup K]\n"
         "                      [--seed S] [--density D] [--symmetry Y] [--generations G]\n"
         "                      [--threads T]\n"
         "       trilife-survey --soup N --rule LL,LU,EL,EU [--seed S] [--density D]\n"
         "                      [--symmetry Y]\n"
         "       trilife-survey --merge FILE...\n"
         "       trilife-survey --help | --version\n"
         "\n"
         "The first form runs every rule set, each bound 0 to 6, on S random boards (one\n"
         "triangle in three alive, from seeds made of N) for at most G generations and writes\n"
         "one CSV row per rule set. The second prints the fate of one board read as RLE from\n"
         "standard input, under the rule given (a rule in the text is not used), for example\n"
         "\"period 6 from 212\"; text that is not RLE gives its reason and exit status 1.\n"
         "The third lists the board's objects as CSV, one row each, classified alone on an\n"
         "unbounded plane within G generations; a rule with births on zero neighbours has\n"
         "none and exits 1.\n"
         "The fourth runs random soups K to K + N - 1 of the rule (16 x 16 index pairs, one\n"
         "triangle in D alive, fixed by S and the soup's number) until each settles into\n"
         "objects, and writes one CSV row per object found, the most numerous first:\n"
         "code,kind,period,dx,dy,cells,count; then rows for the soups that exploded, stayed\n"
         "unresolved after G generations and settled. It begins with # lines that say what\n"
         "it counted; SIGINT, SIGTERM or SIGHUP stop it with the soups finished from K.\n"
         "The fifth prints soup N of such a census as RLE with the rule. The sixth adds up\n"
         "census files of one rule, density, symmetry, seed and generations whose soups\n"
         "make one range, as one run over that range writes it.\n"
         "\n"
         "  --seed N         the survey's seed, 0 to 4294967295 (1)\n"
         "  --boards S       boards per rule set, 1 to 1000 (16)\n"
         "  --generations G  generations at most, 0 to 10000 (1000; 2000 for the census)\n"
         "  --threads T      threads, 0 for every core, up to 256 (0)\n"
         "  --rule LL,LU,EL,EU\n"
         "                   a live triangle stays when LL <= live neighbours < LU, an empty\n"
         "                   one is born when EL <= live neighbours < EU\n"
         "  --objects        with --rule: the objects, one CSV row each:\n"
         "                   code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall\n"
         "  --census         with --rule: the census of the rule's soups\n"
         "  --soups N        soups in the census, 1 to 1000000000000 (10000)\n"
         "  --first-soup K   the census's first soup, 0 to 1000000000000000 (0)\n"
         "  --density D      one triangle in D alive in a soup, 1 to 10 (2)\n"
         "  --symmetry Y     the soups' symmetry (C1), one of\n"
         "                   " +
         SymmetryNames(7, "\n                   ") +
         "\n"
         "  --soup N         one soup's number, 0 to 1000000000000000\n"
         "  --merge          census files to add up, named after it\n";
}

// Besides the program's name and version, gives the vector path that ActiveVectorPath reports.
std::string VersionText() {
  return std::string(ProgramName) + "-survey " + ProgramVersion + "\nvector path " +
         VectorPathName(ActiveVectorPath());
}
