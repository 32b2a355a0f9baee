// Hostile saved games built on the demo game folder's save of the Salt Coast (tests/support/
// hostile_saves.h), opened from the start window's list as a player opens another player's file, and
// then one computer turn of the side to move: a flood of carried units in no hex (30,000 units), a carrier chain with every other unit
// destroyed (8,000 and 30,000 units), a long load chain hidden behind destroyed units (1,000 carried
// units, refused at opening), and one hex of the coast command given 16, 100 or 200 more units of
// grenadiers (class 0), which the opening sets down around it past 30, or of leaders (class 20), which
// it keeps where they stand, or 7,000 more grenadiers (about as many as the map holds outside the
// ground of Corvenia, which stands aside), or 8,000 or 32,725 (the most units a file holds; more than
// the map has room for, so the file is refused), and 5,000 or 20,000 destroyed units still linked into
// one hex (each taken out of its stack at the opening).
// ComputerTurnAfterASetDown and ComputerTurnAfterASetDownOnTheWorld time, with the maps shown, the
// computer's turn after a set-down of 2,000 units (and of 7,000 on the Salt Coast), and the world's
// e-mail turn opening after a set-down of 1,000, 2,000 and 4,000 units of a person's side, which should
// grow about as the units do; LeaderPhaseAfterASetDown a person's leader phase showing each of 1,000,
// 2,000 and 4,000 set-down units on the Salt Coast; ComputerDisbandsUnitsAfterASetDown the computer
// disbanding hundreds of them with the maps shown. The counter "hexes_drawn" counts the hexes the map
// view drew.
// Each iteration opens the file afresh; the counters give the opening ("open_ms"), the turn ("turn_ms")
// and the message boxes the opening showed ("boxes").
// The set-down of such a hex is also timed alone, with units of one move mode or of a mode each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "bench/large_scenario.h"
#include "game/computer/computer_sides.h"
#include "game/computer/unit_orders.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/map_set.h"
#include "game/data/over_full_hexes.h"
#include "game/data/reference_files.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/player_control.h"
#include "game/mapview/map_view.h"
#include "game/mapview/view_redraws.h"
#include "game/turns/leader_phase.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "tests/support/game_world.h"
#include "tests/support/hostile_saves.h"

namespace {

using Shape = std::function<SavedGame(const SavedGame&)>;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Writes the demo game folder's Salt Coast save, reshaped by `shape`, beside it as "\sav\hostile.sav"; the
// demo save is opened first, so that the start window's reference tables read it. False, the benchmark
// skipped, when the demo save does not open.
bool WriteHostileSaltCoastSave(benchmark::State& state, const Shape& shape) {
  LargeScenarioFolder();
  CreateFolder(GamePath("\\sav"));
  CopyFile(std::string(DRAVEX_GAME_FOLDER) + "/sav/salt_coast_turn1.sav", GamePath("\\sav\\salt_coast_turn1.sav"));
  if (!OpenSavedGameAfresh("salt_coast_turn1.sav")) {
    state.SkipWithError(("the demo save did not open: " + (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt)).c_str());
    return false;
  }
  MapSet map;
  const std::string demo_path = GamePath("\\sav\\salt_coast_turn1.sav");
  const SavedGame demo = DecodeSavedGame(demo_path, ReadWholeFile(demo_path), GameFolderSources(), map);
  WriteWholeFile(GamePath("\\sav\\hostile.sav"), EncodeSavedGame(shape(demo)));
  return true;
}

// Opens "\sav\" + `name` from the start window's list afresh each iteration and, for a saved game, hands
// the side to move to the computer and times its turn; an e-mail turn's opening plays on by itself (it
// ends the sender's turn, whose upkeep digs each unit in, and plays the computer's sides), so its turn is
// in "open_ms". `instant`: in instant mode, else with the maps showing each hex the turn shows (the
// clock's waits and the sounds still end at once).
void OpenAndPlay(benchmark::State& state, const std::string& name, bool instant) {
  SetInstantMode(instant);
  // The game's opening seeds its dice from the clock unless pinned: the computer's turn would play
  // another game each run, and its time with it (one run of 200 units took 180 to 510 ms).
  PinRandomizeClock(true);
  double open_ms = 0, turn_ms = 0;
  size_t boxes = 0;
  bool opened = false;
  view_hexes_drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetTestHooks();
    SeedRandom(52);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    opened = OpenSavedGameAfresh(name);
    open_ms += MillisecondsSince(start);
    boxes = ShownBoxes().size();
    if (!opened || name.ends_with(".eml")) continue;
    start = std::chrono::steady_clock::now();
    SetSideController(current_side, 1);
    RunComputerSides();
    turn_ms += MillisecondsSince(start);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["hexes_drawn"] = static_cast<double>(view_hexes_drawn) / runs;
  state.counters["open_ms"] = open_ms / runs;
  state.counters["turn_ms"] = turn_ms / runs;
  state.counters["boxes"] = static_cast<double>(boxes);
  state.counters["opened"] = opened ? 1 : 0;
  state.counters["units"] = unit_count;
}

void OpenHostileSaveAndPlay(benchmark::State& state, const Shape& shape) {
  if (WriteHostileSaltCoastSave(state, shape)) OpenAndPlay(state, "hostile.sav", true);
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
    ->Args({7000, 0})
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

// The set-down alone, of one hex of a 200 x 200 map of clear hexes holding `units` fighting units of
// strength 1 (30 stay), all of move mode 0 or each of a mode of its own (the reader takes any; the cost
// table holds modes 0 to 9, all entering clear hexes): the modes must not make it slower, and doubling
// the units about doubles the time.
void SetDownOfOneHexOfManyMoveModes(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  const bool mode_each = state.range(1) != 0;
  size_t set_down = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MakeSmallWorld(200, 200, std::vector<WorldUnit>(static_cast<size_t>(units), WorldUnit{.strength = 1}));
    stack_limit = 30;
    move_costs.Redim(0, 9, 0);
    for (int u = 1; u <= units; ++u) {
      unit_table(u, UnitField::move_mode) = static_cast<int16_t>(mode_each ? u : 0);
      PlaceUnitInHex(100, 100, static_cast<int16_t>(u));
    }
    state.ResumeTiming();
    const std::vector<OverFullHex> over = SetDownSurplusOfOverFullHexes();
    set_down = over.empty() ? 0 : static_cast<size_t>(over[0].set_down);
  }
  state.counters["set_down"] = static_cast<double>(set_down);
}
BENCHMARK(SetDownOfOneHexOfManyMoveModes)
    ->ArgsProduct({{8000, 16000, 32000}, {0, 1}})
    ->ArgNames({"units", "mode_each"})
    ->Unit(benchmark::kMillisecond);

// The Salt Coast's save with a hex of the coast command given `added` more grenadiers of strength 1, set
// down at the opening in the hexes around it; the expedition then attacks them.
void ComputerTurnAfterASetDown(benchmark::State& state) {
  const int added = static_cast<int>(state.range(0));
  if (WriteHostileSaltCoastSave(state, [added](const SavedGame& demo) { return WithOverFullHex(demo, added, 0); }))
    OpenAndPlay(state, "hostile.sav", false);
}
BENCHMARK(ComputerTurnAfterASetDown)->Arg(2000)->Arg(7000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same on the demo world, "The Two Continents", saved in side 1's second turn after its first
// production, a hex of the loaded window given `added` more units of its first ground unit of side 2;
// opened as a saved game or as an e-mail turn.
void ComputerTurnAfterASetDownOnTheWorld(benchmark::State& state) {
  const int added = static_cast<int>(state.range(0));
  if (!OpenScenarioAfresh("world.scn")) return state.SkipWithError("the world did not start");
  const std::string path = SaveTheStartedWorldInItsSecondTurn();
  if (path.empty()) return state.SkipWithError("the world was not saved");
  MapSet map;
  const SavedGame world = DecodeSavedGame(path, ReadWholeFile(path), GameFolderSources(), map);
  const std::string name = state.range(1) != 0 ? "hostile.eml" : "hostile.sav";
  WriteWholeFile(GamePath("\\sav\\" + name), EncodeSavedGame(WithOverFullHex(world, added, 0)));
  OpenAndPlay(state, name, false);
}
BENCHMARK(ComputerTurnAfterASetDownOnTheWorld)
    ->Args({2000, 0})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Args({4000, 1})
    ->ArgNames({"added", "email"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Writes the Salt Coast's save with a hex of the coast command given state.range(0) grenadiers of strength
// 1 as "\sav\hostile.sav", and shows the maps (the dice pinned); false, the benchmark skipped, when the
// demo save does not open.
bool WriteSetDownSaveWithTheMapsShown(benchmark::State& state) {
  const int added = static_cast<int>(state.range(0));
  if (!WriteHostileSaltCoastSave(state, [added](const SavedGame& demo) { return WithOverFullHex(demo, added, 0); }))
    return false;
  SetInstantMode(false);
  PinRandomizeClock(true);
  return true;
}

// Opens "\sav\hostile.sav" afresh for an iteration, the maps shown, with the coast command (side 2) to move
// and played by `controller` (0 a person, 1 the computer), the view over its first set-down unit. False,
// the benchmark skipped, when it does not open.
bool OpenForTheCoastCommand(benchmark::State& state, int16_t controller) {
  ResetTestHooks();
  SeedRandom(52);
  if (!OpenSavedGameAfresh("hostile.sav")) {
    state.SkipWithError("the save did not open");
    return false;
  }
  current_side = 2;
  SetSideController(current_side, controller);
  Form1->Center_Hex(unit_table(kDemoSaveOwnUnits + 1, UnitField::mapx), unit_table(kDemoSaveOwnUnits + 1, UnitField::mapy));
  Form1->RedrawBuffers();
  return true;
}

// The Salt Coast's save with a hex of the coast command given `added` grenadiers of strength 1, set down
// around it at the opening, the maps shown; the coast command, played by a person, then runs its leader
// phase, which shows each of its units (and, on turn 1, makes its leaders).
void LeaderPhaseAfterASetDown(benchmark::State& state) {
  if (!WriteSetDownSaveWithTheMapsShown(state)) return;
  int64_t hexes_drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!OpenForTheCoastCommand(state, 0)) return;
    const int64_t drawn_before = view_hexes_drawn;
    state.ResumeTiming();
    RunLeaderPhase();
    state.PauseTiming();
    hexes_drawn = view_hexes_drawn - drawn_before;
    state.ResumeTiming();
  }
  state.counters["hexes_drawn"] = static_cast<double>(hexes_drawn);
  state.counters["units"] = unit_count;
}
BENCHMARK(LeaderPhaseAfterASetDown)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Salt Coast's save with a hex of the coast command given `added` grenadiers of strength 1, set down
// around it at the opening, the maps shown; the coast command, played by the computer, then disbands
// every one of them on the map, each the current unit as the computer's resupply step disbands it.
void ComputerDisbandsUnitsAfterASetDown(benchmark::State& state) {
  if (!WriteSetDownSaveWithTheMapsShown(state)) return;
  int disbanded = 0;
  int64_t hexes_drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!OpenForTheCoastCommand(state, 1)) return;
    computer_busy = -1;
    const int64_t drawn_before = view_hexes_drawn;
    state.ResumeTiming();
    disbanded = 0;
    for (int u = kDemoSaveOwnUnits + 1; u <= unit_count; ++u) {
      if (unit_table(u, UnitField::status) < 0 || unit_table(u, UnitField::strength) <= 0) continue;
      cur_unit = static_cast<int16_t>(u);
      AiDisbandUnit(static_cast<int16_t>(u));
      ++disbanded;
    }
    state.PauseTiming();
    hexes_drawn = view_hexes_drawn - drawn_before;
    computer_busy = 0;
    state.ResumeTiming();
  }
  state.counters["disbanded"] = disbanded;
  state.counters["hexes_drawn"] = static_cast<double>(hexes_drawn);
}
BENCHMARK(ComputerDisbandsUnitsAfterASetDown)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
