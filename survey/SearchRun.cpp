/*
 * Runs the search for each rule in turn, printing the header once, each find as it comes and each
 * rule's closing row. Every rule, then the query, is checked before anything is written. A
 * cancelled search breaks the loop, so the remaining rules are not tried.
 */
#include "survey/SearchRun.h"

#include <algorithm>
#include <iostream>

#include "survey/Console.h"
#include "survey/SearchCsv.h"

int WriteSearch(const TSurveyCommand& command) {
  if (!std::all_of(command.Rules.begin(), command.Rules.end(), RuleMakesObjects)) {
    std::cerr << "trilife-survey: a rule with births on zero live neighbours fills empty space "
                 "and makes no objects to search for\n";
    return 1;
  }
  if (const std::string error = QueryError(command.Search); !error.empty()) {
    std::cerr << "trilife-survey: " << error << "\n";
    // A bad query exits 2, the status main uses for usage errors.
    return 2;
  }
  const std::atomic<bool>* interrupted = CatchSearchInterrupt();
  const bool showProgress = ErrorIsTerminal();
  std::cout << SearchCsvHeader << (command.Rle ? ",rle" : "") << '\n';
  int done = 0;
  for (const TRuleBounds& rule : command.Rules) {
    TSearchQuery query = command.Search;
    query.Rule = rule;
    TSearchCallbacks callbacks;
    callbacks.Result = [&](const TSearchResult& result) {
      // Flushed at once, so finds reach a pipe while the search still runs.
      std::cout << SearchCsvRow(result, command.Rle) << '\n' << std::flush;
    };
    if (showProgress) {
      callbacks.Progress = [&](const TSearchProgress& progress) {
        std::cerr << "\rrule " << done + 1 << " of " << command.Rules.size() << " ("
                  << SearchRuleText(rule) << "): " << progress.Results << " found, "
                  << static_cast<int>(progress.Seconds) << " s   " << std::flush;
      };
    }
    const TSearchReport report = RunSearch(query, callbacks, interrupted);
    const std::string row = SearchOutcomeRow(report.Outcome, query, command.Rle);
    if (!row.empty()) {
      std::cout << row << '\n' << std::flush;
    }
    // done counts the rules finished, so the progress line numbers the current rule done + 1.
    ++done;
    if (report.Outcome == soCancelled) {
      break;
    }
  }
  if (showProgress) {
    std::cerr << '\n';
  }
  EndSearchInterrupt();
  return 0;
}
