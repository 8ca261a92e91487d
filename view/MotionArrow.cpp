/*
 * Names a displacement on the grid by its screen direction, and with ShipSpeed by its speed.
 */
#include "view/MotionArrow.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "automaton/objects/ObjectTally.h"

std::string_view MotionArrow(int dx, int dy) {
  // Counter-clockwise from the right, as the angle runs with y up.
  static constexpr std::array<std::string_view, 8> Arrows = {"→", "↗", "↑", "↖",
                                                             "←", "↙", "↓", "↘"};
  if (dx == 0 && dy == 0) {
    return {};
  }
  // A step in x is half a width and a step in y is √3/2 of a width downward. For example, (1, 1)
  // gives about (0.5, −0.87), which is −60°, or −1.33 eighths; that rounds to −1 and maps to
  // sector 7, "↘".
  const double right = 0.5 * dx;
  const double up = -std::numbers::sqrt3 / 2 * dy;
  const double eighths = std::atan2(up, right) / (std::numbers::pi / 4);
  const int sector = (static_cast<int>(std::lround(eighths)) + 8) % 8;
  return Arrows[static_cast<std::size_t>(sector)];
}

std::string MotionText(int dx, int dy, int period) {
  if (dx == 0 && dy == 0) {
    return {};
  }
  const TShipSpeed speed = ShipSpeed(dx, dy, period);
  std::string text(MotionArrow(dx, dy));
  text += ' ';
  if (speed.Steps != 1) {
    text += std::to_string(speed.Steps);
  }
  text += 'c';
  if (speed.Generations != 1) {
    text += '/' + std::to_string(speed.Generations);
  }
  return text;
}
