// The ground path on the large scenario (300 x 300 hexes, 3000 units): one field from a land hex near
// the north-west corner to one near the south-east corner, around the sea and rivers between, and one
// choice of the next step on it.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/ground_path.h"

namespace {

// The mover and the two corner hexes of the benchmark.
struct CornerRoute {
  int16_t unit = 0;
  int16_t from_x = 0, from_y = 0, to_x = 0, to_y = 0;
};

// The first hex on the walk from a corner inward along its diagonal that the unit's move mode may enter.
bool FirstOpenHex(int16_t unit, int x0, int y0, int step, int16_t& x, int16_t& y) {
  const int mode = unit_table(unit, UnitField::move_mode);
  for (int k = 0; k < 150; ++k)
    for (int dx = 0; dx <= k; ++dx) {
      const int hx = x0 + step * dx, hy = y0 + step * (k - dx);
      if (hx < 0 || hy < 0 || hx > map_max_x || hy > map_max_y) continue;
      if (move_costs(terrain_map(hx, hy, 0), mode, ground_condition) == 255 || ground_stack(hx, hy) != 0) continue;
      x = static_cast<int16_t>(hx);
      y = static_cast<int16_t>(hy);
      return true;
    }
  return false;
}

// The large scenario started, a ground unit of a land move mode as the mover and its two corner hexes.
bool PrepareCornerRoute(CornerRoute& route) {
  static SharedGame game;
  static CornerRoute saved;
  if (!game.Ready()) {
    saved = CornerRoute{};
    if (!StartLargeScenario()) return false;
    for (int16_t u = 1; u <= unit_count && saved.unit == 0; ++u) {
      const int mode = unit_table(u, UnitField::move_mode);
      if (unit_table(u, UnitField::surface_or_air) == 0 && mode >= 1 && mode <= 4 &&
          unit_table(u, UnitField::move_rate) > 0)
        saved.unit = u;
    }
    if (saved.unit == 0 || !FirstOpenHex(saved.unit, 0, 0, 1, saved.from_x, saved.from_y) ||
        !FirstOpenHex(saved.unit, map_max_x, map_max_y, -1, saved.to_x, saved.to_y))
      return false;
    game.MarkReady();
  }
  route = saved;
  cur_unit = route.unit;
  return true;
}

void GroundPathCornerToCorner(benchmark::State& state) {
  CornerRoute route;
  if (!PrepareCornerRoute(route)) return state.SkipWithError("the large scenario gave no corner route");
  int16_t value = 0;
  for (auto _ : state) {
    int16_t fx = route.from_x, fy = route.from_y, tx = route.to_x, ty = route.to_y, unit = route.unit, mode = 0,
            direction = 0;
    SolveGroundPath(fx, fy, tx, ty, unit, mode, direction);
    value = mode;
    benchmark::DoNotOptimize(direction);
  }
  state.counters["start_value"] = value;
  state.counters["move_rate"] = unit_table(route.unit, UnitField::move_rate);
}
BENCHMARK(GroundPathCornerToCorner)->Unit(benchmark::kMillisecond);

void NextStepChoice(benchmark::State& state) {
  CornerRoute route;
  if (!PrepareCornerRoute(route)) return state.SkipWithError("the large scenario gave no corner route");
  int16_t fx = route.from_x, fy = route.from_y, tx = route.to_x, ty = route.to_y, unit = route.unit, mode = 0,
          direction = 0;
  SolveGroundPath(fx, fy, tx, ty, unit, mode, direction);
  for (auto _ : state) {
    int16_t cost = -1, chosen = 0, spare = 0, link = 0;
    PickNextPathStep(fx, fy, cost, chosen, unit);
    PickLowestHexsideLink(fx, fy, spare, link);
    benchmark::DoNotOptimize(chosen);
    benchmark::DoNotOptimize(link);
  }
}
BENCHMARK(NextStepChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
