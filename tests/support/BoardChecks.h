#pragma once

#include <string>

#include "automaton/board/Board.h"
#include "automaton/board/CellState.h"

// Checks shared by the tests, the soak runs and the fuzzers. Each returns an empty string
// when the board is sound, or a description of the first cell that is not.
namespace board_checks {

inline std::string CellName(const char* plane, int col, int row) {
  return std::string(plane) + "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// The current rings hold csBorder, the next rings are never written (0), and the current
// interior holds only empty, alive and newborn cells.
inline std::string InvariantViolation(const TBoard& board) {
  const struct {
    const char* Name;
    const TPlane& Plane;
    bool Current;
  } planes[] = {{"CurDown", board.CurDown, true},
                {"CurUp", board.CurUp, true},
                {"NextDown", board.NextDown, false},
                {"NextUp", board.NextUp, false}};
  for (const auto& plane : planes) {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        const TCellState state = plane.Plane[CellIndex(col, row)];
        const bool ok = IsInterior(col, row) ? !plane.Current || state == csEmpty ||
                                                   state == csAlive || state == csNewborn
                                             : state == csBorder;
        if (!ok) {
          return CellName(plane.Name, col, row) + " holds " + std::to_string(int{state});
        }
      }
    }
  }
  return {};
}

inline int CountInterior(const TPlane& plane, TCellState state) {
  int count = 0;
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      count += plane[CellIndex(col, row)] == state ? 1 : 0;
    }
  }
  return count;
}

// Both current planes' interiors: the living (alive and newborn) and the newborn triangles,
// recounted cell by cell apart from the program's own counting.
inline int CountLiving(const TBoard& board) {
  return CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive) +
         CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurUp, csNewborn);
}

inline int CountNewborn(const TBoard& board) {
  return CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurUp, csNewborn);
}

// The 1,800 current cells alike: what undo gives back and what the next generation reads.
inline bool SameCurrentPlanes(const TBoard& a, const TBoard& b) {
  return a.CurDown == b.CurDown && a.CurUp == b.CurUp;
}

// The first cell, over all four planes, in which `got` differs from `expected`; empty when
// the boards are the same byte for byte.
inline std::string BoardDifference(const TBoard& got, const TBoard& expected) {
  const struct {
    const char* Name;
    const TPlane& Got;
    const TPlane& Expected;
  } planes[] = {{"CurDown", got.CurDown, expected.CurDown},
                {"CurUp", got.CurUp, expected.CurUp},
                {"NextDown", got.NextDown, expected.NextDown},
                {"NextUp", got.NextUp, expected.NextUp}};
  for (const auto& plane : planes) {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        const int at = CellIndex(col, row);
        if (plane.Got[at] != plane.Expected[at]) {
          return CellName(plane.Name, col, row) + " holds " + std::to_string(int{plane.Got[at]}) +
                 ", expected " + std::to_string(int{plane.Expected[at]});
        }
      }
    }
  }
  return {};
}

}  // namespace board_checks
