#include "automaton/objects/Meeting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Cells within two neighbour steps of each other lie at most four columns and two rows apart.
constexpr int ReachColumns = 4;
constexpr int ReachRows = 2;

// The times s ≥ 0 at which [low + speed × s, high + speed × s] comes within `reach` of
// [otherLow, otherHigh]: all of them or none when the speed is 0.
struct TTimes {
  double From = 0;
  double To = std::numeric_limits<double>::infinity();
  bool Empty() const { return To < From; }
};

TTimes Overlapping(int low, int high, double speed, int otherLow, int otherHigh, int reach) {
  // low + speed s ≤ otherHigh + reach and high + speed s ≥ otherLow − reach.
  const double upper = otherHigh + reach - low;
  const double lower = otherLow - reach - high;
  if (speed == 0) {
    return lower <= 0 && 0 <= upper ? TTimes{} : TTimes{1, 0};
  }
  const double a = lower / speed;
  const double b = upper / speed;
  return {std::max(0.0, std::min(a, b)), std::max(a, b)};
}

}  // namespace

int GenerationsUntilApart(std::span<const TMovingBox> parts) {
  double last = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const TMovingBox& a = parts[i];
      const TMovingBox& b = parts[j];
      const double vx = static_cast<double>(a.Dx) / a.Period - static_cast<double>(b.Dx) / b.Period;
      const double vy = static_cast<double>(a.Dy) / a.Period - static_cast<double>(b.Dy) / b.Period;
      if (vx == 0 && vy == 0) {
        continue;
      }
      const int columns = ReachColumns + std::abs(a.Dx) + std::abs(b.Dx);
      const int rows = ReachRows + std::abs(a.Dy) + std::abs(b.Dy);
      const TTimes x = Overlapping(a.Box.MinX, a.Box.MaxX, vx, b.Box.MinX, b.Box.MaxX, columns);
      const TTimes y = Overlapping(a.Box.MinY, a.Box.MaxY, vy, b.Box.MinY, b.Box.MaxY, rows);
      const TTimes both{std::max(x.From, y.From), std::min(x.To, y.To)};
      if (!both.Empty()) {
        last = std::max(last, both.To);  // finite: one of the speeds is not 0
      }
    }
  }
  return static_cast<int>(std::min(std::ceil(last), 1e9));
}
