#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/kernels/VectorPath.h"
#include "automaton/survey/PackFateSearch.h"
#include "automaton/survey/Survey.h"

// Every figure is a rate of board-generations per second of one core (benchmark's CPU time):
// compare "board_generations" across the benchmarks. The default rule runs every one of the
// survey's start boards for the whole 1,000 generations without a repeat, so the fate search
// below pays for its detection at every generation of every board. The engine's benchmarks run
// once on every vector path that this processor runs, the argument naming it (0 baseline,
// 1 AVX2, 2 AVX-512) as does the label.

namespace {

constexpr TRuleBounds Defaults{};

void CountBoardGenerations(benchmark::State& state, double perIteration) {
  state.counters["board_generations"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * perIteration, benchmark::Counter::kIsRate);
}

// One run of the benchmark for every path that runs here.
void EveryPath(benchmark::internal::Benchmark* benchmark) {
  for (const TVectorPath path : RunnableVectorPaths()) {
    benchmark->Arg(path);
  }
}

// Takes the path of the benchmark's argument, and gives the start-up one back when done.
class TPathTaken {
 public:
  explicit TPathTaken(benchmark::State& state) {
    const auto path = static_cast<TVectorPath>(state.range(0));
    SetVectorPath(path);
    state.SetLabel(VectorPathName(path));
  }
  ~TPathTaken() { SetVectorPath(Before); }
  TPathTaken(const TPathTaken&) = delete;
  TPathTaken& operator=(const TPathTaken&) = delete;

 private:
  TVectorPath Before = ActiveVectorPath();
};

TPackState StartPack() {
  TPackState pack;
  for (int lane = 0; lane < PackLanes; ++lane) {
    PackLane(pack, lane, SurveyStartBoard(1, lane));
  }
  return pack;
}

void BM_StepGeneration(benchmark::State& state) {
  TBoard board = SurveyStartBoard(1, 0);
  for (auto _ : state) {
    StepGeneration(board, Defaults);
    benchmark::DoNotOptimize(board);
  }
  CountBoardGenerations(state, 1);
}
BENCHMARK(BM_StepGeneration);

// The engine's step alone, sixteen boards at once: the new pattern of every board and nothing
// else, what a step costs before anything looks at its result.
void BM_StepPack(benchmark::State& state) {
  const TPathTaken path(state);
  TPackState packs[2] = {StartPack(), {}};
  const TCountRule rule = CountRule(Defaults);
  int current = 0;
  for (auto _ : state) {
    StepPack(packs[current], packs[1 - current], rule);
    current = 1 - current;
    benchmark::DoNotOptimize(packs[current]);
  }
  CountBoardGenerations(state, PackLanes);
}
BENCHMARK(BM_StepPack)->Apply(EveryPath);

// The same step with the digest that the detection reads, folded in as each row is decided.
void BM_StepPackAndDigest(benchmark::State& state) {
  const TPathTaken path(state);
  TPackState packs[2] = {StartPack(), {}};
  const TCountRule rule = CountRule(Defaults);
  TPackDigest digest;
  int current = 0;
  for (auto _ : state) {
    StepPackAndDigest(packs[current], packs[1 - current], rule, digest);
    current = 1 - current;
    benchmark::DoNotOptimize(digest);
  }
  CountBoardGenerations(state, PackLanes);
}
BENCHMARK(BM_StepPackAndDigest)->Apply(EveryPath);

// The whole search as the survey runs it: step, digest, every state and hash kept, a look for
// repeats and for boards that died. Its time per board-generation less BM_StepPack's is the
// cost of the detection, the digest included.
void BM_FateSearch(benchmark::State& state) {
  const TPathTaken path(state);
  const int generations = 1000;
  const TPackState start = StartPack();
  TPackFateSearch search(generations);
  std::array<TRunFate, PackLanes> fates;
  for (auto _ : state) {
    search.Run(start, PackLanes, Defaults, fates);
    benchmark::DoNotOptimize(fates);
  }
  for (const TRunFate& fate : fates) {
    if (fate.Kind != fkUnknown || fate.Generation != generations) {
      state.SkipWithError("a board reached its fate early: the figure would not be per generation");
    }
  }
  CountBoardGenerations(state, static_cast<double>(PackLanes) * generations);
}
BENCHMARK(BM_FateSearch)->Apply(EveryPath)->Unit(benchmark::kMillisecond);

// From Cancel to the threads stopped, in the middle of the default survey on every core.
void BM_CancelSurvey(benchmark::State& state) {
  for (auto _ : state) {
    TSurveyRun run(TSurveyOptions{});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto before = std::chrono::steady_clock::now();
    run.Cancel();
    const auto after = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(after - before).count());
  }
}
BENCHMARK(BM_CancelSurvey)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
