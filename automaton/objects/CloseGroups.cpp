#include "automaton/objects/CloseGroups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "automaton/objects/FreePlane.h"

namespace {

// The cells within two neighbour steps of a ▼ (false) or a ▲ (true), as offsets. Translations
// with dx + dy even keep orientation, so these are the same for every cell of one orientation.
std::vector<TGridCell> TwoStepOffsets(bool up) {
  const TGridCell centre{up ? 1 : 0, 0};
  std::set<TGridCell> near;
  for (const TGridCell& first : GridNeighbours(centre)) {
    near.insert(first);
    for (const TGridCell& second : GridNeighbours(first)) {
      near.insert(second);
    }
  }
  near.erase(centre);
  std::vector<TGridCell> offsets(near.size());
  std::transform(near.begin(), near.end(), offsets.begin(), [&](const TGridCell& cell) {
    return TGridCell{cell.X - centre.X, cell.Y - centre.Y};
  });
  return offsets;
}

// The cells within two neighbour steps of a ▼ (false) or a ▲ (true) at x = 4, one 9-bit mask
// of x = 0 … 8 for each row from two above to two below.
using TNearRows = std::array<std::uint64_t, 5>;

TNearRows NearRows(bool up) {
  TNearRows rows{};
  for (const TGridCell& offset : TwoStepOffsets(up)) {
    const int row = offset.Y + 2;  // from two rows above
    rows[static_cast<std::size_t>(row)] |= std::uint64_t{1} << (offset.X + 4);
  }
  return rows;
}

// The cells of a sorted pattern, each to be taken once: bit rows over the pattern's box (with
// room for two steps around it, and a word to spare on the right) when the box is not much
// larger than the pattern, a binary search with a mark per cell otherwise.
class TCellsToTake {
 public:
  explicit TCellsToTake(const TGridPattern& sorted) : Sorted(sorted) {
    if (sorted.empty()) {
      return;
    }
    const TGridBox box = BoxOf(sorted);
    FirstRow = box.MinY - 2;
    Rows = box.Height() + 4;
    FirstWord = (box.MinX - 4) >> 6;
    Words = ((box.MaxX + 4) >> 6) - FirstWord + 2;
    const auto area = static_cast<std::int64_t>(Words) * 64 * Rows;
    if (area > static_cast<std::int64_t>(TableCellsPerCell * sorted.size() + 4096)) {
      Taken.assign(sorted.size(), false);
      return;
    }
    Bits.assign(WordIndex(Rows, Words), 0);
    for (const TGridCell& cell : sorted) {
      Bits[Place(cell.Y, cell.X >> 6)] |= std::uint64_t{1} << (cell.X & 63);
    }
  }

  // True when the cell is in the pattern and was not taken before; it is taken now.
  bool Take(TGridCell cell) {
    if (Taken.empty()) {
      std::uint64_t& word = Bits[Place(cell.Y, cell.X >> 6)];
      const std::uint64_t bit = std::uint64_t{1} << (cell.X & 63);
      const bool there = (word & bit) != 0;
      word &= ~bit;
      return there;
    }
    const auto at = std::lower_bound(Sorted.begin(), Sorted.end(), cell);
    if (at == Sorted.end() || *at != cell) {
      return false;
    }
    const auto index = static_cast<std::size_t>(at - Sorted.begin());
    const bool there = !Taken[index];
    Taken[index] = true;
    return there;
  }

  // Takes every cell of the pattern within two neighbour steps of `cell`, one of its cells,
  // and writes them from `into` on; returns the end of what it wrote.
  TGridCell* TakeNear(TGridCell cell, TGridCell* into) {
    static const TNearRows downRows = NearRows(false);
    static const TNearRows upRows = NearRows(true);
    static const std::vector<TGridCell> downOffsets = TwoStepOffsets(false);
    static const std::vector<TGridCell> upOffsets = TwoStepOffsets(true);
    const bool up = IsUpTriangle(cell);
    if (!Taken.empty()) {
      for (const TGridCell& offset : up ? upOffsets : downOffsets) {
        const TGridCell other{cell.X + offset.X, cell.Y + offset.Y};
        if (Take(other)) {
          *into++ = other;
        }
      }
      return into;
    }
    // The nine columns x − 4 … x + 4 lie in one word or run into the next, which the spare
    // word on the right keeps inside the frame.
    const int from = cell.X - 4;
    const int word = from >> 6;
    const int bit = from & 63;
    const TNearRows& rows = up ? upRows : downRows;
    std::uint64_t* words = &Bits[Place(cell.Y - 2, word)];
    for (int dy = 0; dy < 5; ++dy, words += Words) {
      const std::uint64_t mask = rows[static_cast<std::size_t>(dy)];
      const int y = cell.Y + dy - 2;
      std::uint64_t found = words[0] & (mask << bit);
      std::uint64_t next = words[1] & (bit == 0 ? 0 : mask >> (64 - bit));
      words[0] &= ~found;
      words[1] &= ~next;
      for (; found != 0; found &= found - 1) {
        *into++ = {word * 64 + std::countr_zero(found), y};
      }
      for (; next != 0; next &= next - 1) {
        *into++ = {(word + 1) * 64 + std::countr_zero(next), y};
      }
    }
    return into;
  }

 private:
  static constexpr std::size_t TableCellsPerCell = 64;

  std::size_t Place(int y, int word) const {
    return WordIndex(y - FirstRow, Words, word - FirstWord);
  }

  const TGridPattern& Sorted;
  int FirstRow = 0;
  int Rows = 0;
  int FirstWord = 0;
  int Words = 0;
  std::vector<std::uint64_t> Bits;
  std::vector<bool> Taken;  // used instead of Bits for a sparse pattern
};

}  // namespace

// Each group grows from its first cell by taking every cell within two steps of a cell it
// holds, so the groups come in the order of their first cells, and a pattern that is one group
// needs no sorting of its own.
std::vector<TGridPattern> CloseGroups(const TGridPattern& cells) {
  TGridPattern copy;
  if (!std::is_sorted(cells.begin(), cells.end())) {
    copy = cells;
    std::sort(copy.begin(), copy.end());
  }
  const TGridPattern& sorted = copy.empty() ? cells : copy;
  TCellsToTake left(sorted);
  // Every group is grown here in turn, one cell taken at most once in all.
  TGridPattern grown(sorted.size());
  std::vector<TGridPattern> groups;
  for (const TGridCell& first : sorted) {
    if (!left.Take(first)) {
      continue;
    }
    TGridCell* const start = grown.data();
    TGridCell* end = start;
    *end++ = first;
    for (const TGridCell* at = start; at != end; ++at) {
      end = left.TakeNear(*at, end);
    }
    const auto size = static_cast<std::size_t>(end - start);
    if (groups.empty() && size == sorted.size()) {
      groups.push_back(sorted);
      break;
    }
    TGridPattern group(start, end);
    std::sort(group.begin(), group.end());
    groups.push_back(std::move(group));
  }
  return groups;
}
