/*
 * Runs every rule set against the same start boards on worker threads and keeps one summary per
 * rule set. The constructor packs the boards PackLanes to a pack before it starts the threads.
 * Each thread claims rule set indices from a shared atomic counter and runs the fate search over
 * every pack. It writes the summary before it sets that index's done flag, so a reader that sees
 * the flag reads a finished summary. RunSurvey drives one run from the calling thread and collects
 * every summary in index order.
 */
#include "automaton/survey/Survey.h"

#include <algorithm>
#include <chrono>

#include "automaton/board/Seeding.h"
#include "automaton/board/SplitMix.h"
#include "automaton/kernels/Cores.h"
#include "automaton/survey/PackFateSearch.h"

namespace {

// One SplitMix64 output: neighbouring seeds and boards give unrelated seeds.
std::uint32_t BoardSeed(std::uint32_t seed, int board) {
  // The seed fills the high 32 bits and the board index the low 32: seed 1 and board 3 give
  // 0x0000000100000003 before mixing.
  const std::uint64_t x = (std::uint64_t{seed} << 32) | static_cast<std::uint32_t>(board);
  return static_cast<std::uint32_t>(SplitMixFinalise(x + GoldenGamma) >> 32);
}

// Boards is kept at least 1 so that there is at least one pack. Threads is capped at RuleSetCount
// because each thread takes whole rule sets, so any extra thread would have nothing to take.
TSurveyOptions Normalised(TSurveyOptions options) {
  options.Boards = std::max(options.Boards, 1);
  options.Generations = std::max(options.Generations, 0);
  options.Threads = std::min(ThreadsFor(options.Threads), RuleSetCount);
  return options;
}

}  // namespace

TBoard SurveyStartBoard(std::uint32_t seed, int board) {
  TRandomSource random;
  random.Seed(BoardSeed(seed, board));
  TBoard start{};
  FillStart(start, random);
  return start;
}

// There is one pack per PackLanes boards, rounded up: if PackLanes were 8, 17 boards would make 3
// packs, the last with one lane used.
TSurveyRun::TSurveyRun(const TSurveyOptions& options)
    : Options(Normalised(options)),
      Packs(static_cast<std::size_t>((Options.Boards + PackLanes - 1) / PackLanes)),
      Summaries(RuleSetCount),
      Done(std::make_unique<std::atomic<bool>[]>(RuleSetCount)) {
  // Board b goes to pack b / PackLanes, lane b % PackLanes. Every pack is filled before the
  // threads start reading them.
  for (int board = 0; board < Options.Boards; ++board) {
    PackLane(Packs[static_cast<std::size_t>(board / PackLanes)], board % PackLanes,
             SurveyStartBoard(Options.Seed, board));
  }
  Threads.Start(Options.Threads, [this](const std::stop_token& stop) { Work(stop); });
}

TSurveyRun::~TSurveyRun() {
  // Stopping the threads here keeps them from touching members while those are destroyed.
  Cancel();
}

void TSurveyRun::Cancel() {
  Threads.Cancel();
}

void TSurveyRun::Wait() {
  Threads.Wait();
}

int TSurveyRun::RuleSetsDone() const {
  return DoneCount.load();
}

bool TSurveyRun::Finished() const {
  return Threads.Finished();
}

std::optional<TRuleSummary> TSurveyRun::Result(int index) const {
  // Out-of-range indices and rule sets still running or left undone by a cancel both give nullopt.
  if (index < 0 || index >= RuleSetCount || !Done[static_cast<std::size_t>(index)].load()) {
    return std::nullopt;
  }
  return Summaries[static_cast<std::size_t>(index)];
}

// Each thread owns its search and its fate buffers. The post-increment hands each index to exactly
// one thread.
void TSurveyRun::Work(const std::stop_token& stop) {
  TPackFateSearch search(Options.Generations);
  std::vector<TRunFate> fates(static_cast<std::size_t>(Options.Boards));
  std::array<TRunFate, PackLanes> packFates;
  for (int index = NextRuleSet++; index < RuleSetCount && !stop.stop_requested();
       index = NextRuleSet++) {
    const TRuleBounds rule = RuleSetAt(index);
    bool complete = true;
    for (std::size_t pack = 0; pack < Packs.size() && complete; ++pack) {
      const int first = static_cast<int>(pack) * PackLanes;
      // Only the last pack can be partly used, and only its lanes are copied into the
      // board-ordered fates.
      const int lanes = std::min(PackLanes, Options.Boards - first);
      complete = search.Run(Packs[pack], lanes, rule, packFates, stop);
      std::copy_n(packFates.begin(), lanes, fates.begin() + first);
    }
    // A stopped search leaves this rule set without a summary or a done flag.
    if (!complete) {
      break;
    }
    Summaries[static_cast<std::size_t>(index)] = SummariseRule(rule, fates);
    Done[static_cast<std::size_t>(index)].store(true);
    ++DoneCount;
  }
}

std::vector<TRuleSummary> RunSurvey(const TSurveyOptions& options,
                                    const std::function<void(int done)>& progress) {
  TSurveyRun run(options);
  if (progress) {
    // Progress is reported only while the threads run. The call after Wait reports the final
    // count.
    while (!run.Finished()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      progress(run.RuleSetsDone());
    }
  }
  run.Wait();
  if (progress) {
    progress(run.RuleSetsDone());
  }
  std::vector<TRuleSummary> summaries;
  summaries.reserve(RuleSetCount);
  for (int index = 0; index < RuleSetCount; ++index) {
    summaries.push_back(*run.Result(index));
  }
  return summaries;
}
