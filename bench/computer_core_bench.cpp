// The computer opponent's core on the large scenario (300 x 300 hexes, 3000 units), each for every unit
// of side 1's first nation: the nearest-unit, ring and force queries, the fire at a visible enemy, the
// choice of a firer against each unit; and once per run the command tree and the city lists.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/city_lists.h"
#include "game/computer/command_tree.h"
#include "game/computer/unit_finders.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/line_of_sight.h"

namespace {

bool OpenForComputer() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::spotted) = 1;
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = 20;
  computer_busy = -1;
  game.MarkReady();
  return true;
}

// The units of the nation to move that stand on the map.
const std::vector<int>& NationUnits() {
  static std::vector<int> units;
  if (!units.empty()) return units;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::nation) == current_nation && unit_table(u, UnitField::status) >= 0) units.push_back(u);
  return units;
}

int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }

void NearestEnemyUnitForEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state)
    for (int u : NationUnits()) {
      int16_t distance = 0, unit = 0;
      FindNearestEnemyUnit(X(u), Y(u), distance, 30, unit);
      benchmark::DoNotOptimize(unit);
    }
}
BENCHMARK(NearestEnemyUnitForEveryUnitOfANation)->Unit(benchmark::kMillisecond);

void NearestFriendOfClassForEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state)
    for (int u : NationUnits()) {
      cur_unit = static_cast<int16_t>(u);
      int16_t distance = 0, limit = 30, clss = 4, unit = 0;
      FindNearestFriendOfClass(X(u), Y(u), distance, limit, clss, unit);
      benchmark::DoNotOptimize(unit);
    }
}
BENCHMARK(NearestFriendOfClassForEveryUnitOfANation)->Unit(benchmark::kMillisecond);

void EnemyGunsCoveringEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state)
    for (int u : NationUnits()) {
      int16_t count = 0;
      CountEnemyGunsCovering(X(u), Y(u), 0, count);
      benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(EnemyGunsCoveringEveryUnitOfANation)->Unit(benchmark::kMillisecond);

void EnemyAtOrNearEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state)
    for (int u : NationUnits()) {
      int16_t x = X(u), y = Y(u), distance = 0, radius = 12, unit = 0;
      FindEnemyAtOrNearHex(x, y, distance, radius, unit);
      benchmark::DoNotOptimize(unit);
    }
}
BENCHMARK(EnemyAtOrNearEveryUnitOfANation)->Unit(benchmark::kMillisecond);

void ForcesAroundEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  VbTable<int16_t> enemy_by_class, own_by_class;
  for (auto _ : state)
    for (int u : NationUnits()) {
      int16_t x = X(u), y = Y(u), enemies = 0, own = 0;
      int32_t enemy_power = 0, own_power = 0;
      AssessForcesAround(x, y, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 6, 0);
      benchmark::DoNotOptimize(enemies);
    }
}
BENCHMARK(ForcesAroundEveryUnitOfANation)->Unit(benchmark::kMillisecond);

// Fire stubbed: the side is made blind to the hexes (sight layer 1), so every ordered fire stops at its
// sight check and changes nothing, while the scan, the sight lines, the estimates and the rolls all run.
void FireAtVisibleEnemyForEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  const VbTable<uint8_t> sight = recon_map;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) recon_map(1, x, y) = 0;
  for (auto _ : state)
    for (int u : NationUnits()) {
      cur_unit = static_cast<int16_t>(u);
      AiFireAtVisibleEnemy();
    }
  recon_map = sight;
}
BENCHMARK(FireAtVisibleEnemyForEveryUnitOfANation)->Unit(benchmark::kMillisecond);

void ChooseBestFirerAgainstEveryUnit() {
  for (int u : NationUnits()) {
    int16_t firer = 0, a = 0, b = 0, value = 0, result = 0;
    ChooseBestFirerAgainst(static_cast<int16_t>(u), firer, a, b, value, result);
    benchmark::DoNotOptimize(firer);
  }
}

void BestFirerAgainstEveryUnitOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) ChooseBestFirerAgainstEveryUnit();
}
BENCHMARK(BestFirerAgainstEveryUnitOfANation)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same questions again with nothing moved since: the sight lines are remembered from an untimed
// first round of its own.
void BestFirerAgainstEveryUnitOfANationAgain(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  ChooseBestFirerAgainstEveryUnit();
  for (auto _ : state) ChooseBestFirerAgainstEveryUnit();
}
BENCHMARK(BestFirerAgainstEveryUnitOfANationAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

void CommandTreeOfASide(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) BuildAiCommandTree();
}
BENCHMARK(CommandTreeOfASide)->Unit(benchmark::kMillisecond);

void CityListsOfANation(benchmark::State& state) {
  if (!OpenForComputer()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) BuildAiCityLists();
}
BENCHMARK(CityListsOfANation)->Unit(benchmark::kMillisecond);

}  // namespace
