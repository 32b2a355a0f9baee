// The route fields of the units no person steers, on the large scenario (300 x 300 hexes, 3000 units):
// a ship's sea route over 200 hexes, the approach field of a tank 60 hexes from its target with every
// enemy gun and seen fire zone, the link field of radius 120 from a railway, and the numbering of land
// masses and seas of the whole map.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/link_fields.h"
#include "game/movement/sea_routes.h"

namespace {

bool RoutesScenarioStarted() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenario()) return false;
  game.MarkReady();
  return true;
}

// Puts `unit` on (x, y) for the solvers (which read only its fields) and makes it current.
void Stand(int16_t unit, int x, int y, int16_t mode) {
  unit_table(unit, UnitField::mapx) = static_cast<int16_t>(x);
  unit_table(unit, UnitField::mapy) = static_cast<int16_t>(y);
  unit_table(unit, UnitField::move_mode) = mode;
  unit_table(unit, UnitField::surface_or_air) = 0;
  unit_table(unit, UnitField::status) = 0;
  cur_unit = unit;
  current_nation = unit_table(unit, UnitField::nation);
}

// Two hexes `distance` apart that both pass `wanted`: the first pair the scan finds.
template <class Wanted>
bool FindPair(int distance, Wanted&& wanted, int& x1, int& y1, int& x2, int& y2) {
  for (x1 = 0; x1 <= map_max_x; x1 += 3)
    for (y1 = 0; y1 <= map_max_y; y1 += 3) {
      if (!wanted(x1, y1)) continue;
      for (x2 = 0; x2 <= map_max_x; ++x2)
        for (y2 = 0; y2 <= map_max_y; ++y2)
          if (HexDistance(x1, y1, x2, y2) == distance && wanted(x2, y2)) return true;
    }
  return false;
}

void NavalRouteOver200Hexes(benchmark::State& state) {
  if (!RoutesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  int x1, y1, x2, y2;
  if (!FindPair(200, [](int x, int y) { return terrain_map(x, y, 0) == 0; }, x1, y1, x2, y2))
    return state.SkipWithError("no two sea hexes 200 apart");
  Stand(1, x1, y1, 6);
  int16_t tx = static_cast<int16_t>(x2), ty = static_cast<int16_t>(y2), result = 0;
  for (auto _ : state) {
    SolveNavalRoute(tx, ty, result);
    benchmark::DoNotOptimize(result);
  }
  state.counters["result"] = result;
}
BENCHMARK(NavalRouteOver200Hexes)->Unit(benchmark::kMillisecond);

void ApproachFieldOf60Hexes(benchmark::State& state) {
  if (!RoutesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  int x1, y1, x2, y2;
  auto land = [](int x, int y) { return terrain_map(x, y, 0) != 0 && terrain_map(x, y, 0) <= 14 && ground_stack(x, y) == 0; };
  if (!FindPair(60, land, x1, y1, x2, y2)) return state.SkipWithError("no two land hexes 60 apart");
  int16_t tank = 0;
  for (int16_t u = 1; u <= unit_count && tank == 0; ++u)
    if (unit_table(u, UnitField::clss) == 2) tank = u;
  if (tank == 0) return state.SkipWithError("no tank");
  Stand(tank, x1, y1, 2);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) recon_map(1, x, y) = 1;
  int16_t result = 0;
  for (auto _ : state) {
    BuildApproachField(static_cast<int16_t>(x2), static_cast<int16_t>(y2), result);
    benchmark::DoNotOptimize(result);
  }
  state.counters["result"] = result;
}
BENCHMARK(ApproachFieldOf60Hexes)->Unit(benchmark::kMillisecond);

void TargetRouteFieldOfRadius120(benchmark::State& state) {
  if (!RoutesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  int16_t unit = 1;
  int rx = -1, ry = -1;
  current_nation = unit_table(unit, UnitField::nation);
  for (int x = 120; x <= map_max_x && rx < 0; ++x)
    for (int y = 120; y <= map_max_y && rx < 0; ++y)
      for (int layer = 1; layer <= 6; ++layer)
        if (terrain_map(x, y, layer) == 2 && alliance_matrix(control_map(x, y, 0), current_nation) == 1) {
          rx = x;
          ry = y;
        }
  if (rx < 0) return state.SkipWithError("no railway of the unit's side");
  Stand(unit, rx, ry, 9);
  int16_t mode = 1, radius = 120;
  for (auto _ : state) {
    BuildTargetRouteField(mode, radius);
    benchmark::DoNotOptimize(maze(rx, ry));
  }
}
BENCHMARK(TargetRouteFieldOfRadius120)->Unit(benchmark::kMillisecond);

void WaterBodyMapOfTheWholeMap(benchmark::State& state) {
  if (!RoutesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    BuildWaterBodyMap();
    benchmark::DoNotOptimize(land_mass(1, 1));
  }
}
BENCHMARK(WaterBodyMapOfTheWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
