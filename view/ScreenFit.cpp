#include "view/ScreenFit.h"

#include <algorithm>
#include <cstdint>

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

}  // namespace

TPixelRect FitOnScreen(const TPixelRect& frame, const TPixelRect& available) {
  return {FitSpan(frame.Left, frame.Width, available.Left, available.Width),
          FitSpan(frame.Top, frame.Height, available.Top, available.Height), frame.Width,
          frame.Height};
}
