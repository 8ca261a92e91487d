#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <random>

#include "automaton/objects/FreePlane.h"
#include "bench/QtBenchmarkMain.h"
#include "ui/PlaneCanvas.h"
#include "ui/UnitPlane.h"
#include "view/PlaneView.h"

// Frames of the plane window's view, painted as the window paints them (repaint is synchronous
// on X11 and offscreen): run under xvfb-run with QT_QPA_PLATFORM=xcb for the software renderer
// of an X server. Counters: frames per second and the living cells in view.

namespace {

// About 100,000 living cells: half of a 632 × 316 patch of the grid.
TGridPattern Soup() {
  std::mt19937 random(7);
  TGridPattern cells;
  for (int y = 0; y < 316; ++y) {
    for (int x = 0; x < 632; ++x) {
      if ((random() & 1) != 0) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}

int CellsInView(const TFormPlane& window) {
  const TPlaneGeometry& geometry = window.View->Geometry();
  int inView = 0;
  for (const TGridCell& cell : window.Run().Now().Cells()) {
    const TPointF at = PixelOfGrid(geometry, {cell.X + 1.0, cell.Y + 0.5});
    inView += at.X >= 0 && at.Y >= 0 && at.X < window.View->width() && at.Y < window.View->height()
                  ? 1
                  : 0;
  }
  return inView;
}

void Frames(benchmark::State& state, double scale) {
  TFormPlane window(
      nullptr, [] { return TRuleBounds{}; }, [] { return TGridPattern{}; });
  window.OpenWith(Soup());
  window.resize(1000, 700);
  QApplication::processEvents();
  if (scale > 0) {
    window.View->SetGeometry({scale, {0, 0}});
  } else {
    window.View->FitPattern();
  }
  window.View->repaint();
  for (auto _ : state) {
    window.View->repaint();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["in_view"] = CellsInView(window);
  state.counters["scale"] = window.View->Geometry().Scale;
  state.counters["view_px"] = window.View->width() * window.View->height();
}

// The whole soup fitted into view: every living cell counted into its pixel.
void BM_PlaneFrame_SoupFitted(benchmark::State& state) {
  Frames(state, 0);
}
BENCHMARK(BM_PlaneFrame_SoupFitted)->Unit(benchmark::kMillisecond);

// The smallest scale at which triangles are drawn filled, pixel by pixel: the costliest.
void BM_PlaneFrame_SmallestFilledTriangles(benchmark::State& state) {
  Frames(state, 0.2);
}
BENCHMARK(BM_PlaneFrame_SmallestFilledTriangles)->Unit(benchmark::kMillisecond);

// Large triangles: most rows of pixels lie in rows of the grid that hold cells.
void BM_PlaneFrame_LargeTriangles(benchmark::State& state) {
  Frames(state, 2);
}
BENCHMARK(BM_PlaneFrame_LargeTriangles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunInQtApplication(argc, argv, [] {
    benchmark::RunSpecifiedBenchmarks();
    return 0;
  });
}
