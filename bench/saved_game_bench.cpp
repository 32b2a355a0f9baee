// Saving and reopening the large scenario (300 x 300 hexes, 3000 units): the whole file written through
// a temporary file, and the file read, checked and put into the tables with its map set and nations.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/saved_game.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

std::string SavePath() {
  CreateFolder(GamePath("\\sav"));
  return GamePath("\\sav\\large.sav");
}

void SaveTheLargeScenario(benchmark::State& state) {
  LargeScenarioFolder();
  if (!StartLargeScenario()) state.SkipWithError("the large scenario did not start");
  const std::string path = SavePath();
  for (auto _ : state) WriteSavedGameFile(path);
  state.counters["bytes"] = static_cast<double>(FileLength(path));
}
BENCHMARK(SaveTheLargeScenario)->Unit(benchmark::kMillisecond);

void LoadTheLargeScenario(benchmark::State& state) {
  LargeScenarioFolder();
  if (!StartLargeScenario()) state.SkipWithError("the large scenario did not start");
  const std::string path = SavePath();
  WriteSavedGameFile(path);
  for (auto _ : state) ReadSavedGameFile(path);
}
BENCHMARK(LoadTheLargeScenario)->Unit(benchmark::kMillisecond);

}  // namespace
