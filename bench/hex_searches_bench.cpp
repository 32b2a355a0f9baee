// Hex searches and threat assessment on the large scenario (300 x 300 hexes, 3000 units): the supply
// flood from every supply depot of side 1, the enemy threat at hexes near the front (kept in the
// cache a computer holds while nothing moves, and by the plain rules), and the fire a unit would draw
// there.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/supply_flood.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int kDepotClass = 18;
// How close an enemy must stand for a hex to count as near the front.
constexpr int kFrontDistance = 6;
constexpr size_t kFrontHexes = 200;

// The large scenario on its second turn with side 1 to move and every unit seen; false when it did not
// start.
bool OpenForSearches() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::spotted) = 1;
  game.MarkReady();
  return true;
}

// Side 1 units on the map with an enemy unit within kFrontDistance: their hexes are the front.
std::vector<std::pair<int16_t, int16_t>>& FrontUnits() {
  static std::vector<std::pair<int16_t, int16_t>> units;  // (unit, 0)
  if (!units.empty()) return units;
  std::vector<int> enemies;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == 2 && unit_table(u, UnitField::status) >= 0) enemies.push_back(u);
  for (int u = 1; u <= unit_count && units.size() < kFrontHexes; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) < 0) continue;
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    for (int e : enemies)
      if (HexDistance(x, y, unit_table(e, UnitField::mapx), unit_table(e, UnitField::mapy)) <= kFrontDistance) {
        units.push_back({static_cast<int16_t>(u), 0});
        break;
      }
  }
  return units;
}

void SupplyFloodFromEveryDepotOfASide(benchmark::State& state) {
  if (!OpenForSearches()) return state.SkipWithError("the large scenario did not start");
  std::vector<std::pair<int16_t, int16_t>> depots;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::clss) == kDepotClass &&
        unit_table(u, UnitField::status) >= 0)
      depots.push_back({unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)});
  for (auto _ : state) {
    supply_map.Redim(map_max_x, map_max_y);
    for (auto [x, y] : depots) FloodSupplyMap(x, y, depot_fuel_max);
  }
  int supplied = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) supplied += supply_map(x, y) >= 1 && supply_map(x, y) <= depot_fuel_max;
  state.counters["depots"] = static_cast<double>(depots.size());
  state.counters["supplied_hexes"] = supplied;
}
BENCHMARK(SupplyFloodFromEveryDepotOfASide)->Unit(benchmark::kMillisecond);

// The threat at each front hex in turn; one iteration is one query.
void ThreatAt(benchmark::State& state, bool cached) {
  if (!OpenForSearches()) return state.SkipWithError("the large scenario did not start");
  const auto& front = FrontUnits();
  if (front.empty()) return state.SkipWithError("no front in the large scenario");
  EnemyThreatCache* cache = cached ? new EnemyThreatCache : nullptr;
  size_t k = 0;
  long long threatened = 0;
  for (auto _ : state) {
    const int u = front[k++ % front.size()].first;
    int16_t soft = 0, hard = 0, air = 0, naval = 0;
    AssessEnemyThreatAt(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), soft, hard, air, naval, 3);
    threatened += soft > 0 || hard > 0;
    benchmark::DoNotOptimize(soft);
  }
  delete cache;
  state.counters["front_hexes"] = static_cast<double>(front.size());
  state.counters["threatened_share"] = static_cast<double>(threatened) / static_cast<double>(state.iterations());
}

void EnemyThreatNearTheFront(benchmark::State& state) { ThreatAt(state, true); }
BENCHMARK(EnemyThreatNearTheFront)->Unit(benchmark::kMicrosecond);

void EnemyThreatNearTheFrontByThePlainRules(benchmark::State& state) { ThreatAt(state, false); }
BENCHMARK(EnemyThreatNearTheFrontByThePlainRules)->Unit(benchmark::kMicrosecond);

// A computer's weighing of the whole front with a cache of its own: one iteration queries every front
// hex once, the enemies' reach worked out as the queries need it; the counter gives the time a query.
void EnemyThreatAlongTheFrontFromAFreshCache(benchmark::State& state) {
  if (!OpenForSearches()) return state.SkipWithError("the large scenario did not start");
  const auto& front = FrontUnits();
  if (front.empty()) return state.SkipWithError("no front in the large scenario");
  for (auto _ : state) {
    EnemyThreatCache cache;
    for (auto [u, unused] : front) {
      int16_t soft = 0, hard = 0, air = 0, naval = 0;
      AssessEnemyThreatAt(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), soft, hard, air, naval, 3);
      benchmark::DoNotOptimize(soft);
    }
  }
  state.counters["seconds_per_query"] = benchmark::Counter(
      static_cast<double>(front.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EnemyThreatAlongTheFrontFromAFreshCache)->Unit(benchmark::kMicrosecond);

// The fire each front unit would draw on its own hex; one iteration is one unit.
void EnemyFireNearTheFront(benchmark::State& state) {
  if (!OpenForSearches()) return state.SkipWithError("the large scenario did not start");
  const auto& front = FrontUnits();
  if (front.empty()) return state.SkipWithError("no front in the large scenario");
  size_t k = 0;
  long long drawn = 0;
  for (auto _ : state) {
    const int16_t u = front[k++ % front.size()].first;
    cur_unit = u;
    const int16_t score = EnemyFireAgainstUnitAt(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), u, -1);
    drawn += score > 0;
    benchmark::DoNotOptimize(score);
  }
  state.counters["under_fire_share"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(EnemyFireNearTheFront)->Unit(benchmark::kMicrosecond);

}  // namespace
