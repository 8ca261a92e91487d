#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "automaton/PackFates.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"
#include "automaton/Survey.h"

// Every figure is a rate of board-generations per second of one core (benchmark's CPU time):
// compare "board_generations" across the benchmarks. The default rule runs every one of the
// survey's start boards for the whole 1,000 generations without a repeat, so the fate search
// below pays for its detection at every generation of every board.

namespace {

constexpr TRuleBounds Defaults{};

void CountBoardGenerations(benchmark::State& state, double perIteration) {
  state.counters["board_generations"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * perIteration, benchmark::Counter::kIsRate);
}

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

// The engine's step, sixteen boards at once, with the digest that the detection reads.
void BM_StepPackAndDigest(benchmark::State& state) {
  TPackState packs[2] = {StartPack(), {}};
  const TPackRule rule = PackRule(Defaults);
  TPackDigest digest;
  int current = 0;
  for (auto _ : state) {
    StepPackAndDigest(packs[current], packs[1 - current], rule, digest);
    current = 1 - current;
    benchmark::DoNotOptimize(digest);
  }
  CountBoardGenerations(state, PackLanes);
}
BENCHMARK(BM_StepPackAndDigest);

// The whole search as the survey runs it: step, digest, every state kept, every hash looked up.
// Its time per board-generation less BM_StepPackAndDigest's is the cost of the detection.
void BM_FateSearch(benchmark::State& state) {
  const int generations = 1000;
  const TPackState start = StartPack();
  TPackFateSearch search(generations);
  std::array<TBoardFate, PackLanes> fates;
  for (auto _ : state) {
    search.Run(start, PackLanes, Defaults, fates);
    benchmark::DoNotOptimize(fates);
  }
  for (const TBoardFate& fate : fates) {
    if (fate.Kind != fkUnknown || fate.Generation != generations) {
      state.SkipWithError("a board reached its fate early: the figure would not be per generation");
    }
  }
  CountBoardGenerations(state, static_cast<double>(PackLanes) * generations);
}
BENCHMARK(BM_FateSearch)->Unit(benchmark::kMillisecond);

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
