#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/kernels/Workers.h"
#include "automaton/survey/BoardPack.h"
#include "automaton/survey/RuleSets.h"
#include "automaton/survey/RuleSummary.h"

struct TSurveyOptions {
  std::uint32_t Seed = 1;
  int Boards = 16;         // S, at least 1
  int Generations = 1000;  // G, at least 0
  int Threads = 0;         // 0: every core
};

// Board b of every rule set: the start-up fill, one triangle in three alive, from a seed made of
// the survey's seed and b. Every rule starts from the same S boards, so rules are compared on
// equal terms and the same seed always gives the same atlas.
TBoard SurveyStartBoard(std::uint32_t seed, int board);

// A survey of all RuleSetCount rule sets on threads of its own, started by the constructor. The
// threads take the rule sets in index order, each whole, so the results do not depend on how
// many there are. The readers are safe to call from any one other thread while it runs.
class TSurveyRun {
 public:
  explicit TSurveyRun(const TSurveyOptions& options);
  ~TSurveyRun();  // cancels and waits for the threads

  TSurveyRun(const TSurveyRun&) = delete;
  TSurveyRun& operator=(const TSurveyRun&) = delete;

  // Stops the threads and returns once they have stopped; rule sets not done stay undone. The
  // threads look for the request before every generation of a pack, microseconds apart.
  void Cancel();
  // Returns once every rule set is done.
  void Wait();

  int RuleSetsDone() const;
  bool Finished() const;  // done, or cancelled, with every thread stopped
  std::optional<TRuleSummary> Result(int index) const;

 private:
  void Work(const std::stop_token& stop);

  TSurveyOptions Options;
  std::vector<TPackState> Packs;  // the start boards, PackLanes to a pack
  std::vector<TRuleSummary> Summaries;
  std::unique_ptr<std::atomic<bool>[]> Done;
  std::atomic<int> NextRuleSet{0};
  std::atomic<int> DoneCount{0};
  TWorkers Threads;  // last, so that they stop before the rest goes
};

// The whole survey on the calling thread's behalf, by rule set index. While it runs, and once
// more at its end, `progress` (when given) is called on the calling thread about every 100 ms
// with the number of rule sets done.
std::vector<TRuleSummary> RunSurvey(const TSurveyOptions& options,
                                    const std::function<void(int done)>& progress = {});
