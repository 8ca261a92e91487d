#include "automaton/board/Seeding.h"

namespace {

constexpr int StartDrawRange = 3;

TCellState StartCell(TRandomSource& random) {
  return random.Draw(StartDrawRange) == StartDrawRange - 1 ? csAlive : csEmpty;
}

}  // namespace

void SeedStart(TBoard& board, TRandomSource& random) {
  random.SeedFromClock();
  FillStart(board, random);
}

void FillStart(TBoard& board, TRandomSource& random) {
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      board.CurDown[CellIndex(col, row)] = StartCell(random);
      board.CurUp[CellIndex(col, row)] = StartCell(random);
    }
  }
  ClearBorder(board);
}

void SeedByDensity(TBoard& board, TRandomSource& random, int Density) {
  // The highest value of the range means alive. Below 1 the range is empty, a draw gives 0
  // and nothing is alive; testing Density first keeps Density - 1 from overflowing.
  const auto cell = [&] {
    const int drawn = random.Draw(Density);
    return Density > 0 && drawn == Density - 1 ? csAlive : csEmpty;
  };
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      board.CurDown[CellIndex(col, row)] = cell();
      board.CurUp[CellIndex(col, row)] = cell();
    }
  }
}
