// The computer's holding phases and war-turn ground steps on the large scenario (300 x 300 hexes, 3000
// units) with side 1 to move, played by the computer in instant mode: the ground steps of one war turn
// (without "Finding Targets", which belongs to the orders), "Home Nation Hexes", "Re-Group Phase" twice,
// "Refit Phase", the engineers and a forced river guard. Every pass starts from the same units and stacks.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/large_scenario.h"
#include "bench/unit_tables_snapshot.h"
#include "game/computer/ai_phase.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/computer/river_crossings.h"
#include "game/computer/war_turn_ground_steps.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/route_field.h"
#include "platform/runtime/random.h"

namespace {

bool GarrisonScenarioStarted() {
  static SharedGame game;
  if (game.Ready()) return true;
  // The same start every run: the passes' counters can then be compared between builds.
  PinRandomizeClock(true);
  SeedRandom(58);
  const bool ok = StartLargeScenarioWithSideOneToMove(1);
  PinRandomizeClock(false);
  if (ok) game.MarkReady();
  return ok;
}

// The units, stacks, points and map grids the phases change, put back before each pass.
struct GarrisonSnapshot : UnitTablesSnapshot {
  VbTable<int16_t> rail_used, naval, reserve;
  VbTable<int32_t> points;
  VbTable<uint8_t> terrain, control;
  void Take() {
    UnitTablesSnapshot::Take();
    rail_used = NationRecord.rail_moves_used;
    naval = NationRecord.naval_budget;
    reserve = NationRecord.reserve_budget;
    points = NationRecord.production_points;
    terrain = terrain_map.Table();
    control = control_map.Table();
  }
  void Restore() const {
    UnitTablesSnapshot::Restore();
    NationRecord.rail_moves_used = rail_used;
    NationRecord.naval_budget = naval;
    NationRecord.reserve_budget = reserve;
    NationRecord.production_points = points;
    terrain_map = terrain;
    control_map = control;
  }
};

void RunPhase(benchmark::State& state, const std::function<void()>& phase) {
  if (!GarrisonScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  GarrisonSnapshot start;
  start.Take();
  SetInstantMode(true);
  current_side = 1;
  current_nation = 1;
  SideRecord.computer(1) = 1;
  computer_busy = -1;
  side_phases_done = 0;
  BuildAiCityLists();
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    maze_kind = MazeKind::none;
    SeedRandom(58);  // every pass draws the same dice, so passes (and builds) can be compared
    state.ResumeTiming();
    phase();
  }
  // What the last pass left, to compare between builds: the units moved and a digest of every unit's
  // place and marks.
  int moved = 0;
  uint32_t digest = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::moved) != start.units(u, UnitField::moved)) ++moved;
    for (const int field : {UnitField::mapx, UnitField::mapy, UnitField::moved, UnitField::fired, UnitField::facing})
      digest = digest * 31 + static_cast<uint16_t>(unit_table(u, field));
  }
  state.counters["moved"] = moved;
  state.counters["digest"] = digest % 1000000;
  start.Restore();
  computer_busy = 0;
  ai_phase = 0;
  target_unit = 0;
  ai_strategy_switch = 0;
  SetInstantMode(false);
}

void WarTurnGroundSteps(benchmark::State& state) {
  RunPhase(state, [] {
    AiHeadquartersGroups();
    AiRiderVehicles();
    ai_strategy = 7;
    AiHoldTheCities();
    AiLocalAttacks(0);
    AiWeakenedUnits();
    AiEngageTheEnemy();
    AiSeizeEnemyHexes();
    AiArtilleryAirDefence();
    AiLeaders();
    AiEmptyTransports();
    AiFinalFirePass();
  });
}
BENCHMARK(WarTurnGroundSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

void HomeNationHexes(benchmark::State& state) { RunPhase(state, [] { AiHomeNationHexes(); }); }
BENCHMARK(HomeNationHexes)->Unit(benchmark::kMillisecond)->Iterations(1);

void RegroupTwice(benchmark::State& state) {
  RunPhase(state, [] {
    RegroupPhase();
    RegroupPhase();
  });
}
BENCHMARK(RegroupTwice)->Unit(benchmark::kMillisecond)->Iterations(1);

void Refit(benchmark::State& state) { RunPhase(state, [] { RefitPhase(); }); }
BENCHMARK(Refit)->Unit(benchmark::kMillisecond)->Iterations(1);

void EngineersAndForcedRiverGuard(benchmark::State& state) {
  RunPhase(state, [] {
    RunAiEngineers();
    ai_strategy_switch = 2;
    GuardRiverCrossings();
  });
}
BENCHMARK(EngineersAndForcedRiverGuard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
