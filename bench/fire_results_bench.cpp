// Fire results on the large scenario (300 x 300 hexes, 3000 units): one small-arms result applied to a
// hex of 30 factors (six 5-factor infantry units), and the battle markers with a full list.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_results.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kResultsHexUnits = 6, kResultsUnitFactors = 5;

struct TargetHex {
  int16_t x = 0, y = 0;
  VbTable<int16_t> units, equipment, ground;
};

// The large scenario opened with six infantry units of side 1 moved into an empty hex near the middle
// of the map (and a few units destroyed earlier), fired at during side 2's turn; the tables as they are then, to restore between shots.
TargetHex* PrepareTargetHex() {
  static TargetHex hex;
  static SharedGame game;
  if (game.Ready()) return &hex;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return nullptr;
  hex.x = static_cast<int16_t>(map_max_x / 2);
  hex.y = static_cast<int16_t>(map_max_y / 2);
  while (ground_stack(hex.x, hex.y) != 0) ++hex.x;
  for (int16_t u = 1; u <= kResultsHexUnits; ++u) {
    UnlinkUnitFromHex(u);
    unit_table(u, UnitField::surface_or_air) = 0;
    unit_table(u, UnitField::clss) = 0;
    unit_table(u, UnitField::side) = 1;
    unit_table(u, UnitField::strength) = kResultsUnitFactors;
    unit_table(u, UnitField::trans2) = 0;
    unit_table(u, UnitField::morale_state) = 0;
    unit_equipment(9, u) = 0;
    unit_equipment(16, u) = 3;
    unit_equipment(10, u) = 7;
    PlaceUnitInHex(hex.x, hex.y, u);
  }
  // A game under way has destroyed units whose indexes the split-off factors take again.
  for (int16_t u = kResultsHexUnits + 1; u <= kResultsHexUnits + 30; ++u) {
    UnlinkUnitFromHex(u);
    unit_table(u, UnitField::strength) = 0;
  }
  current_side = 2;
  cur_unit = 0;
  hex.units = unit_table;
  hex.equipment = unit_equipment;
  hex.ground = ground_stack.Table();
  game.MarkReady();
  return &hex;
}

void RestoreTargetHex(const TargetHex& hex) {
  unit_count = static_cast<int16_t>(hex.units.Upper(1));
  unit_table = hex.units;
  unit_equipment = hex.equipment;
  ground_stack = hex.ground;
}

// ApplyTacticalFireResult of one code on the 30-factor hex (the tables restored outside the timing).
void ApplyResultToAHexOf30Factors(benchmark::State& state) {
  TargetHex* hex = PrepareTargetHex();
  if (!hex) return state.SkipWithError("the large scenario did not start");
  const auto code = static_cast<int16_t>(state.range(0));
  SeedRandom(7);
  for (auto _ : state) {
    state.PauseTiming();
    RestoreTargetHex(*hex);
    state.ResumeTiming();
    ApplyTacticalFireResult(hex->x, hex->y, code);
  }
  RestoreTargetHex(*hex);
}
BENCHMARK(ApplyResultToAHexOf30Factors)->Arg(1)->Arg(12)->Arg(22)->Arg(30)->Unit(benchmark::kMicrosecond);

// Adding a marker and reading a hex's markers with the list full (32000 markers over the map).
void BattleMarkersWithAFullList(benchmark::State& state) {
  ClearBattleMarkers();
  for (int i = 0; i < kBattleMarkerLimit; ++i) {
    int16_t kind = static_cast<int16_t>(10 * (i % 4));
    AddBattleMarker(kind, static_cast<int16_t>(i % 300), static_cast<int16_t>(i / 300));
  }
  int n = 0, drawn = 0;
  for (auto _ : state) {
    int16_t kind = kAnyWreckMarker;
    AddBattleMarker(kind, static_cast<int16_t>(n % 300), static_cast<int16_t>(n / 300 % 300));
    ForEachBattleMarkerAt(static_cast<int16_t>(n % 300), 5, [&](int16_t) { ++drawn; });
    ++n;
  }
  benchmark::DoNotOptimize(drawn);
  ClearBattleMarkers();
}
BENCHMARK(BattleMarkersWithAFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
