/*
 * Tallies the living and the newborn triangles of both current planes, interior only, so the
 * border ring never counts; a newborn adds to both totals.
 */
#include "automaton/board/Population.h"

TPopulation CountPopulation(const TBoard& board) {
  TPopulation population;
  for (const TPlane* plane : {&board.CurDown, &board.CurUp}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        const TCellState state = (*plane)[CellIndex(col, row)];
        population.Living += IsLiving(state) ? 1 : 0;
        population.Newborn += state == csNewborn ? 1 : 0;
      }
    }
  }
  return population;
}
