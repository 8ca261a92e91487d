/*
 * Packs boards into bit rows with one lane per board and hands stepping to the active vector
 * kernels through raw word pointers. It also computes, on the interior rows, each lane's digest,
 * living count and equality. The static asserts pin the layout those kernels read: each layer of a
 * state is BoardSize rows of PackLanes contiguous 32-bit words.
 */
#include "automaton/survey/BoardPack.h"

#include <algorithm>
#include <array>

#include "automaton/kernels/BitCount.h"
#include "automaton/kernels/VectorKernels.h"

namespace {

using TWord = std::uint32_t;

static_assert(PackLanes == PackKernelLanes && BoardSize == PackKernelRows);
static_assert(sizeof(TPackRow) == PackLanes * sizeof(TWord) &&
              sizeof(TPackState::Down) == sizeof(TPackRow) * BoardSize);

// These are pointers to the first word of each layer, usable as flat arrays only because the
// asserts make each layer one unbroken block.
TPackWords Words(const TPackState& pack) {
  return {pack.Down[0].data(), pack.Up[0].data()};
}

TPackOut Words(TPackState& pack) {
  return {pack.Down[0].data(), pack.Up[0].data()};
}

// Folds one row of both layers into each lane's digest as the step's loops do.
void DigestRow(const TPackRow& down, const TPackRow& up, TPackDigest& digest) {
  for (std::size_t lane = 0; lane < PackLanes; ++lane) {
    const TWord hash = digest.Hash[lane];
    // Each lane computes hash × 33 + (down ^ (up << 3)) with 32-bit wrap-around. For example, a
    // hash of 0 with down 1 and up 1 gives 1 ^ 8 = 9. An empty row keeps a hash of 0, which is why
    // an empty pattern hashes to 0.
    digest.Hash[lane] = (hash << 5) + hash + (down[lane] ^ (up[lane] << 3));
  }
}

std::uint32_t LaneBit(int col) {
  return std::uint32_t{1} << col;
}

}  // namespace

void PackLane(TPackState& pack, int lane, const TBoard& board) {
  const auto at = static_cast<std::size_t>(lane);
  for (int row = 0; row < BoardSize; ++row) {
    std::uint32_t down = 0;
    std::uint32_t up = 0;
    // Only interior columns set bits, so the ring's columns and the columns past the interior stay
    // clear in every word.
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      down |= IsLiving(board.CurDown[CellIndex(col, row)]) ? LaneBit(col) : 0;
      up |= IsLiving(board.CurUp[CellIndex(col, row)]) ? LaneBit(col) : 0;
    }
    // Ring rows are written as 0 whatever the board holds there, which keeps the pack's border
    // clear.
    const bool interior = row >= InteriorFirst && row <= InteriorLast;
    pack.Down[static_cast<std::size_t>(row)][at] = interior ? down : 0;
    pack.Up[static_cast<std::size_t>(row)][at] = interior ? up : 0;
  }
}

void StepPack(const TPackState& current, TPackState& next, const TCountRule& rule) {
  ActiveKernels().StepPack(Words(current), Words(next), rule);
}

void StepPackAndDigest(const TPackState& current, TPackState& next, const TCountRule& rule,
                       TPackDigest& digest) {
  ActiveKernels().StepPackAndDigest(Words(current), Words(next), rule, digest.Hash.data());
}

TPackDigest DigestPack(const TPackState& pack) {
  TPackDigest digest;
  // Only interior rows are folded in, matching the rows the step writes.
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    DigestRow(pack.Down[static_cast<std::size_t>(row)], pack.Up[static_cast<std::size_t>(row)],
              digest);
  }
  return digest;
}

int LaneLiving(const TPackState& pack, int lane) {
  const auto at = static_cast<std::size_t>(lane);
  int living = 0;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    const auto r = static_cast<std::size_t>(row);
    // Both layers of each interior row are counted, so the result is the number of living
    // triangles of that lane.
    living += BitCount(pack.Down[r][at]) + BitCount(pack.Up[r][at]);
  }
  return living;
}

bool SameLane(const TPackState& a, const TPackState& b, int lane) {
  const auto at = static_cast<std::size_t>(lane);
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    const auto r = static_cast<std::size_t>(row);
    if (a.Down[r][at] != b.Down[r][at] || a.Up[r][at] != b.Up[r][at]) {
      return false;
    }
  }
  return true;
}
