/*
 * Chooses Qt's offscreen platform before the application is constructed, then runs the selected
 * benchmarks; an unrecognized argument ends it with failure.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/ui/Application.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const TApplication application;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
