// Sight and reach on the large scenario (300 x 300 hexes, 3000 units): the line-of-sight rebuild of one
// side, the zone-of-control rebuild, and the movement range of a ground unit with 20 points and of an
// aircraft.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/movement_range.h"
#include "game/movement/zones_of_control.h"

namespace {

constexpr int kAirMoveMode = 5, kNavalMoveMode = 6, kRailMoveMode = 9;

// The large scenario opened with side 1 to move on its second turn (the first turn of a battle spots
// every unit without tracing a line); false when it did not start.
bool OpenForSight() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  game.MarkReady();
  return true;
}

// The first unit of side 1 near the middle of the map that moves by `wanted` (any ground mode when
// `wanted` is -1): a unit with room around it in every direction.
int UnitNearTheMiddle(int wanted) {
  int best = 0, best_distance = 1 << 30;
  for (int u = 1; u <= unit_count; ++u) {
    const int mode = unit_table(u, UnitField::move_mode);
    const bool fits = wanted == -1 ? mode != kAirMoveMode && mode != kNavalMoveMode && mode != kRailMoveMode
                                   : mode == wanted;
    if (!fits || unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) < 0) continue;
    const int dx = unit_table(u, UnitField::mapx) - map_max_x / 2, dy = unit_table(u, UnitField::mapy) - map_max_y / 2;
    if (dx * dx + dy * dy < best_distance) {
      best_distance = dx * dx + dy * dy;
      best = u;
    }
  }
  return best;
}

void SightRebuildOfOneSide(benchmark::State& state) {
  if (!OpenForSight()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) CheckLinesOfSight(1);
  int seen = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) seen += recon_map(1, x, y) == 1;
  int spotting = 0, units = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::status) >= 0) {
      ++units;
      spotting = std::max<int>(spotting, unit_equipment(14, u));
    }
  state.counters["seen_hexes"] = seen;
  state.counters["observers"] = units;
  state.counters["widest_box"] = spotting;
}
BENCHMARK(SightRebuildOfOneSide)->Unit(benchmark::kMillisecond);

void ZoneOfControlRebuild(benchmark::State& state) {
  if (!OpenForSight()) return state.SkipWithError("the large scenario did not start");
  CheckLinesOfSight(1);
  for (auto _ : state) BuildZoneOfControlMap();
}
BENCHMARK(ZoneOfControlRebuild)->Unit(benchmark::kMillisecond);

void SightAndZoneRebuild(benchmark::State& state) {
  if (!OpenForSight()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
  }
}
BENCHMARK(SightAndZoneRebuild)->Unit(benchmark::kMillisecond);

// The range of `unit` with `points` to move (its own rate when 0), fuel to spare.
void RangeOf(benchmark::State& state, int unit, int points) {
  if (unit == 0) return state.SkipWithError("no such unit in the large scenario");
  CheckLinesOfSight(1);
  BuildZoneOfControlMap();
  cur_unit = static_cast<int16_t>(unit);
  if (points > 0) unit_table(unit, UnitField::move_rate) = static_cast<int16_t>(points);
  unit_table(unit, UnitField::moves_used) = 0;
  unit_table(unit, UnitField::fuel) = 99;
  Naval_Air_Rules = 0;
  for (auto _ : state) ComputeMovementRange(0);
  int reached = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) reached += maze(x, y) >= 1 && maze(x, y) <= range_limit;
  state.counters["allowance"] = range_limit;
  state.counters["hexes_in_range"] = reached;
}

void MovementRangeOfAGroundUnit(benchmark::State& state) {
  if (!OpenForSight()) return state.SkipWithError("the large scenario did not start");
  RangeOf(state, UnitNearTheMiddle(-1), 20);
}
BENCHMARK(MovementRangeOfAGroundUnit)->Unit(benchmark::kMicrosecond);

void MovementRangeOfAnAircraft(benchmark::State& state) {
  if (!OpenForSight()) return state.SkipWithError("the large scenario did not start");
  RangeOf(state, UnitNearTheMiddle(kAirMoveMode), 0);
}
BENCHMARK(MovementRangeOfAnAircraft)->Unit(benchmark::kMicrosecond);

}  // namespace
