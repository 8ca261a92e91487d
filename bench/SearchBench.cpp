#include <benchmark/benchmark.h>

#include "automaton/search/Search.h"

// The search's budgets, each one solve on one core: the period-5 ship of (1, 2, 2, 3) found in
// a 10 × 7 box, and the proof that (2, 3, 2, 3) has no period-5 ship moving (2, 0) in one.
// Solver times vary with the order it happens to try things in, so each is run a few times.

namespace {

void Search(benchmark::State& state, TRuleBounds rule, TSearchOutcome expected) {
  TSearchQuery query;
  query.Rule = rule;
  query.Period = 5;
  query.Dx = 2;
  query.Width = 10;
  query.Height = 7;
  for (auto _ : state) {
    const TSearchReport report = RunSearch(query);
    if (report.Outcome != expected) {
      state.SkipWithError("the search did not answer as it should");
      return;
    }
    state.counters["solves"] = report.Solves;
  }
}

}  // namespace

BENCHMARK_CAPTURE(Search, ShipOf1223, TRuleBounds{1, 2, 2, 3}, soFound)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Search, NoneOf2323, TRuleBounds{2, 3, 2, 3}, soNone)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
