// The computer's ground phases and purchases on the large scenario (300 x 300 hexes, 3000 units), side 2
// handed to the computer and instant mode on. Timed: the ground phases of one war turn (the attack
// phase, the advance, the moving phase, grabbing objectives and the second attack phase) for side 2's
// first nation; the same phases with one of its ground units given a move rate of the argument and
// another as many moves used below 0, from the same units each time (a reach past the map's size costs
// what one across it costs: 600 crosses this map); and 100 purchases in a row through AiBuyAndPlaceUnit
// (reported per purchase).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "bench/unit_tables_snapshot.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_phases.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/movement/map_facts.h"
#include "game/purchase/purchase_lists.h"

namespace {

constexpr int kPurchases = 100;

// Side 2 to move under the computer, its first nation acting, every unit seen.
bool PrepareGroundSideTwo() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  SetInstantMode(true);
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = s == 2 ? 1 : 0;
  current_side = 2;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 2) {
      current_nation = static_cast<int16_t>(n);
      break;
    }
  NationRecord.strategic_commander(current_nation) = 1;
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::spotted) = 1;
  computer_busy = -1;
  BuildAiCityLists();
  game.MarkReady();
  return true;
}

// The units placed since `units` taken out of their hexes and the tables shrunk back.
void RemoveUnitsAfter(int16_t units) {
  for (int16_t u = unit_count; u > units; --u) UnlinkUnitFromHex(u);
  unit_count = units;
  unit_table.RedimPreserve(unit_count, unit_field_max);
  unit_equipment.RedimPreserve(kEquipmentWordMax, unit_count);
}

// The computer's ground phases of one turn of war, in the order its turn plays them.
void PlayTheGroundPhases() {
  AiAttackPhase();
  AiAdvancePhase();
  AiMovingPhase();
  GrabObjectivesPhase();
  AiAttackPhaseTwo();
}

void GroundPhasesOfOneWarTurn(benchmark::State& state) {
  if (!PrepareGroundSideTwo()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::moved) = unit_table(u, UnitField::fired) = 0;
    ai_strategy_switch = 1;
    state.ResumeTiming();
    PlayTheGroundPhases();
  }
}
BENCHMARK(GroundPhasesOfOneWarTurn)->Unit(benchmark::kMillisecond)->Iterations(1);

void GroundPhasesWithAWideReach(benchmark::State& state) {
  if (!PrepareGroundSideTwo()) return state.SkipWithError("the large scenario did not start");
  // The units and the hexes' owners as the scenario left them, put back before each pass.
  struct Start : UnitTablesSnapshot {
    VbTable<uint8_t> control;
    void Take() {
      UnitTablesSnapshot::Take();
      control = control_map.Table();
    }
    void Restore() const {
      UnitTablesSnapshot::Restore();
      control_map = control;
    }
  } start;
  start.Take();
  // The first two ground units of the nation on the map that the phases move.
  std::vector<int16_t> wide;
  for (int16_t u = 1; u <= unit_count && wide.size() < 2; ++u)
    if (unit_table(u, UnitField::nation) == current_nation && UnitOnMap(u) && unit_table(u, UnitField::strength) > 0 &&
        unit_equipment(9, u) < 2 && unit_table(u, UnitField::clss) != 4 && unit_table(u, UnitField::move_rate) > 1)
      wide.push_back(u);
  if (wide.size() < 2) return state.SkipWithError("the nation has no two ground units to move");
  const auto reach = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::moved) = unit_table(u, UnitField::fired) = 0;
    unit_table(wide[0], UnitField::move_rate) = unit_equipment(17, wide[0]) = reach;
    unit_table(wide[1], UnitField::moves_used) = static_cast<int16_t>(-reach);
    ai_strategy_switch = 1;
    state.ResumeTiming();
    PlayTheGroundPhases();
  }
  start.Restore();
}
BENCHMARK(GroundPhasesWithAWideReach)->Arg(600)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

void HundredComputerPurchases(benchmark::State& state) {
  if (!PrepareGroundSideTwo()) return state.SkipWithError("the large scenario did not start");
  const int16_t units = unit_count;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
  ai_submode = 2;
  for (auto _ : state) {
    state.PauseTiming();
    NationRecord.production_points(current_nation) = 1000000;
    state.ResumeTiming();
    for (int i = 0; i < kPurchases; ++i) {
      int16_t x = static_cast<int16_t>(150), y = static_cast<int16_t>(150), result = 0;
      ai_buy_class = 0;
      AiBuyAndPlaceUnit(x, y, result);
    }
    state.PauseTiming();
    RemoveUnitsAfter(units);
    state.ResumeTiming();
  }
  state.counters["purchases"] = kPurchases;
}
BENCHMARK(HundredComputerPurchases)->Unit(benchmark::kMillisecond);

}  // namespace
