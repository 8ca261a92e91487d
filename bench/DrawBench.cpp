#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdint>

#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "bench/QtBenchmarkMain.h"
#include "platform/QtCanvas.h"
#include "platform/WindowFont.h"
#include "view/BoardView.h"

namespace {

// The main window's client area at 96 dpi, filled once with the face colour.
QImage ClientImage(qreal ratio) {
  QImage image(qRound(ClientWidth * ratio), qRound(ClientHeight * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QApplication::palette().color(QPalette::Window));
  return image;
}

// A start-up board: one cell in three alive, red on white.
TBoard StartBoard() {
  TBoard board{};
  TRandomSource random;
  SeedStart(board, random);
  return board;
}

// One generation later: white, red and blue.
TBoard SteppedBoard() {
  TBoard board = StartBoard();
  StepGeneration(board, TRuleBounds{});
  return board;
}

// One paint as the window does it: a painter, the canvas lent to it, the board. The canvas
// has drawn once before timing starts, so its glyph images exist, as after the first paint.
void DrawOnto(benchmark::State& state, const TBoard& board, qreal ratio, bool glyphImages) {
  QImage image = ClientImage(ratio);
  TQtCanvas canvas(WindowFont(12), QApplication::palette());
  SetupBoardCanvas(canvas);
  canvas.SetGlyphImages(glyphImages);
  const auto paint = [&] {
    QPainter painter(&image);
    canvas.Begin(painter);
    DrawBoard(board, canvas);
    canvas.End();
  };
  paint();
  const std::int64_t blittedBefore = canvas.BlittedTexts();
  for (auto _ : state) {
    paint();
    benchmark::ClobberMemory();
  }
  // Per paint: 1800 when every glyph came from an image, 0 when all went through drawText.
  state.counters["blitted"] =
      benchmark::Counter(static_cast<double>(canvas.BlittedTexts() - blittedBefore),
                         benchmark::Counter::kAvgIterations);
}

void BM_DrawBoard_OneInThree(benchmark::State& state) {
  DrawOnto(state, StartBoard(), 1, true);
}
BENCHMARK(BM_DrawBoard_OneInThree)->Unit(benchmark::kMillisecond);

void BM_DrawBoard_ThreeColours(benchmark::State& state) {
  DrawOnto(state, SteppedBoard(), 1, true);
}
BENCHMARK(BM_DrawBoard_ThreeColours)->Unit(benchmark::kMillisecond);

void BM_DrawBoard_ThreeColoursPixelRatio2(benchmark::State& state) {
  DrawOnto(state, SteppedBoard(), 2, true);
}
BENCHMARK(BM_DrawBoard_ThreeColoursPixelRatio2)->Unit(benchmark::kMillisecond);

// The same board through drawText alone, for comparison.
void BM_DrawBoard_ThreeColoursDrawText(benchmark::State& state) {
  DrawOnto(state, SteppedBoard(), 1, false);
}
BENCHMARK(BM_DrawBoard_ThreeColoursDrawText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunInQtApplication(argc, argv, [] {
    benchmark::RunSpecifiedBenchmarks();
    return 0;
  });
}
