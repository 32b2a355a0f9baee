// Opening the large scenario: the scenario file, the nations of its set, the 300 x 300 map set, the
// order of battle of 3000 units and the tables built from them, as the start window's Open does.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"

namespace {

void StartTheLargeScenario(benchmark::State& state) {
  LargeScenarioFolder();
  for (auto _ : state) {
    // The game open before is closed and the start window shown first, apart: the opening alone is
    // timed, not the start window's first showing (its pictures read) in the first iteration.
    state.PauseTiming();
    StartWindowAfresh();
    state.ResumeTiming();
    if (!StartLargeScenario()) state.SkipWithError("the large scenario did not start");
  }
}
BENCHMARK(StartTheLargeScenario)->Unit(benchmark::kMillisecond);

}  // namespace
