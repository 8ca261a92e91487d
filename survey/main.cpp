/*
 * Runs trilife-survey: it parses the command line, hands control to one mode (atlas, fate,
 * objects, census, soup, merge, help or version) and turns that mode's result into an exit status.
 * Modes that read a board take it from standard input, and progress goes to standard error only
 * when that is a terminal. Each status that Run returns passes through WithOutputWritten, so a
 * failed write to standard output turns success into 1.
 */
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/rle/Rle.h"
#include "automaton/survey/Survey.h"
#include "survey/AtlasCsv.h"
#include "survey/CensusCsv.h"
#include "survey/CensusMerge.h"
#include "survey/CommandLine.h"
#include "survey/Console.h"
#include "survey/ObjectsRun.h"
#include "survey/RuleRun.h"

namespace {

constexpr int UsageError = 2;

int WriteAtlas(const TSurveyOptions& options) {
  const bool showProgress = ErrorIsTerminal();
  std::function<void(int)> progress;
  if (showProgress) {
    progress = [](int done) {
      std::cerr << "\rrule sets " << done << " of " << RuleSetCount << std::flush;
    };
  }
  WriteAtlasCsv(std::cout, RunSurvey(options, progress));
  if (showProgress) {
    std::cerr << '\n';
  }
  return 0;
}

// Reads standard input to its end, or to just past the longest text the reader takes; nothing
// when it cannot be read (a folder, or closed).
std::optional<std::string> ReadInput() {
  std::string text;
  std::array<char, 1 << 16> buffer{};
  // Reading stops once the text is longer than RleMaxText, so at most one buffer past the limit is
  // kept and a huge input is not stored whole. A short read ends the loop, whether at end of input
  // or on an error; ferror tells the two apart.
  while (text.size() <= RleMaxText) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin);
    text.append(buffer.data(), got);
    if (got < buffer.size()) {
      break;
    }
  }
  if (std::ferror(stdin)) {
    return std::nullopt;
  }
  return text;
}

// Standard input whole, or nothing after saying that it could not be read.
std::optional<std::string> InputOrComplaint() {
  std::optional<std::string> text = ReadInput();
  if (!text) {
    std::cerr << "trilife-survey: could not read standard input\n";
  }
  return text;
}

// Unreadable input and text the RLE reader refuses both exit 1; only a fate goes to standard
// output.
int WriteFate(const TSurveyCommand& command) {
  const std::optional<std::string> text = InputOrComplaint();
  if (!text) {
    return 1;
  }
  const TRuleRun run = RunRuleOnText(*text, command.Rule, command.Options.Generations);
  if (!run.Read) {
    std::cerr << "trilife-survey: " << run.Line << "\n";
    return 1;
  }
  std::cout << run.Line << '\n';
  return 0;
}

int WriteObjects(const TSurveyCommand& command) {
  // Only the generation count comes from the command; the other limits keep their defaults.
  TObjectLimits limits;
  limits.Generations = command.Options.Generations;
  const std::optional<std::string> text = InputOrComplaint();
  if (!text) {
    return 1;
  }
  const TObjectsRun run = RunObjectsOnText(*text, command.Rule, limits);
  if (!run.Done) {
    std::cerr << "trilife-survey: " << run.Output << "\n";
    return 1;
  }
  std::cout << run.Output;
  return 0;
}

int WriteCensus(const TSurveyCommand& command) {
  if (!RuleMakesObjects(command.Census.Rule)) {
    std::cerr << "trilife-survey: a rule with births on zero live neighbours fills empty space "
                 "and makes no objects to count\n";
    return 1;
  }
  // Signals are caught before the run starts, so a stop during the census is seen by the polling
  // loop.
  CatchStopSignals();
  const bool showProgress = ErrorIsTerminal();
  TCensusRun run(command.Census, command.FirstSoup, command.Soups, command.Options.Threads);
  int signal = 0;
  // Polls every 100 ms, updating progress and checking for a stop signal; the first signal cancels
  // the run.
  while (!run.Finished()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (showProgress) {
      std::cerr << "\rsoups " << run.SoupsDone() << " of " << command.Soups << std::flush;
    }
    signal = StopSignal();
    if (signal != 0) {
      run.Cancel();  // the soups in flight finish
      break;
    }
  }
  // The wait is needed after a finish and after Cancel alike, so TakeResult reads a run with no
  // soups in flight.
  run.Wait();
  const TCensus census = run.TakeResult();
  if (showProgress) {
    std::cerr << "\rsoups " << census.Soups() << " of " << command.Soups << '\n';
  }
  WriteCensusCsv(std::cout, command.Census, census);
  // A stopped census still writes its CSV before the hint below. With FirstSoup 0, Soups 1000 and
  // census.End() 400, the hint says --first-soup 400 --soups 600.
  if (signal == 0) {
    return 0;
  }
  // A stopped census is the range of the soups finished from the first, ready to go on.
  std::cerr << "trilife-survey: stopped by " << StopSignalName(signal) << " after "
            << (census.Soups() == 0 ? "no soup"
                                    : "soups " + std::to_string(census.First) + " to " +
                                          std::to_string(census.End() - 1))
            << "; to go on: --first-soup " << census.End() << " --soups "
            << command.FirstSoup + command.Soups - census.End() << '\n';
  // A stop by signal n exits 128 + n, the shell's convention, so SIGINT gives 130.
  return 128 + signal;
}

int WriteSoup(const TSurveyCommand& command) {
  const TCensusOptions& options = command.Census;
  const std::string comment = "Census soup " + std::to_string(command.Soup) + ": seed " +
                              std::to_string(options.Seed) + ", one in " +
                              std::to_string(options.Density) + ", " +
                              std::string(SoupSymmetryName(options.Symmetry));
  // The soup is rebuilt from the census options and its number alone; the comment names its seed,
  // density and symmetry.
  std::cout << WritePatternRle(CensusSoup(options, command.Soup), options.Rule, comment);
  return 0;
}

int WriteMerge(const TSurveyCommand& command) {
  std::vector<TNamedCensusText> files;
  for (const std::string& name : command.Files) {
    // Binary mode keeps the bytes as they are; a file that cannot be opened or read leaves the
    // stream failed, which is caught below.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << "trilife-survey: could not read " << name << '\n';
      return 1;
    }
    files.push_back({name, text.str()});
  }
  // A fault in any file stops the merge: every fault is listed, nothing goes to standard output
  // and the exit is 1.
  const TCensusMerge merge = MergeCensusFiles(files);
  if (!merge.Faults.empty()) {
    for (const std::string& fault : merge.Faults) {
      std::cerr << "trilife-survey: " << fault << '\n';
    }
    return 1;
  }
  WriteCensusCsv(std::cout, merge.Options, merge.Census);
  return 0;
}

int Run(const std::vector<std::string>& arguments) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<TCommandLineError>(&parsed)) {
    std::cerr << "trilife-survey: " << error->Message << "\n" << UsageText();
    // A usage error prints its message, then the whole usage text, and exits 2.
    return UsageError;
  }
  const TSurveyCommand& command = std::get<TSurveyCommand>(parsed);
  switch (command.Mode) {
    case smHelp:
      std::cout << UsageText();
      return 0;
    case smVersion:
      std::cout << VersionText() << '\n';
      return 0;
    case smRule:
      return WriteFate(command);
    case smObjects:
      return WriteObjects(command);
    case smCensus:
      return WriteCensus(command);
    case smSoup:
      return WriteSoup(command);
    case smMerge:
      return WriteMerge(command);
    case smAtlas:
      // Atlas is the mode left over, written after the switch.
      break;
  }
  return WriteAtlas(command.Options);
}

// What was written must have reached standard output: a lost write (a full disk, a closed
// pipe) fails the command, which would otherwise exit 0 with its output gone.
int WithOutputWritten(int status) {
  // Flushing first makes a failed write show before the stream's state is tested.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "trilife-survey: could not write to standard output\n";
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // An exception from any mode, output setup included, ends with its message and exit 1;
  // WithOutputWritten is then skipped.
  try {
    MakeOutputBinary();
    return WithOutputWritten(Run(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::exception& error) {
    std::cerr << "trilife-survey: " << error.what() << "\n";
    return 1;
  }
}
