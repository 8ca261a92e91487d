#include "view/ScreenFit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// The left (or top) edge of a span of `length` placed at `start`, moved into the span of
// `freeLength` at `freeStart` just as far as needed. 64 bits: the sums may pass INT_MAX.
int FitSpan(int start, int length, int freeStart, int freeLength) {
  const std::int64_t end = std::int64_t{start} + length;
  const std::int64_t freeEnd = std::int64_t{freeStart} + freeLength;
  std::int64_t fitted = start;
  if (end > freeEnd) {
    fitted -= end - freeEnd;
  }
  return static_cast<int>(std::max<std::int64_t>(fitted, freeStart));
}

bool Overlap(const TPixelRect& a, const TPixelRect& b) {
  const auto before = [](const TPixelRect& first, const TPixelRect& second, bool across) {
    return across ? std::int64_t{first.Left} + first.Width <= second.Left
                  : std::int64_t{first.Top} + first.Height <= second.Top;
  };
  return !(before(a, b, true) || before(b, a, true) || before(a, b, false) || before(b, a, false));
}

}  // namespace

TPixelRect FitOnScreen(const TPixelRect& frame, const TPixelRect& available) {
  return {FitSpan(frame.Left, frame.Width, available.Left, available.Width),
          FitSpan(frame.Top, frame.Height, available.Top, available.Height), frame.Width,
          frame.Height};
}

TPixelRect PlaceBeside(const TPixelRect& frame, const TPixelRect& anchor,
                       const TPixelRect& available, const TPixelRect& avoid) {
  const std::int64_t anchorRight = std::int64_t{anchor.Left} + anchor.Width;
  const std::int64_t anchorBottom = std::int64_t{anchor.Top} + anchor.Height;
  const std::int64_t freeRight = std::int64_t{available.Left} + available.Width;
  const std::int64_t freeBottom = std::int64_t{available.Top} + available.Height;
  struct TSide {
    std::int64_t Room;    // beside the anchor, along the axis the window goes
    std::int64_t Needed;  // the window's extent along it
    std::int64_t Left;
    std::int64_t Top;
  };
  const TSide sides[] = {
      {freeRight - anchorRight, frame.Width, anchorRight, anchor.Top},
      {std::int64_t{anchor.Left} - available.Left, frame.Width,
       std::int64_t{anchor.Left} - frame.Width, anchor.Top},
      {freeBottom - anchorBottom, frame.Height, anchor.Left, anchorBottom},
      {std::int64_t{anchor.Top} - available.Top, frame.Height, anchor.Left,
       std::int64_t{anchor.Top} - frame.Height},
  };
  const auto clamp = [](std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
  };
  // The other axis, and a side without room, are brought onto the screen as a window is.
  const auto placed = [&](const TSide& side) {
    return FitOnScreen({clamp(side.Left), clamp(side.Top), frame.Width, frame.Height}, available);
  };
  const auto roomy = std::find_if(std::begin(sides), std::end(sides),
                                  [](const TSide& side) { return side.Room >= side.Needed; });
  if (roomy != std::end(sides)) {
    return placed(*roomy);
  }
  // No side has room: of the sides in order of their room, the first that leaves `avoid`
  // uncovered, else the one with the most.
  std::vector<const TSide*> order(std::size(sides));
  std::transform(std::begin(sides), std::end(sides), order.begin(),
                 [](const TSide& side) { return &side; });
  std::stable_sort(order.begin(), order.end(), [](const TSide* a, const TSide* b) {
    return a->Room - a->Needed > b->Room - b->Needed;
  });
  const auto clear = std::find_if(order.begin(), order.end(), [&](const TSide* side) {
    return !Overlap(placed(*side), avoid);
  });
  return placed(clear != order.end() ? **clear : *order.front());
}

TPixelRect PlaceOffAnchor(TPixelPoint home, TPixelPoint size, const TPixelRect& anchor,
                          const TPixelRect& available) {
  const TPixelRect frame{home.X, home.Y, std::clamp(size.X, 0, std::max(0, available.Width)),
                         std::clamp(size.Y, 0, std::max(0, available.Height))};
  const TPixelRect fitted = FitOnScreen(frame, available);
  return Overlap(fitted, anchor) ? PlaceBeside(fitted, anchor, available) : fitted;
}

TPixelPoint PlaceTip(const TPixelRect& anchor, TPixelPoint size, TPixelPoint pointer) {
  constexpr int Offset = 4;
  const int right = anchor.Left + anchor.Width + Offset;
  const int below = anchor.Top + anchor.Height + Offset;
  const int above = anchor.Top - Offset - size.Y;
  const bool coversBelow = pointer.X >= right && pointer.X < right + size.X && pointer.Y >= below &&
                           pointer.Y < below + size.Y;
  // Above, the tip spans other rows than below: the pointer cannot be under both.
  return {right, coversBelow ? above : below};
}
