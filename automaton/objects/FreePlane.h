#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/survey/BoardPack.h"

// The place of word `at` of `row` in rows of `words` words, in size_t so that no product of ints
// is widened after it is taken.
inline std::size_t WordIndex(int row, int words, int at = 0) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(words) +
         static_cast<std::size_t>(at);
}

// The longest runs of empty rows and of empty columns that lie between living cells, in grid
// units: where they grow, something is flying away from the rest.
struct TPlaneGaps {
  int Rows = 0;
  int Columns = 0;
};

// The rule of StepGeneration on the unbounded grid of RLE cells, with no ring: a cell (x, y) is
// a ▲ when x + y is odd, and its six neighbours are (x ± 1, y), (x, y ± 1) and (x ± 2, y + s),
// s = +1 for a ▲ and −1 for a ▼. Newborns count as alive, as on the board after ageing.
//
// The plane keeps a dense frame of bits around the living cells: one row of 64-bit words per
// grid row, bit b of word w standing for x = 64 × (FirstWord + w) + b. Frames start on a word,
// so that planes can be compared and combined word by word. A step decides every cell of the
// frame with whole-word logic; after it, the frame is fitted again when the living cells come
// near its edge, or when it has grown far larger than they need, so that no birth is ever lost
// and a moving object costs no more than a still one.
class TFreePlane {
 public:
  TFreePlane() = default;
  explicit TFreePlane(const TGridPattern& cells);

  // One generation under the rule (bounds as CountRule brings them into 0 … 7) into `next`,
  // whose frame and words are overwritten; its storage is reused.
  void StepInto(TFreePlane& next, const TCountRule& rule) const;
  void Step(const TCountRule& rule);

  TGridPattern Cells() const;                 // sorted, as TGridPattern keeps them
  void CellsInto(TGridPattern& cells) const;  // the same into `cells`, reusing its storage
  bool Alive(TGridCell cell) const;
  int Population() const { return Population_; }
  const TGridBox& Box() const { return Box_; }

  // The frame, for combining planes word by word: rows FirstRow … FirstRow + Rows − 1, words
  // FirstWord … FirstWord + Words − 1; Word() is 0 outside it.
  int FirstRow() const { return FirstRow_; }
  int Rows() const { return Rows_; }
  int FirstWord() const { return FirstWord_; }
  int Words() const { return Words_; }
  std::uint64_t Word(int y, int word) const;
  // ORs the frame's words into rows of `words` words whose first stands for row `firstRow`
  // and word `firstWord`; those rows must hold the whole frame.
  void LayInto(std::uint64_t* rows, int firstRow, int firstWord, int words) const;

  TPlaneGaps LongestEmptyRuns() const;

  // A hash of the living cells seen from `corner`: the same for the same cells moved along with
  // the corner, whatever the frames. Equal cells give equal hashes, not the other way round.
  std::uint64_t HashFrom(TGridCell corner) const;

  // The same living cells in the same places.
  friend bool SameCells(const TFreePlane& a, const TFreePlane& b);
  friend int DifferingCells(const TFreePlane& a, const TFreePlane& b);
  friend int CellsInEvery(std::span<const TFreePlane> planes);

 private:
  // Fits the frame around Box_ with room to spare on every side, keeping the cells.
  void Refit();
  void MeasureBox();
  bool NeedsRefit() const;

  int FirstRow_ = 0;
  int Rows_ = 0;
  int FirstWord_ = 0;
  int Words_ = 0;
  std::vector<std::uint64_t> Bits_;  // row by row, Words_ words each
  TGridBox Box_;
  int Population_ = 0;
};

// The plane `start` and the `generations` after it, one plane each: a run kept whole, as an
// object's cycle is with its first phase again at the end.
std::vector<TFreePlane> PlanesOfRun(TFreePlane start, const TCountRule& rule, int generations);

// Planes combined word by word, whatever their frames, as an object's phases are: how many
// cells live in one plane and not the other; the cells living in any of the planes, sorted,
// and how many those are; how many cells live in every one of them.
int DifferingCells(const TFreePlane& a, const TFreePlane& b);
TGridPattern CellsInAny(std::span<const TFreePlane> planes);
int CountInAny(std::span<const TFreePlane> planes);
int CellsInEvery(std::span<const TFreePlane> planes);
