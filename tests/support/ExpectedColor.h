#pragma once

#include <optional>

#include "automaton/board/CellState.h"
#include "platform/Canvas.h"

// The colour a triangle of each state is drawn in; nothing for a value that is no state.
inline std::optional<TColor> ExpectedColor(TCellState state) {
  switch (state) {
    case csBorder:
      return clBtnFace;  // the window's own colour, so the ring is not seen
    case csEmpty:
      return clWhite;
    case csAlive:
      return clRed;
    case csNewborn:
      return clBlue;
  }
  return std::nullopt;
}
