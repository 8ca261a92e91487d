#include "automaton/objects/FreePlane.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "automaton/board/SplitMix.h"
#include "automaton/kernels/BitCount.h"
#include "automaton/kernels/VectorKernels.h"

namespace {

using TWord = std::uint64_t;
constexpr int WordBits = 64;

// Births land at most two columns and one row from a living cell, so a frame with that much
// room around its cells holds the whole next generation. Refitting leaves more, so that it is
// needed only every few generations even for a moving object; a frame is shrunk when it has
// more than ShrinkSlack spare rows or a spare word beyond what a refit would give.
constexpr int NeededColumns = 2;
constexpr int NeededRows = 1;
constexpr int SpareColumns = 6;
constexpr int SpareRows = 3;
constexpr int ShrinkSlack = 12;

int WordOf(int x) {
  return x >> 6;  // rounds towards minus infinity
}

int BitOf(int x) {
  return x & (WordBits - 1);
}

// The cells of `rows` rows of `words` words, the first standing for row `firstRow` and word
// `firstWord`, written from `into` on in the order that TGridPattern keeps.
void WriteCells(const TWord* bits, int firstRow, int rows, int firstWord, int words,
                TGridCell* into) {
  for (int row = 0; row < rows; ++row) {
    const TWord* rowWords = bits + WordIndex(row, words);
    for (int at = 0; at < words; ++at) {
      const int x = (firstWord + at) * WordBits;
      for (TWord word = rowWords[at]; word != 0; word &= word - 1) {
        *into++ = {x + std::countr_zero(word), firstRow + row};
      }
    }
  }
}

}  // namespace

TFreePlane::TFreePlane(const TGridPattern& cells) {
  if (cells.empty()) {
    return;
  }
  Box_ = BoxOf(cells);
  Refit();
  for (const TGridCell& cell : cells) {
    TWord& word = Bits_[static_cast<std::size_t>((cell.Y - FirstRow_) * Words_ + WordOf(cell.X) -
                                                 FirstWord_)];
    Population_ += (word >> BitOf(cell.X) & 1) == 0 ? 1 : 0;
    word |= TWord{1} << BitOf(cell.X);
  }
}

std::uint64_t TFreePlane::Word(int y, int word) const {
  const int row = y - FirstRow_;
  const int at = word - FirstWord_;
  if (row < 0 || row >= Rows_ || at < 0 || at >= Words_) {
    return 0;
  }
  return Bits_[WordIndex(row, Words_, at)];
}

bool TFreePlane::Alive(TGridCell cell) const {
  return (Word(cell.Y, WordOf(cell.X)) >> BitOf(cell.X) & 1) != 0;
}

TGridPattern TFreePlane::Cells() const {
  TGridPattern cells;
  CellsInto(cells);
  return cells;
}

// The cells are written straight into their places, since the population says how many.
void TFreePlane::CellsInto(TGridPattern& cells) const {
  cells.resize(static_cast<std::size_t>(Population_));
  WriteCells(Bits_.data(), FirstRow_, Rows_, FirstWord_, Words_, cells.data());
}

// One pass over the frame: the rows as they come, the columns from every row's words laid
// together, in a buffer on the stack for frames of the widths that soups and objects have.
TPlaneGaps TFreePlane::LongestEmptyRuns() const {
  constexpr int StackWords = 16;
  std::array<TWord, StackWords> onStack{};
  std::vector<TWord> onHeap;
  TWord* columns = onStack.data();
  if (Words_ > StackWords) {
    onHeap.assign(static_cast<std::size_t>(Words_), 0);
    columns = onHeap.data();
  }
  TPlaneGaps runs;
  int lastRow = -1;  // the last row with a living cell, once there is one
  for (int row = 0; row < Rows_; ++row) {
    const TWord* words = &Bits_[WordIndex(row, Words_)];
    TWord any = 0;
    for (int at = 0; at < Words_; ++at) {
      any |= words[at];
      columns[at] |= words[at];
    }
    if (any != 0) {
      runs.Rows = lastRow >= 0 ? std::max(runs.Rows, row - lastRow - 1) : runs.Rows;
      lastRow = row;
    }
  }
  int lastColumn = -1;
  for (int at = 0; at < Words_; ++at) {
    for (TWord word = columns[at]; word != 0; word &= word - 1) {
      const int column = at * WordBits + std::countr_zero(word);
      runs.Columns =
          lastColumn >= 0 ? std::max(runs.Columns, column - lastColumn - 1) : runs.Columns;
      lastColumn = column;
    }
  }
  return runs;
}

// Reads 64 cells of a row from x on, as many words as they span, so that the hash below sees
// the cells and not the frame.
std::uint64_t TFreePlane::HashFrom(TGridCell corner) const {
  std::uint64_t hash = GoldenGamma ^ static_cast<std::uint64_t>(Population_);
  if (Box_.Empty()) {
    return hash;
  }
  const int width = Box_.MaxX - corner.X + 1;
  for (int y = Box_.MinY; y <= Box_.MaxY; ++y) {
    hash = (hash ^ static_cast<std::uint64_t>(y - corner.Y)) * 0x100000001b3u;
    for (int x = corner.X; x < corner.X + width; x += WordBits) {
      const int word = WordOf(x);
      const int bit = BitOf(x);
      const TWord bits = bit == 0
                             ? Word(y, word)
                             : (Word(y, word) >> bit) | (Word(y, word + 1) << (WordBits - bit));
      if (bits != 0) {
        hash = (hash ^ bits ^ static_cast<std::uint64_t>(x - corner.X)) * 0xff51afd7ed558ccdu;
        hash ^= hash >> 33;
      }
    }
  }
  return hash;
}

bool SameCells(const TFreePlane& a, const TFreePlane& b) {
  const TGridBox& box = a.Box_;
  if (a.Population_ != b.Population_ || box.MinX != b.Box_.MinX || box.MaxX != b.Box_.MaxX ||
      box.MinY != b.Box_.MinY || box.MaxY != b.Box_.MaxY) {
    return false;
  }
  for (int y = box.MinY; y <= box.MaxY && !box.Empty(); ++y) {
    for (int word = WordOf(box.MinX); word <= WordOf(box.MaxX); ++word) {
      if (a.Word(y, word) != b.Word(y, word)) {
        return false;
      }
    }
  }
  return true;
}

std::vector<TFreePlane> PlanesOfRun(TFreePlane start, const TCountRule& rule, int generations) {
  std::vector<TFreePlane> planes;
  planes.reserve(static_cast<std::size_t>(generations) + 1);
  planes.push_back(std::move(start));
  for (int generation = 1; generation <= generations; ++generation) {
    TFreePlane next;
    planes.back().StepInto(next, rule);
    planes.push_back(std::move(next));
  }
  return planes;
}

int DifferingCells(const TFreePlane& a, const TFreePlane& b) {
  // |a ^ b| = |a| + |b| − 2 |a & b|, and the common cells lie where both frames do.
  const int firstRow = std::max(a.FirstRow_, b.FirstRow_);
  const int endRow = std::min(a.FirstRow_ + a.Rows_, b.FirstRow_ + b.Rows_);
  const int firstWord = std::max(a.FirstWord_, b.FirstWord_);
  const int endWord = std::min(a.FirstWord_ + a.Words_, b.FirstWord_ + b.Words_);
  int common = 0;
  for (int y = firstRow; y < endRow; ++y) {
    const TWord* rowA = &a.Bits_[WordIndex(y - a.FirstRow_, a.Words_, firstWord - a.FirstWord_)];
    const TWord* rowB = &b.Bits_[WordIndex(y - b.FirstRow_, b.Words_, firstWord - b.FirstWord_)];
    for (int at = 0; at < endWord - firstWord; ++at) {
      common += BitCount(rowA[at] & rowB[at]);
    }
  }
  return a.Population_ + b.Population_ - 2 * common;
}

void TFreePlane::LayInto(std::uint64_t* rows, int firstRow, int firstWord, int words) const {
  for (int row = 0; row < Rows_; ++row) {
    TWord* into = rows + WordIndex(FirstRow_ + row - firstRow, words, FirstWord_ - firstWord);
    const TWord* from = &Bits_[WordIndex(row, Words_)];
    for (int at = 0; at < Words_; ++at) {
      into[at] |= from[at];
    }
  }
}

namespace {

// The planes' cells laid together in one frame around all of theirs.
struct TUnionWords {
  int FirstRow = 0;
  int Rows = 0;
  int FirstWord = 0;
  int Words = 0;
  std::vector<TWord> Bits;
};

TUnionWords UnionOf(std::span<const TFreePlane> planes) {
  TUnionWords laid;
  int endRow = 0;
  int endWord = 0;
  bool any = false;
  for (const TFreePlane& plane : planes) {
    if (plane.Rows() == 0) {
      continue;
    }
    const int planeEndRow = plane.FirstRow() + plane.Rows();
    const int planeEndWord = plane.FirstWord() + plane.Words();
    laid.FirstRow = any ? std::min(laid.FirstRow, plane.FirstRow()) : plane.FirstRow();
    laid.FirstWord = any ? std::min(laid.FirstWord, plane.FirstWord()) : plane.FirstWord();
    endRow = any ? std::max(endRow, planeEndRow) : planeEndRow;
    endWord = any ? std::max(endWord, planeEndWord) : planeEndWord;
    any = true;
  }
  if (!any) {
    return laid;
  }
  laid.Rows = endRow - laid.FirstRow;
  laid.Words = endWord - laid.FirstWord;
  laid.Bits.assign(WordIndex(laid.Rows, laid.Words), 0);
  for (const TFreePlane& plane : planes) {
    plane.LayInto(laid.Bits.data(), laid.FirstRow, laid.FirstWord, laid.Words);
  }
  return laid;
}

}  // namespace

TGridPattern CellsInAny(std::span<const TFreePlane> planes) {
  const TUnionWords laid = UnionOf(planes);
  TGridPattern cells(static_cast<std::size_t>(BitCount(laid.Bits)));
  WriteCells(laid.Bits.data(), laid.FirstRow, laid.Rows, laid.FirstWord, laid.Words, cells.data());
  return cells;
}

int CountInAny(std::span<const TFreePlane> planes) {
  const TUnionWords laid = UnionOf(planes);
  return BitCount(laid.Bits);
}

int CellsInEvery(std::span<const TFreePlane> planes) {
  if (planes.empty()) {
    return 0;
  }
  // A cell in every plane lies where every frame does.
  int firstRow = planes.front().FirstRow_;
  int endRow = firstRow + planes.front().Rows_;
  int firstWord = planes.front().FirstWord_;
  int endWord = firstWord + planes.front().Words_;
  for (const TFreePlane& plane : planes) {
    firstRow = std::max(firstRow, plane.FirstRow_);
    endRow = std::min(endRow, plane.FirstRow_ + plane.Rows_);
    firstWord = std::max(firstWord, plane.FirstWord_);
    endWord = std::min(endWord, plane.FirstWord_ + plane.Words_);
  }
  if (endRow <= firstRow || endWord <= firstWord) {
    return 0;
  }
  // Plane by plane into the common frame, so that each plane's rows are read in order.
  const int words = endWord - firstWord;
  std::vector<TWord> every(WordIndex(endRow - firstRow, words), ~TWord{0});
  for (const TFreePlane& plane : planes) {
    for (int y = firstRow; y < endRow; ++y) {
      const TWord* from =
          &plane.Bits_[WordIndex(y - plane.FirstRow_, plane.Words_, firstWord - plane.FirstWord_)];
      TWord* into = &every[WordIndex(y - firstRow, words)];
      for (int at = 0; at < words; ++at) {
        into[at] &= from[at];
      }
    }
  }
  return BitCount(every);
}

void TFreePlane::Refit() {
  if (Box_.Empty()) {
    FirstRow_ = Rows_ = FirstWord_ = Words_ = 0;
    Bits_.clear();
    return;
  }
  const int firstRow = Box_.MinY - SpareRows;
  const int rows = Box_.Height() + 2 * SpareRows;
  const int firstWord = WordOf(Box_.MinX - SpareColumns);
  const int words = WordOf(Box_.MaxX + SpareColumns) - firstWord + 1;
  std::vector<TWord> bits(static_cast<std::size_t>(rows * words), 0);
  for (int y = std::max(firstRow, FirstRow_); y < std::min(firstRow + rows, FirstRow_ + Rows_);
       ++y) {
    for (int word = std::max(firstWord, FirstWord_);
         word < std::min(firstWord + words, FirstWord_ + Words_); ++word) {
      bits[static_cast<std::size_t>((y - firstRow) * words + word - firstWord)] = Word(y, word);
    }
  }
  FirstRow_ = firstRow;
  Rows_ = rows;
  FirstWord_ = firstWord;
  Words_ = words;
  Bits_ = std::move(bits);
}

bool TFreePlane::NeedsRefit() const {
  if (Box_.Empty()) {
    return Rows_ != 0;
  }
  const int firstX = FirstWord_ * WordBits;
  const int endX = (FirstWord_ + Words_) * WordBits;
  const bool cramped = Box_.MinY - FirstRow_ < NeededRows ||
                       FirstRow_ + Rows_ - 1 - Box_.MaxY < NeededRows ||
                       Box_.MinX - firstX < NeededColumns || endX - 1 - Box_.MaxX < NeededColumns;
  const int wordsNeeded = WordOf(Box_.MaxX + SpareColumns) - WordOf(Box_.MinX - SpareColumns) + 1;
  const bool loose = Rows_ > Box_.Height() + 2 * SpareRows + ShrinkSlack || Words_ > wordsNeeded;
  return cramped || loose;
}

void TFreePlane::MeasureBox() {
  const TFrameMeasure measure =
      ActiveKernels().MeasureFrame({Bits_.data(), Rows_, Words_, FirstRow_ % 2 != 0});
  Population_ = measure.Population;
  Box_ = {};
  if (measure.LastRow >= measure.FirstRow) {
    Box_ = {FirstWord_ * WordBits + measure.FirstBit, FirstRow_ + measure.FirstRow,
            FirstWord_ * WordBits + measure.LastBit, FirstRow_ + measure.LastRow};
  }
}

// Every cell of the frame is decided from whole words, on the active vector path (the loops are
// in VectorKernels.inc). The frame's first and last rows and its two outer columns on each side
// are always empty, so they stand for the dead plane beyond.
void TFreePlane::StepInto(TFreePlane& next, const TCountRule& rule) const {
  next.FirstRow_ = FirstRow_;
  next.Rows_ = Rows_;
  next.FirstWord_ = FirstWord_;
  next.Words_ = Words_;
  next.Bits_.resize(Bits_.size());
  const TFrameWords frame{Bits_.data(), Rows_, Words_, FirstRow_ % 2 != 0};
  ActiveKernels().StepFrame(frame, next.Bits_.data(),
                            {rule.LiveLower, rule.LiveUpper, rule.EmptyLower, rule.EmptyUpper});
  // The first and last rows stood for the plane beyond only while they were empty; a birth in
  // them is real and kept, and the refit below makes room again.
  next.MeasureBox();
  if (next.NeedsRefit()) {
    next.Refit();
  }
}

void TFreePlane::Step(const TCountRule& rule) {
  TFreePlane next;
  StepInto(next, rule);
  *this = std::move(next);
}
