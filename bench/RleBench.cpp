#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "automaton/board/Seeding.h"
#include "automaton/rle/Rle.h"

namespace {

// One triangle in three alive, as the start-up fill makes it, from a fixed seed so that every
// run times the same text.
const TBoard& RandomBoard() {
  static const TBoard board = [] {
    TBoard seeded{};  // the ring is csBorder already
    TRandomSource random;
    random.Seed(20240601);
    SeedByDensity(seeded, random, 3);
    return seeded;
  }();
  return board;
}

void BM_WriteRle(benchmark::State& state) {
  const TBoard& board = RandomBoard();
  const TRuleBounds bounds{};
  for (auto _ : state) {
    std::string text = WriteRle(board, bounds, "trilife, generation 1234");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteRle)->Unit(benchmark::kMicrosecond);

void BM_ReadRle(benchmark::State& state) {
  const std::string text = WriteRle(RandomBoard(), TRuleBounds{}, "trilife, generation 1234");
  for (auto _ : state) {
    auto pattern = ReadRle(text);
    benchmark::DoNotOptimize(pattern);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadRle)->Unit(benchmark::kMicrosecond);

}  // namespace
