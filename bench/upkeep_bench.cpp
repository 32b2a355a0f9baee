// The end-of-side upkeep and the bomb-damage repairs on the large scenario (300 x 300 hexes, 3000 units),
// in instant mode under the advanced supply rules. Timed: the final phase of side 1 (1500 units) with
// every unit short of fuel and ammunition, the same with all 3000 units on side 1, and the new turn's
// repair pass over the 90,000 hexes with one in ten bombed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"

namespace {

constexpr int32_t kPlentiful = 1000000000;

// The large scenario opened with its map window and every unit placed, both sides a person's, the
// advanced supply rules in force; false when the scenario did not start.
bool PrepareLargeUpkeep() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  Form1->Show();
  turn = 2;
  PlaceWaitingUnits(2);
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 0;
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = 0;
  Supply_Rules = 2;
  Replacement_Rule = 0;
  game.MarkReady();
  return true;
}

// Every unit short of half its fuel and ammunition, neither moved nor fired, and full stocks.
void RunDown() {
  for (int u = 1; u <= unit_count; ++u) {
    unit_table(u, UnitField::fuel) = static_cast<int16_t>(unit_table(u, UnitField::max_fuel) / 2);
    unit_table(u, UnitField::ammo) = static_cast<int16_t>(unit_table(u, UnitField::max_ammo) / 2);
    unit_table(u, UnitField::moved) = 0;
    unit_table(u, UnitField::fired) = 0;
    unit_table(u, UnitField::moves_used) = 0;
  }
  for (int k = 0; k <= NationRecord.fuel_stock.Upper(); ++k) NationRecord.fuel_stock(k) = kPlentiful;
  for (int k = 0; k <= NationRecord.ammo_stock.Upper(); ++k) NationRecord.ammo_stock(k) = kPlentiful;
}

void TimeFinalPhase(benchmark::State& state) {
  int units = 0;
  for (int u = 1; u <= unit_count; ++u) units += unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::status) >= 0;
  for (auto _ : state) {
    state.PauseTiming();
    RunDown();
    current_side = 1;
    state.ResumeTiming();
    Form1->FinalPhase();
  }
  state.counters["units"] = units;
}

// Side 1 (1500 units) ends its turn.
void FinalPhaseOfOneSide(benchmark::State& state) {
  if (!PrepareLargeUpkeep()) return state.SkipWithError("the large scenario did not start");
  TimeFinalPhase(state);
}
BENCHMARK(FinalPhaseOfOneSide)->Unit(benchmark::kMillisecond);

// All 3000 units on side 1.
void FinalPhaseOfAllUnits(benchmark::State& state) {
  if (!PrepareLargeUpkeep()) return state.SkipWithError("the large scenario did not start");
  std::vector<int16_t> sides;
  for (int u = 1; u <= unit_count; ++u) {
    sides.push_back(unit_table(u, UnitField::side));
    unit_table(u, UnitField::side) = 1;
  }
  TimeFinalPhase(state);
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::side) = sides[static_cast<size_t>(u - 1)];
}
BENCHMARK(FinalPhaseOfAllUnits)->Unit(benchmark::kMillisecond);

// The repair pass over 90,000 hexes, every tenth bombed (damage 20 to 239, so some roads stay cut).
void RepairPassOverTheMap(benchmark::State& state) {
  if (!PrepareLargeUpkeep()) return state.SkipWithError("the large scenario did not start");
  const int hexes = (map_max_x + 1) * (map_max_y + 1);
  std::string bombed(static_cast<size_t>(hexes), '\0');
  for (int i = 0; i < hexes; i += 10) bombed[static_cast<size_t>(i)] = static_cast<char>(20 + (i / 10) % 220);
  for (auto _ : state) {
    state.PauseTiming();
    WriteBombDamageBytes(0, bombed);
    state.ResumeTiming();
    RepairBombDamage();
  }
  state.counters["hexes"] = hexes;
}
BENCHMARK(RepairPassOverTheMap)->Unit(benchmark::kMillisecond);

}  // namespace
