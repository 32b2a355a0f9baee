#include <benchmark/benchmark.h>

#include "platform/forms/application.h"

// The benchmarks run without a display, as the tests do, so every layer can be timed anywhere.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StartHeadlessApplication(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
