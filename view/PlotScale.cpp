/*
 * Tries steps 1, 2, 5, 10, 20 … in rising order and keeps the first that reaches the value within
 * four steps: 37 gives top 40, step 10.
 */
#include "view/PlotScale.h"

#include <algorithm>

TPlotScale ScaleFor(int value) {
  constexpr int MaxSteps = 4;
  for (int power = 1; power <= 100'000'000; power *= 10) {
    for (int factor : {1, 2, 5}) {
      const int step = factor * power;
      const int steps = std::max(1, (value + step - 1) / step);
      if (steps <= MaxSteps) {
        return {steps * step, step};
      }
    }
  }
  return {value, value};
}
