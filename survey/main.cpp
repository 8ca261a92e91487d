#include <array>
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "automaton/Rle.h"
#include "survey/AtlasCsv.h"
#include "survey/CommandLine.h"
#include "survey/Console.h"
#include "survey/ObjectsRun.h"
#include "survey/RuleRun.h"

namespace {

constexpr int UsageError = 2;

int WriteAtlas(const TSurveyOptions& options) {
  TSurveyRun run(options);
  if (ErrorIsTerminal()) {
    while (!run.Finished()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::cerr << "\rrule sets " << run.RuleSetsDone() << " of " << RuleSetCount << std::flush;
    }
    std::cerr << '\n';
  }
  run.Wait();
  std::vector<TRuleSummary> atlas;
  atlas.reserve(RuleSetCount);
  for (int index = 0; index < RuleSetCount; ++index) {
    atlas.push_back(*run.Result(index));
  }
  WriteAtlasCsv(std::cout, atlas);
  std::cout.flush();
  return std::cout ? 0 : 1;
}

// Reads standard input to its end, or to just past the longest text the reader takes.
std::string ReadInput() {
  std::string text;
  std::array<char, 1 << 16> buffer{};
  while (text.size() <= RleMaxText &&
         (std::cin.read(buffer.data(), buffer.size()) || std::cin.gcount() > 0)) {
    text.append(buffer.data(), static_cast<std::size_t>(std::cin.gcount()));
  }
  return text;
}

int WriteFate(const TSurveyCommand& command) {
  const TRuleRun run = RunRuleOnText(ReadInput(), command.Rule, command.Options.Generations);
  if (!run.Read) {
    std::cerr << "trilife-survey: " << run.Line << "\n";
    return 1;
  }
  std::cout << run.Line << '\n';
  return 0;
}

int WriteObjects(const TSurveyCommand& command) {
  TObjectLimits limits;
  limits.Generations = command.Options.Generations;
  const TObjectsRun run = RunObjectsOnText(ReadInput(), command.Rule, limits);
  if (!run.Done) {
    std::cerr << "trilife-survey: " << run.Output << "\n";
    return 1;
  }
  std::cout << run.Output;
  std::cout.flush();
  return std::cout ? 0 : 1;
}

int Run(const std::vector<std::string>& arguments) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<TCommandLineError>(&parsed)) {
    std::cerr << "trilife-survey: " << error->Message << "\n" << UsageText();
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
    case smAtlas:
      break;
  }
  return WriteAtlas(command.Options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    MakeOutputBinary();
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "trilife-survey: " << error.what() << "\n";
    return 1;
  }
}
