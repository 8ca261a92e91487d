#pragma once

#include <memory>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/search/CellClauses.h"
#include "automaton/search/Search.h"

namespace CaDiCaL {
class Solver;
}

// The query as clauses on a CaDiCaL solver. One variable per cell of the box per generation
// 0 … P − 1; cells outside the box are dead in every generation, and generation P is
// generation 0 moved by the motion, so the rule's clauses for the box and the rim of cells
// just outside it tie the last generation to the first and forbid every birth outside.
class TSearchCnf {
 public:
  // `mapping` is the symmetry's whole map, the lattice symmetry then a translation, or none
  // when the query has no symmetry; see SymmetryPlacements.
  TSearchCnf(CaDiCaL::Solver& solver, const TSearchQuery& query, TCellEncoding encoding,
             const std::vector<TGridCell>* mapping);

  // Generation g (0 … P − 1) of the solver's model, in box coordinates.
  TGridPattern Generation(int g) const;
  // Forbids generation 0 from being these cells moved anywhere within the box (by a move that
  // keeps every triangle's orientation).
  void ForbidEverywhere(const TGridPattern& cells);

 private:
  int Lit(int g, TGridCell cell) const;  // Alive at g; TrueLit or −TrueLit outside the box
  void Add(const std::vector<int>& clause);
  int NewVar() { return ++Vars; }
  void AddRule(const TRuleBounds& rule, TCellEncoding encoding);
  void AddMovedInBox();
  void AddExactPeriod();
  void AddAlignment();
  void AddSymmetry(const std::vector<TGridCell>& mapping);
  void AddFixedCells();
  void AddCellBounds();
  // Unary outputs: out[j − 1] is true exactly when at least j of `lits` are, for j = 1 … most.
  std::vector<int> Counter(const std::vector<int>& lits, int most);
  bool InBox(TGridCell cell) const;

  static constexpr int TrueLit = 1;
  CaDiCaL::Solver& Solver;
  TSearchQuery Query;
  int Vars = 1;
};

// The maps of the box's cells that a symmetric pattern keeps, one per translation tried after
// the lattice symmetry: cell i (x + Width × y) goes to map[i], perhaps outside the box. The
// translations put the image of the box onto the box, or one cell beside it, so that patterns
// of either parity of width and height can be symmetric.
std::vector<std::vector<TGridCell>> SymmetryPlacements(const TSearchQuery& query);
