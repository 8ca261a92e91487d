#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/search/RuleRange.h"

// The search for spaceships and oscillators: is there a pattern inside a box of Width × Height
// grid cells (0 ≤ x < Width, 0 ≤ y < Height) that after Period generations is itself moved by
// (Dx, Dy), with nothing born outside the box in any generation? Dx = Dy = 0 asks for an
// oscillator of exactly that period (a still life for period 1); a motion asks for a spaceship
// of exactly that period, not one that repeats sooner. The question is put to a SAT solver.
// QueryError and SymmetryKeepsMotion are part of the automaton library itself; RunSearch is in
// automaton_search, built only where the CaDiCaL library is found.

// No symmetry asked for: any pattern.
inline constexpr int NoSymmetry = -1;

struct TSearchQuery {
  TRuleBounds Rule;
  int Period = 1;
  int Dx = 0;  // Dx + Dy even, so that every triangle keeps its orientation
  int Dy = 0;
  int Width = 8;
  int Height = 8;
  // Living cells in some phase (generation 0), or in every phase when EveryPhase; MaxCells 0
  // for no upper bound.
  int MinCells = 1;
  int MaxCells = 0;
  bool EveryPhase = false;
  // One of the lattice's symmetries (TriangleSymmetry.h, 0 … 11) that the pattern of
  // generation 0 keeps, up to a translation; it must take the motion to itself. NoSymmetry for
  // none.
  int Symmetry = NoSymmetry;
  // Cells of generation 0 in box coordinates, fixed alive or dead, to extend a partial pattern.
  // With cells fixed alive the pattern is not moved to the box's top-left corner, so the same
  // object may come once per place it fits.
  std::vector<TGridCell> Alive;
  std::vector<TGridCell> Dead;
  // One object only: not two ships side by side, nor an oscillator beside a still life (as
  // FindPlaneObjects splits the cycle).
  bool ConnectedOnly = false;
  // Every distinct object in the box, not the first only.
  bool All = false;
  // Seconds of wall time for the whole run; 0 for no limit.
  double TimeLimit = 0;
};

// Why a query cannot be searched ("" when it can): period below 1 or above 64, an odd
// Dx + Dy, a box below 1 × 1 or above 64 × 64, cells bounds out of order, a symmetry out of
// range or not taking the motion to itself, fixed cells outside the box.
std::string QueryError(const TSearchQuery& query);

// Whether symmetry (0 … 11) takes the motion (dx, dy) to itself, so that a ship may keep it.
bool SymmetryKeepsMotion(int symmetry, int dx, int dy);

// One object found, checked by stepping it on the free plane and classified there.
struct TSearchResult {
  TRuleBounds Rule;    // the rule searched
  TGridPattern Cells;  // generation 0 as found, in box coordinates
  // Kind (okStill, okOscillator or okSpaceship), Period, Dx, Dy, MinCells (the fewest cells
  // over the cycle) and Code, as ClassifyObject gives them.
  TObjectClass Class;
  TRuleRange Range;  // the interval rules it works in
};

enum TSearchOutcome {
  soFound,      // the results, and the run stopped at the first as asked
  soNone,       // the box holds no (further) object: the solver proved it
  soUnknown,    // the time limit came first: whether there is one is not known
  soCancelled,  // stopped by the cancel flag
};

struct TSearchProgress {
  double Seconds = 0;  // since the run began
  int Results = 0;     // verified results so far
  int Solves = 0;      // calls of the solver so far, counting the one running
  bool Solving = false;
};

struct TSearchCallbacks {
  // About every ProgressInterval seconds while the solver runs, and once when the run ends; on
  // the thread that runs the search.
  std::function<void(const TSearchProgress&)> Progress;
  // Each result as soon as it is verified, before the solver is asked for the next.
  std::function<void(const TSearchResult&)> Result;
};

inline constexpr double ProgressInterval = 0.25;

struct TSearchReport {
  TSearchOutcome Outcome = soNone;
  std::vector<TSearchResult> Results;
  double Seconds = 0;
  int Solves = 0;
};

// A solver model that does not step as the query asked, or a result that does not classify
// as the object asked for: a fault of the encoding, never a result.
class TSearchFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Runs the search. While the solver runs it looks at *cancel (may be null) often and stops at
// once when it is set, with soCancelled. Throws std::invalid_argument for a query QueryError
// refuses, and for a rule with births on zero (RuleMakesObjects); TSearchFault as above.
TSearchReport RunSearch(const TSearchQuery& query, const TSearchCallbacks& callbacks = {},
                        const std::atomic<bool>* cancel = nullptr);
