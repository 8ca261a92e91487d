#include "automaton/search/SearchCnf.h"

#include <cadical.hpp>

#include <algorithm>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"

namespace {

// The primes that divide n, once each.
std::vector<int> PrimeFactors(int n) {
  std::vector<int> primes;
  for (int p = 2; p * p <= n; ++p) {
    if (n % p == 0) {
      primes.push_back(p);
      while (n % p == 0) {
        n /= p;
      }
    }
  }
  if (n > 1) {
    primes.push_back(n);
  }
  return primes;
}

}  // namespace

TSearchCnf::TSearchCnf(CaDiCaL::Solver& solver, const TSearchQuery& query, TCellEncoding encoding,
                       const std::vector<TGridCell>* mapping)
    : Solver(solver), Query(query) {
  Vars = 1 + query.Period * query.Width * query.Height;
  Solver.add(TrueLit);
  Solver.add(0);
  AddRule(query.Rule, encoding);
  AddMovedInBox();
  AddExactPeriod();
  if (mapping != nullptr) {
    AddSymmetry(*mapping);
  } else if (query.Alive.empty()) {
    AddAlignment();
  }
  AddFixedCells();
  AddCellBounds();
}

bool TSearchCnf::InBox(TGridCell cell) const {
  return cell.X >= 0 && cell.Y >= 0 && cell.X < Query.Width && cell.Y < Query.Height;
}

int TSearchCnf::Lit(int g, TGridCell cell) const {
  if (g == Query.Period) {
    // The moved generation 0, which must lie in the box as every generation does.
    if (!InBox(cell)) {
      return -TrueLit;
    }
    g = 0;
    cell = {cell.X - Query.Dx, cell.Y - Query.Dy};
  }
  if (!InBox(cell)) {
    return -TrueLit;
  }
  return 2 + (g * Query.Height + cell.Y) * Query.Width + cell.X;
}

void TSearchCnf::Add(const std::vector<int>& clause) {
  if (std::find(clause.begin(), clause.end(), TrueLit) != clause.end()) {
    return;  // satisfied by the constant
  }
  for (const int lit : clause) {
    if (lit != -TrueLit) {
      Solver.add(lit);
    }
  }
  Solver.add(0);
}

// The rule's clauses for every cell that can hold or gain a living cell: the box and the rim
// around it, from generation g to g + 1.
void TSearchCnf::AddRule(const TRuleBounds& rule, TCellEncoding encoding) {
  const std::vector<TCellClause> clauses = CellClauses(rule, encoding);
  std::vector<int> places(CellPlaces);
  std::vector<int> clause;
  for (int g = 0; g < Query.Period; ++g) {
    for (int y = -1; y <= Query.Height; ++y) {
      for (int x = -2; x <= Query.Width + 1; ++x) {
        const TGridCell cell{x, y};
        const auto neighbours = GridNeighbours(cell);
        places[0] = Lit(g, cell);
        bool near = InBox(cell);
        for (int n = 0; n < 6; ++n) {
          places[n + 1] = Lit(g, neighbours[n]);
          near = near || InBox(neighbours[n]);
        }
        places[7] = Lit(g + 1, cell);
        if (!near && places[7] == -TrueLit) {
          continue;
        }
        for (const TCellClause& row : clauses) {
          clause.clear();
          for (const int place : row) {
            const int lit = places[std::abs(place) - 1];
            clause.push_back(place > 0 ? lit : -lit);
          }
          Add(clause);
        }
      }
    }
  }
}

// Generation P is generation 0 moved, and lies in the box: cells of generation 0 that the
// motion takes out of it are dead.
void TSearchCnf::AddMovedInBox() {
  for (int y = 0; y < Query.Height; ++y) {
    for (int x = 0; x < Query.Width; ++x) {
      if (!InBox({x + Query.Dx, y + Query.Dy})) {
        Add({-Lit(0, {x, y})});
      }
    }
  }
}

// For each prime q dividing the period, generation P / q must differ somewhere from
// generation 0 moved by the motion / q, when that move exists and keeps orientation; else the
// pattern would repeat sooner.
void TSearchCnf::AddExactPeriod() {
  for (const int q : PrimeFactors(Query.Period)) {
    if (Query.Dx % q != 0 || Query.Dy % q != 0 || (Query.Dx / q + Query.Dy / q) % 2 != 0) {
      continue;
    }
    const int g = Query.Period / q;
    const TGridCell move{Query.Dx / q, Query.Dy / q};
    std::vector<int> someDiffer;
    for (int y = std::min(0, move.Y); y < Query.Height + std::max(0, move.Y); ++y) {
      for (int x = std::min(0, move.X); x < Query.Width + std::max(0, move.X); ++x) {
        const int a = Lit(g, {x, y});
        const int b = Lit(0, {x - move.X, y - move.Y});
        if (a == -TrueLit && b == -TrueLit) {
          continue;
        }
        const int differ = NewVar();
        Add({-differ, a, b});
        Add({-differ, -a, -b});
        someDiffer.push_back(differ);
      }
    }
    Add(someDiffer);
  }
}

// Each object once per box, not once per place: the cells of the cycle touch the top row and
// one of the two left columns (a move by two keeps orientation, by one does not).
void TSearchCnf::AddAlignment() {
  std::vector<int> top;
  std::vector<int> left;
  for (int g = 0; g < Query.Period; ++g) {
    for (int x = 0; x < Query.Width; ++x) {
      top.push_back(Lit(g, {x, 0}));
    }
    for (int y = 0; y < Query.Height; ++y) {
      left.push_back(Lit(g, {0, y}));
      left.push_back(Lit(g, {1, y}));
    }
  }
  Add(top);
  Add(left);
}

// The map keeps every generation once it keeps the first, but saying so for each lets the
// solver propagate it.
void TSearchCnf::AddSymmetry(const std::vector<TGridCell>& mapping) {
  for (int g = 0; g < Query.Period; ++g) {
    for (int y = 0; y < Query.Height; ++y) {
      for (int x = 0; x < Query.Width; ++x) {
        const int a = Lit(g, {x, y});
        const int b = Lit(g, mapping[WordIndex(y, Query.Width, x)]);
        Add({-a, b});
        Add({a, -b});
      }
    }
  }
}

void TSearchCnf::AddFixedCells() {
  for (const TGridCell& cell : Query.Alive) {
    Add({Lit(0, cell)});
  }
  for (const TGridCell& cell : Query.Dead) {
    Add({-Lit(0, cell)});
  }
}

std::vector<int> TSearchCnf::Counter(const std::vector<int>& lits, int most) {
  // Sequential counter: previous[j − 1] is "at least j of the cells so far".
  std::vector<int> previous;
  for (const int x : lits) {
    std::vector<int> current;
    for (int j = 1; j <= most && j <= static_cast<int>(previous.size()) + 1; ++j) {
      const int before = j <= static_cast<int>(previous.size()) ? previous[j - 1] : -TrueLit;
      const int below = j == 1 ? TrueLit : previous[j - 2];
      const int s = NewVar();
      Add({-before, s});
      Add({-x, -below, s});
      Add({-s, before, x});
      Add({-s, before, below});
      current.push_back(s);
    }
    previous = std::move(current);
  }
  return previous;
}

void TSearchCnf::AddCellBounds() {
  const int most =
      Query.MaxCells > 0 ? std::max(Query.MinCells, Query.MaxCells + 1) : Query.MinCells;
  if (most <= 1 && Query.MaxCells == 0) {
    if (Query.MinCells <= 0) {
      return;
    }
  }
  const int phases = Query.EveryPhase ? Query.Period : 1;
  for (int g = 0; g < phases; ++g) {
    std::vector<int> cells;
    for (int y = 0; y < Query.Height; ++y) {
      for (int x = 0; x < Query.Width; ++x) {
        cells.push_back(Lit(g, {x, y}));
      }
    }
    const std::vector<int> atLeast = Counter(cells, most);
    if (Query.MinCells > 0) {
      Add({Query.MinCells <= static_cast<int>(atLeast.size()) ? atLeast[Query.MinCells - 1]
                                                              : -TrueLit});
    }
    if (Query.MaxCells > 0 && Query.MaxCells < static_cast<int>(atLeast.size())) {
      Add({-atLeast[Query.MaxCells]});
    }
  }
}

TGridPattern TSearchCnf::Generation(int g) const {
  TGridPattern cells;
  for (int y = 0; y < Query.Height; ++y) {
    for (int x = 0; x < Query.Width; ++x) {
      if (Solver.val(Lit(g, {x, y})) > 0) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}

void TSearchCnf::ForbidEverywhere(const TGridPattern& cells) {
  if (cells.empty()) {
    return;
  }
  const TGridBox box = BoxOf(cells);
  for (int ty = -box.MinY; ty + box.MaxY < Query.Height; ++ty) {
    for (int tx = -box.MinX; tx + box.MaxX < Query.Width; ++tx) {
      if ((tx + ty) % 2 != 0) {
        continue;
      }
      std::vector<bool> alive(static_cast<std::size_t>(Query.Width * Query.Height));
      for (const TGridCell& cell : cells) {
        alive[WordIndex(cell.Y + ty, Query.Width, cell.X + tx)] = true;
      }
      std::vector<int> clause;
      for (int y = 0; y < Query.Height; ++y) {
        for (int x = 0; x < Query.Width; ++x) {
          const int lit = Lit(0, {x, y});
          clause.push_back(alive[WordIndex(y, Query.Width, x)] ? -lit : lit);
        }
      }
      Add(clause);
    }
  }
}

std::vector<std::vector<TGridCell>> SymmetryPlacements(const TSearchQuery& query) {
  const TSymmetryMap map(query.Symmetry);
  TGridBox image;
  for (int y = 0; y < query.Height; ++y) {
    for (int x = 0; x < query.Width; ++x) {
      image.Include(map({x, y}));
    }
  }
  std::vector<std::vector<TGridCell>> placements;
  for (int ey = -1; ey <= 1; ++ey) {
    for (int ex = -1; ex <= 1; ++ex) {
      const TGridCell move{ex - image.MinX, ey - image.MinY};
      if ((move.X + move.Y) % 2 != 0) {
        continue;
      }
      std::vector<TGridCell> mapping;
      for (int y = 0; y < query.Height; ++y) {
        for (int x = 0; x < query.Width; ++x) {
          const TGridCell to = map({x, y});
          mapping.push_back({to.X + move.X, to.Y + move.Y});
        }
      }
      placements.push_back(std::move(mapping));
    }
  }
  return placements;
}
