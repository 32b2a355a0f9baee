// Hostile saved games built on the demo game folder's save of the Salt Coast (tests/support/
// hostile_saves.h), opened from the start window's list as a player opens another player's file, and
// then one computer turn of the side to move: a flood of carried units in no hex (30,000 units), a carrier chain with every other unit
// destroyed (8,000 and 30,000 units), a long load chain hidden behind destroyed units (1,000 carried
// units, refused at opening), and one hex of the coast command given 16, 100 or 200 more units of
// grenadiers (class 0) or of leaders (class 20), which the opening sets down around it past 30 of a kind,
// or 8,000 or 32,725 more grenadiers (the most units a file holds; more than the map has room for, so
// the file is refused), and 5,000 or 20,000 destroyed units still linked into one hex (each taken out of
// its stack at the opening).
// Each iteration opens the file afresh; the counters give the opening ("open_ms"), the turn ("turn_ms")
// and the message boxes the opening showed ("boxes").

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/large_scenario.h"
#include "game/computer/computer_sides.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/map_set.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "game/dialogs/player_control.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "tests/support/hostile_saves.h"

namespace {

using Shape = std::function<SavedGame(const SavedGame&)>;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void OpenHostileSaveAndPlay(benchmark::State& state, const Shape& shape) {
  // The demo game folder's save, opened and read with the start window's reference tables, and the
  // hostile file written beside it.
  LargeScenarioFolder();
  CreateFolder(GamePath("\\sav"));
  CopyFile(std::string(DRAVEX_GAME_FOLDER) + "/sav/salt_coast_turn1.sav", GamePath("\\sav\\salt_coast_turn1.sav"));
  if (!OpenSavedGameAfresh("salt_coast_turn1.sav"))
    return state.SkipWithError(("the demo save did not open: " + (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt)).c_str());
  MapSet map;
  const std::string demo_path = GamePath("\\sav\\salt_coast_turn1.sav");
  const SavedGame demo = DecodeSavedGame(demo_path, ReadWholeFile(demo_path), GameFolderSources(), map);
  WriteWholeFile(GamePath("\\sav\\hostile.sav"), EncodeSavedGame(shape(demo)));
  SetInstantMode(true);
  // The game's opening seeds its dice from the clock unless pinned: the computer's turn would play
  // another game each run, and its time with it (one run of 200 units took 180 to 510 ms).
  PinRandomizeClock(true);
  double open_ms = 0, turn_ms = 0;
  size_t boxes = 0;
  bool opened = false;
  for (auto _ : state) {
    state.PauseTiming();
    ResetTestHooks();
    SeedRandom(52);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    opened = OpenSavedGameAfresh("hostile.sav");
    open_ms += MillisecondsSince(start);
    boxes = ShownBoxes().size();
    if (!opened) continue;
    start = std::chrono::steady_clock::now();
    SetSideController(current_side, 1);
    RunComputerSides();
    turn_ms += MillisecondsSince(start);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open_ms / runs;
  state.counters["turn_ms"] = turn_ms / runs;
  state.counters["boxes"] = static_cast<double>(boxes);
  state.counters["opened"] = opened ? 1 : 0;
  state.counters["units"] = unit_count;
}

void OpenFloodOfCarriedUnitsInNoHex(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  OpenHostileSaveAndPlay(state, [units](const SavedGame& demo) { return CarriedByATransportInNoHex(demo, units); });
}
BENCHMARK(OpenFloodOfCarriedUnitsInNoHex)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenCarrierChainEveryOtherDestroyed(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  OpenHostileSaveAndPlay(state,
                         [units](const SavedGame& demo) { return CarrierChainEveryOtherDestroyed(demo, units); });
}
BENCHMARK(OpenCarrierChainEveryOtherDestroyed)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenOverFullHex(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0)), unit_class = static_cast<int>(state.range(1));
  OpenHostileSaveAndPlay(state, [units, unit_class](const SavedGame& demo) { return WithOverFullHex(demo, units, unit_class); });
}
BENCHMARK(OpenOverFullHex)
    ->ArgsProduct({{16, 100, 200}, {0, 20}})
    ->Args({8000, 0})
    ->Args({32725, 0})
    ->ArgNames({"added", "class"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void OpenDestroyedUnitsInOneHex(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  OpenHostileSaveAndPlay(state, [units](const SavedGame& demo) { return WithDestroyedUnitsInOneHex(demo, units); });
}
BENCHMARK(OpenDestroyedUnitsInOneHex)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void OpenHiddenLoadChain(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  OpenHostileSaveAndPlay(state, [length](const SavedGame& demo) { return HiddenLoadChain(demo, length); });
}
BENCHMARK(OpenHiddenLoadChain)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
