#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWindow>
#include <cstdio>

#include "bench/QtBenchmarkMain.h"
#include "platform/LabeledEdit.h"
#include "ui/Daruzive.h"

// One whole tick of the real main window: the generation, the synchronous repaint of the
// board, the count in EditGen and the population. The window is shown on the platform in
// QT_QPA_PLATFORM (offscreen when that is unset) and has been exposed and painted once
// before timing starts, as the running program's window has.

namespace {

TMainForm* MainForm = nullptr;

qlonglong Generation() {
  return MainForm->EditGen->text().toLongLong();
}

// Every iteration must have counted one generation, or what was timed was not a tick.
void CheckCounted(benchmark::State& state, qlonglong before) {
  const qlonglong counted = Generation() - before;
  if (counted != static_cast<qlonglong>(state.iterations())) {
    state.SkipWithError("EditGen did not count one generation per tick");
  }
}

// Timer1Timer alone: what the timer's handler costs before control returns to the event loop.
void BM_Tick(benchmark::State& state) {
  QApplication::processEvents();
  const qlonglong before = Generation();
  for (auto _ : state) {
    MainForm->Timer1Timer();
  }
  CheckCounted(state, before);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMillisecond);

// The tick and the paints it leaves queued (EditGen, EditNum and the population plot), which
// the event loop runs before it waits for the next tick.
void BM_TickAndQueuedPaints(benchmark::State& state) {
  QApplication::processEvents();
  const qlonglong before = Generation();
  for (auto _ : state) {
    MainForm->Timer1Timer();
    QApplication::processEvents();
  }
  CheckCounted(state, before);
}
BENCHMARK(BM_TickAndQueuedPaints)->Unit(benchmark::kMillisecond);

// On a window system the repaint only hands the image to the server; this waits until the
// server has taken it (a round trip), so the server's share is in the figure too.
void BM_TickAndServerRoundTrip(benchmark::State& state) {
  QApplication::processEvents();
  const qlonglong before = Generation();
  for (auto _ : state) {
    MainForm->Timer1Timer();
    QApplication::processEvents();
    QGuiApplication::sync();
  }
  CheckCounted(state, before);
}

bool ShowAndWaitUntilExposed(TMainForm& form) {
  form.show();
  QElapsedTimer waited;
  waited.start();
  while (!(form.windowHandle() && form.windowHandle()->isExposed())) {
    if (waited.elapsed() > 10000) {
      return false;
    }
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // The first paint, which makes the glyph images.
  QApplication::processEvents();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return RunInQtApplication(argc, argv, [] {
    TMainForm form;
    MainForm = &form;
    if (!ShowAndWaitUntilExposed(form)) {
      std::fprintf(stderr, "the main window was not exposed within 10 s\n");
      return 1;
    }
    const QString platform = QGuiApplication::platformName();
    benchmark::AddCustomContext("qpa_platform", platform.toStdString());
    if (platform != QStringLiteral("offscreen")) {
      benchmark::RegisterBenchmark("BM_TickAndServerRoundTrip", BM_TickAndServerRoundTrip)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    MainForm = nullptr;
    return 0;
  });
}
