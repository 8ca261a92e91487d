#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "Rle.h"
#include "Seeding.h"

namespace {

// The start-up fill: one triangle in three alive, the board a copy or paste sees most.
const TBoard& RandomBoard() {
  static const TBoard board = [] {
    TBoard seeded{};
    TRandomSource random;
    random.Seed(20240601);
    SeedStart(seeded, random);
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
