// The computer's long moves, passenger searches and attack loop on the large scenario (300 x 300 hexes,
// 3000 units) with side 1 to move, in instant mode: MoveUnitTowardTarget for 200 ground units 30 to 150
// hexes from their targets, the passenger search for every vehicle of a nation, and the attack loop of
// units along the front. Every pass starts from the same units and stacks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/large_scenario.h"
#include "bench/unit_tables_snapshot.h"
#include "game/computer/ai_phase.h"
#include "game/computer/attack_loop.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_searches.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"

namespace {

// MarkReady is reached only after a successful start, so a failed one leaves the game unmarked and
// the next benchmark tries again.
bool MovesScenarioStarted() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(1)) return false;
  game.MarkReady();
  return true;
}

// The units, stacks and rail counts as the scenario left them, put back before each pass.
struct MovesSnapshot : UnitTablesSnapshot {
  // Kept apart from the unit tables because the count belongs to the nations. Without it a second
  // pass would begin with the rail moves of the first already used.
  VbTable<int16_t> rail_used;
  void Take() {
    // The qualified name matters: a plain Take() here would call this method again without end.
    // The same goes for Restore below.
    UnitTablesSnapshot::Take();
    rail_used = NationRecord.rail_moves_used;
  }
  void Restore() const {
    UnitTablesSnapshot::Restore();
    NationRecord.rail_moves_used = rail_used;
  }
};

// Plays as the computer for side 1's first nation.
void PlayMovesSidesAsComputer() {
  // Sets the side but not the acting nation, so each benchmark sets current_nation itself. Only a
  // posture of 0 is replaced by 11; nations of side 1 that already have one keep it.
  SetInstantMode(true);
  current_side = 1;
  SideRecord.computer(1) = 1;
  computer_busy = -1;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 1 && NationRecord.ai_posture(n) == 0) NationRecord.ai_posture(n) = 11;
}

void StopMovesSidesPlaying() {
  computer_busy = 0;
  ai_phase = 0;
  target_unit = 0;
  SetInstantMode(false);
}

bool Enterable(int16_t unit, int x, int y) {
  // The bounds come first, since the tables below are indexed with x and y. The outermost hexes
  // are refused too: with map_max_x at 300, columns 1 to 299 pass.
  if (x < 1 || y < 1 || x >= map_max_x || y >= map_max_y) return false;
  return move_costs(terrain_map(x, y, 0), unit_table(unit, UnitField::move_mode), ground_condition) < 254 &&
         ground_stack(x, y) == 0;
}

struct Journey {
  int16_t unit, x, y;
};

// 200 ground units of side 1 on the map, each with a free land hex 30 to 150 hexes away.
std::vector<Journey> Journeys() {
  std::vector<Journey> journeys;
  for (int16_t u = 1; u <= unit_count && journeys.size() < 200; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) < 0 ||
        unit_table(u, UnitField::surface_or_air) != 0 || unit_equipment(9, u) >= 2 ||
        unit_table(u, UnitField::move_rate) < 1)
      continue;
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    // The distance follows from the journeys found so far, not from the unit's number, so a unit
    // without a hex uses none up. The first five are 30, 67, 104, 141 and 57; as 37 and 121 share
    // no factor, the first 121 journeys all differ, within 30 to 150.
    const int want = 30 + static_cast<int>(journeys.size() * 37 % 121);
    bool found = false;
    // Tries every third column and row from the lowest corner and takes the first hex at exactly
    // the wanted distance. A unit that finds none is left out, so the list can end with fewer than
    // 200. Nothing reserves a hex, so two journeys may share one.
    for (int dx = -want; dx <= want && !found; dx += 3)
      for (int dy = -want; dy <= want && !found; dy += 3)
        if (HexDistance(x, y, x + dx, y + dy) == want && Enterable(u, x + dx, y + dy)) {
          journeys.push_back({u, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy)});
          found = true;
        }
  }
  return journeys;
}

void LongMovesOf200GroundUnits(benchmark::State& state) {
  if (!MovesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  current_nation = 1;
  // Chosen once, before the snapshot and any move; the list stays valid because each pass puts the
  // units back where they stood here.
  const std::vector<Journey> journeys = Journeys();
  if (journeys.empty()) return state.SkipWithError("no ground unit with a journey");
  MovesSnapshot start;
  start.Take();
  PlayMovesSidesAsComputer();
  int moved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    // Reset in each pass, so that the counter gives the last pass and not the sum of both.
    moved = 0;
    for (const Journey& j : journeys) {
      // Journeys picks by side, not by nation, so the acting nation has to follow each unit.
      current_nation = unit_table(j.unit, UnitField::nation);
      const int16_t x = unit_table(j.unit, UnitField::mapx), y = unit_table(j.unit, UnitField::mapy);
      // Cleared before each move, so that none begins with the kind its predecessor left.
      maze_kind = MazeKind::none;
      MoveUnitTowardTarget(j.unit, j.x, j.y);
      // Counts a unit whose column or row changed, even if it stopped short of its target.
      moved += unit_table(j.unit, UnitField::mapx) != x || unit_table(j.unit, UnitField::mapy) != y ? 1 : 0;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(journeys.size()));
  state.counters["units"] = static_cast<double>(journeys.size());
  state.counters["units_moved"] = moved;
  start.Restore();
  StopMovesSidesPlaying();
}
BENCHMARK(LongMovesOf200GroundUnits)->Unit(benchmark::kMillisecond)->Iterations(2);

void PassengersForEveryVehicleOfANation(benchmark::State& state) {
  if (!MovesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  MovesSnapshot start;
  start.Take();
  PlayMovesSidesAsComputer();
  current_nation = 1;
  std::vector<int16_t> vehicles;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int c = unit_table(u, UnitField::clss);
    if (unit_table(u, UnitField::nation) == 1 && unit_table(u, UnitField::status) >= 0 && (c == 1 || c == 2 || c == 15))
      vehicles.push_back(u);
  }
  if (vehicles.empty()) return state.SkipWithError("nation 1 has no vehicle");
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    for (int16_t v : vehicles) {
      // The search takes no argument and is told its vehicle through cur_unit. Nothing is restored
      // between vehicles, so a later one meets whatever the earlier ones changed.
      cur_unit = v;
      AiFindPassengerForTransport();
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(vehicles.size()));
  state.counters["vehicles"] = static_cast<double>(vehicles.size());
  start.Restore();
  StopMovesSidesPlaying();
}
BENCHMARK(PassengersForEveryVehicleOfANation)->Unit(benchmark::kMillisecond)->Iterations(2);

// Twenty units of side 1 nearest the enemy, each with the nearest enemy as its target.
void AttackLoopAlongAFront(benchmark::State& state) {
  if (!MovesScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  MovesSnapshot start;
  start.Take();
  PlayMovesSidesAsComputer();
  current_nation = 1;
  struct Attack {
    int16_t unit, target;
    int distance;
  };
  std::vector<Attack> front;
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::nation) != 1 || unit_table(u, UnitField::status) < 0 ||
        unit_table(u, UnitField::surface_or_air) != 0)
      continue;
    // The search is limited to 12; a unit whose enemy is still 0 afterwards stays out of the
    // front.
    int16_t distance = -1, enemy = 0;
    FindNearestEnemyUnit(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), distance, 12, enemy);
    if (enemy > 0) front.push_back({u, enemy, distance});
  }
  // Sorting must come before the cut to twenty, or the lowest unit numbers would be kept instead
  // of the nearest units. Units at equal distance have no promised order.
  std::sort(front.begin(), front.end(), [](const Attack& a, const Attack& b) { return a.distance < b.distance; });
  if (front.size() > 20) front.resize(20);
  if (front.empty()) return state.SkipWithError("no unit of nation 1 near the enemy");
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    for (const Attack& a : front) {
      // Attacker and target are both handed over in globals. The pairs were fixed before timing,
      // so a later attacker is given its target whatever earlier attacks in the pass did to it.
      cur_unit = a.unit;
      target_unit = a.target;
      AiAttackLoop();
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(front.size()));
  state.counters["units"] = static_cast<double>(front.size());
  start.Restore();
  StopMovesSidesPlaying();
}
BENCHMARK(AttackLoopAlongAFront)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
