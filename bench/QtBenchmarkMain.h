#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark program that needs Qt: a QApplication, offscreen unless
// QT_QPA_PLATFORM says otherwise, then Google Benchmark's own start-up; `run` registers and
// runs the benchmarks and returns the exit code.
template <class TRun>
int RunInQtApplication(int argc, char** argv, TRun run) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  const int result = run();
  benchmark::Shutdown();
  return result;
}
