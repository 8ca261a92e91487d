#include "automaton/search/CellClauses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "automaton/search/RuleRange.h"

namespace {

constexpr int Rows = 1 << CellPlaces;

// A cube of assignments: the places in Fixed take their bits in Values, the others anything.
// The clause that forbids exactly the cube's assignments has place p positive when the cube
// fixes it dead, negative when alive.
struct TCube {
  unsigned Fixed;
  unsigned Values;
};

// Row r: bit 0 the cell, bits 1 … 6 its neighbours, bit 7 the next state.
std::array<bool, Rows> ForbiddenRows(const TRuleBounds& rule) {
  const TCountSet survive = CountSet(rule.LiveLower, rule.LiveUpper);
  const TCountSet birth = CountSet(rule.EmptyLower, rule.EmptyUpper);
  std::array<bool, Rows> forbidden{};
  for (int row = 0; row < Rows; ++row) {
    const bool alive = (row & 1) != 0;
    const int count = std::popcount(static_cast<unsigned>(row >> 1) & 0x3fu);
    const bool next = (((alive ? survive : birth) >> count) & 1) != 0;
    forbidden[row] = next != ((row >> 7) != 0);
  }
  return forbidden;
}

bool CubeForbidden(const TCube& cube, const std::array<bool, Rows>& forbidden) {
  for (int row = 0; row < Rows; ++row) {
    if ((static_cast<unsigned>(row) & cube.Fixed) == cube.Values && !forbidden[row]) {
      return false;
    }
  }
  return true;
}

TCellClause ClauseOf(const TCube& cube) {
  TCellClause clause;
  for (int place = 0; place < CellPlaces; ++place) {
    if (((cube.Fixed >> place) & 1) != 0) {
      clause.push_back(((cube.Values >> place) & 1) != 0 ? -(place + 1) : place + 1);
    }
  }
  return clause;
}

// Every cube that lies wholly in the forbidden rows and grows out of them on freeing any place.
std::vector<TCube> PrimeCubes(const std::array<bool, Rows>& forbidden) {
  std::vector<TCube> primes;
  for (unsigned fixed = 0; fixed < Rows; ++fixed) {
    for (unsigned values = 0; values < Rows; ++values) {
      if ((values & ~fixed) != 0 || !CubeForbidden({fixed, values}, forbidden)) {
        continue;
      }
      bool prime = true;
      for (int place = 0; place < CellPlaces && prime; ++place) {
        const unsigned bit = 1u << place;
        prime = (fixed & bit) == 0 || !CubeForbidden({fixed & ~bit, values & ~bit}, forbidden);
      }
      if (prime) {
        primes.push_back({fixed, values});
      }
    }
  }
  return primes;
}

}  // namespace

std::vector<TCellClause> CellClauses(const TRuleBounds& rule, TCellEncoding encoding) {
  const std::array<bool, Rows> forbidden = ForbiddenRows(rule);
  std::vector<TCellClause> clauses;
  if (encoding == ceRows) {
    for (unsigned row = 0; row < Rows; ++row) {
      if (forbidden[row]) {
        clauses.push_back(ClauseOf({Rows - 1, row}));
      }
    }
    return clauses;
  }
  // Greedy cover: the prime cube that covers most rows not yet covered, until all are.
  const std::vector<TCube> primes = PrimeCubes(forbidden);
  std::array<bool, Rows> open = forbidden;
  const auto covers = [&](const TCube& cube) {
    int count = 0;
    for (unsigned row = 0; row < Rows; ++row) {
      count += open[row] && (row & cube.Fixed) == cube.Values ? 1 : 0;
    }
    return count;
  };
  while (std::find(open.begin(), open.end(), true) != open.end()) {
    const auto best =
        std::max_element(primes.begin(), primes.end(),
                         [&](const TCube& a, const TCube& b) { return covers(a) < covers(b); });
    for (unsigned row = 0; row < Rows; ++row) {
      open[row] = open[row] && (row & best->Fixed) != best->Values;
    }
    clauses.push_back(ClauseOf(*best));
  }
  return clauses;
}
