#include "automaton/BoardPack.h"

#include <algorithm>
#include <array>
#include <bit>

#include "automaton/SixCount.h"

namespace {

using TWord = std::uint32_t;

// Bits 1 … 28: the interior columns.
constexpr TWord InteriorBits = ((TWord{1} << (InteriorLast + 1)) - 1) & ~TWord{1};

// The six neighbours' live count, 0 … 6, in three bit planes: a row of thermometer planes,
// AtLeast[k] set where the count is k or more. A rule bound in 0 … 7 then picks its plane by
// index, so one loop serves every rule without a branch per cell.
struct TThermometer {
  std::array<TPackRow, 8> AtLeast;
};

void ClearThermometer(TThermometer& thermometer) {
  thermometer.AtLeast[0].fill(~TWord{0});
  thermometer.AtLeast[7].fill(0);
}

// Adds six one-bit inputs per bit into a count and writes its thermometer planes for one lane.
inline void CountSixInto(TWord a, TWord b, TWord c, TWord d, TWord e, TWord f, TThermometer& out,
                         int lane) {
  const std::array<TWord, 8> atLeast = CountSix(a, b, c, d, e, f);
  const auto at = static_cast<std::size_t>(lane);
  for (std::size_t count = 1; count <= 6; ++count) {
    out.AtLeast[count][at] = atLeast[count];
  }
}

// The counts of one row of both layers. A ▼ counts the ▲ around it: beside it in its row (to the
// right on even rows, to the left on odd ones), the three of the row above and the one below. A
// ▲ counts the ▼ around it: beside it (to the left on even rows), the one above and the three of
// the row below. Bit col + 1 of a word moves to bit col by a right shift.
template <bool EvenRow>
void CountRow(const TPackState& pack, int row, TThermometer& down, TThermometer& up) {
  const auto r = static_cast<std::size_t>(row);
  const TWord* upAbove = pack.Up[r - 1].data();
  const TWord* upHere = pack.Up[r].data();
  const TWord* upBelow = pack.Up[r + 1].data();
  const TWord* downAbove = pack.Down[r - 1].data();
  const TWord* downHere = pack.Down[r].data();
  const TWord* downBelow = pack.Down[r + 1].data();
  for (int lane = 0; lane < PackLanes; ++lane) {
    const TWord u = upHere[lane];
    CountSixInto(u, EvenRow ? u >> 1 : u << 1, upAbove[lane], upAbove[lane] << 1,
                 upAbove[lane] >> 1, upBelow[lane], down, lane);
  }
  for (int lane = 0; lane < PackLanes; ++lane) {
    const TWord d = downHere[lane];
    CountSixInto(d, EvenRow ? d << 1 : d >> 1, downAbove[lane], downBelow[lane] << 1,
                 downBelow[lane], downBelow[lane] >> 1, up, lane);
  }
}

// A living cell stays when LiveLower <= count < LiveUpper, an empty one is born when
// EmptyLower <= count < EmptyUpper.
void DecideRow(const TThermometer& counts, const TPackRule& rule, const TPackRow& self,
               TPackRow& decided) {
  const TWord* stayFrom = counts.AtLeast[static_cast<std::size_t>(rule.LiveLower)].data();
  const TWord* stayBelow = counts.AtLeast[static_cast<std::size_t>(rule.LiveUpper)].data();
  const TWord* bornFrom = counts.AtLeast[static_cast<std::size_t>(rule.EmptyLower)].data();
  const TWord* bornBelow = counts.AtLeast[static_cast<std::size_t>(rule.EmptyUpper)].data();
  for (int lane = 0; lane < PackLanes; ++lane) {
    const TWord stays = stayFrom[lane] & ~stayBelow[lane];
    const TWord born = bornFrom[lane] & ~bornBelow[lane];
    const auto at = static_cast<std::size_t>(lane);
    decided[at] = (born ^ (self[at] & (stays ^ born))) & InteriorBits;
  }
}

// Folds one row into each lane's digest. The rotation ties a word to its place, so that a
// pattern moved to other rows hashes differently.
void DigestRow(const TPackRow& row, TPackDigest& digest) {
  for (std::size_t lane = 0; lane < PackLanes; ++lane) {
    const TWord hash = digest.Hash[lane];
    digest.Living[lane] |= row[lane];
    digest.Hash[lane] = ((hash << 5) | (hash >> 27)) + row[lane];
  }
}

std::uint32_t LaneBit(int col) {
  return std::uint32_t{1} << col;
}

}  // namespace

TPackRule PackRule(const TRuleBounds& bounds) {
  const auto pin = [](int bound) { return std::clamp(bound, 0, 7); };
  return {pin(bounds.LiveLower), pin(bounds.LiveUpper), pin(bounds.EmptyLower),
          pin(bounds.EmptyUpper)};
}

void PackLane(TPackState& pack, int lane, const TBoard& board) {
  const auto at = static_cast<std::size_t>(lane);
  for (int row = 0; row < BoardSize; ++row) {
    std::uint32_t down = 0;
    std::uint32_t up = 0;
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      down |= IsLiving(board.CurDown[CellIndex(col, row)]) ? LaneBit(col) : 0;
      up |= IsLiving(board.CurUp[CellIndex(col, row)]) ? LaneBit(col) : 0;
    }
    const bool interior = row >= InteriorFirst && row <= InteriorLast;
    pack.Down[static_cast<std::size_t>(row)][at] = interior ? down : 0;
    pack.Up[static_cast<std::size_t>(row)][at] = interior ? up : 0;
  }
}

void StepPackAndDigest(const TPackState& current, TPackState& next, const TPackRule& rule,
                       TPackDigest& digest) {
  TThermometer down;
  TThermometer up;
  ClearThermometer(down);
  ClearThermometer(up);
  TPackDigest folded;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    if (row % 2 == 0) {
      CountRow<true>(current, row, down, up);
    } else {
      CountRow<false>(current, row, down, up);
    }
    const auto r = static_cast<std::size_t>(row);
    TPackRow decided;
    DecideRow(down, rule, current.Down[r], decided);
    next.Down[r] = decided;
    DigestRow(decided, folded);
    DecideRow(up, rule, current.Up[r], decided);
    next.Up[r] = decided;
    DigestRow(decided, folded);
  }
  digest = folded;
}

TPackDigest DigestPack(const TPackState& pack) {
  TPackDigest digest;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    DigestRow(pack.Down[static_cast<std::size_t>(row)], digest);
    DigestRow(pack.Up[static_cast<std::size_t>(row)], digest);
  }
  return digest;
}

int LaneLiving(const TPackState& pack, int lane) {
  const auto at = static_cast<std::size_t>(lane);
  int living = 0;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    const auto r = static_cast<std::size_t>(row);
    living += std::popcount(pack.Down[r][at]) + std::popcount(pack.Up[r][at]);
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
