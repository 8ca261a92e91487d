#include "automaton/census/CensusSoup.h"

#include <algorithm>

#include "automaton/board/SplitMix.h"
#include "automaton/census/Census.h"

namespace {

// Every cell of the patch, row by row.
const TGridPattern& PatchRegion() {
  static const TGridPattern region = [] {
    TGridPattern cells;
    for (int y = 0; y < SoupSide; ++y) {
      for (int x = 0; x < 2 * SoupSide; ++x) {
        cells.push_back({x, y});
      }
    }
    return cells;
  }();
  return region;
}

}  // namespace

// Cell i of the soup draws the i-th number of a SplitMix64 stream whose start is made of the
// seed and the soup's index, row by row, and lives when the number's top 32 bits, scaled to 0 …
// density, fall below one: plain integer arithmetic, the same on every machine.
TGridPattern CensusSoup(std::uint64_t seed, std::uint64_t soup, int density,
                        TSoupSymmetry symmetry) {
  const std::uint64_t scale = static_cast<std::uint64_t>(std::max(density, 1));
  // Both numbers are mixed before they meet, so that neighbouring soups' streams start at
  // unrelated places rather than one step apart.
  const std::uint64_t start =
      SplitMixFinalise(SplitMixFinalise(seed) + SplitMixFinalise(soup + GoldenGamma));
  // Every cell is written and kept or not by its draw, which no branch can guess.
  TGridPattern cells(static_cast<std::size_t>(2 * SoupSide * SoupSide));
  std::size_t kept = 0;
  std::uint64_t state = start;
  for (int y = 0; y < SoupSide; ++y) {
    for (int x = 0; x < 2 * SoupSide; ++x) {
      state += GoldenGamma;
      cells[kept] = {x, y};
      kept += ((SplitMixFinalise(state) >> 32) * scale) >> 32 == 0 ? 1 : 0;
    }
  }
  cells.resize(kept);
  return symmetry == ssC1 ? cells : MadeSymmetric(PatchRegion(), cells, symmetry);
}

TGridPattern CensusSoup(const TCensusOptions& options, std::uint64_t soup) {
  return CensusSoup(options.Seed, soup, options.Density, options.Symmetry);
}
