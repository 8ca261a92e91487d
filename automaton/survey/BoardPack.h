#pragma once

#include <array>
#include <cstdint>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"

// Up to PackLanes boards under one rule, stepped together for the rule survey. Only the living
// pattern is kept: one word for each row of each layer of each board, whose bit col is set when
// the triangle at (col, row) is alive or newborn. The words of one row lie side by side for all
// boards, so that the loops over boards become vector instructions. The ring's bits, and the
// bits above col 29, are always clear.
inline constexpr int PackLanes = 16;
using TPackRow = std::array<std::uint32_t, PackLanes>;

struct TPackState {
  std::array<TPackRow, BoardSize> Down{};
  std::array<TPackRow, BoardSize> Up{};
};

// Per board, what the search for its fate reads after a step: a hash of the living pattern.
// Equal patterns have equal hashes, not the other way round, and an empty pattern hashes to 0,
// so that only a board whose hash is 0 needs a look at whether anything lives.
struct TPackDigest {
  TPackRow Hash{};
};

// Puts the living pattern of a board's current planes into one lane. The ring must hold
// csBorder, as it always does.
void PackLane(TPackState& pack, int lane, const TBoard& board);

// One generation of every lane under one rule, the same patterns as StepGeneration, on the
// active vector path (VectorPath.h). The ring's rows of `next` are not written.
void StepPack(const TPackState& current, TPackState& next, const TCountRule& rule);

// The same, and the digest of the result.
void StepPackAndDigest(const TPackState& current, TPackState& next, const TCountRule& rule,
                       TPackDigest& digest);

// The digest of a pack as StepPackAndDigest gives it for its result.
TPackDigest DigestPack(const TPackState& pack);

int LaneLiving(const TPackState& pack, int lane);
bool SameLane(const TPackState& a, const TPackState& b, int lane);
