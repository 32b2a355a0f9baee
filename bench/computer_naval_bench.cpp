// The computer's naval steps of one war turn on the large scenario (300 x 300 hexes, 3000 units) with
// side 1 (which holds the ships) played by the computer under supply rule 3, in instant mode: the naval
// depots and the naval block, "Naval Combat Phase", "Naval Landing Phase", "Blockades", "Moving
// Fleets" and "Amphibious Assault Div.s". The side's towns and ports are supply sources, the field is
// flooded from them and from the side's depots, and every ship outside it is out of supply, as the
// supply phase leaves them. Every pass starts from the same units, stacks, field and points.
//
// The generated scenario gives every ship to side 1, so its sea holds no enemy. The second form ("sea"
// 1) contests it: every other ship of side 1 goes over to Drusia (side 2), every ship is spotted, and
// every third freighter left to side 1 is a naval depot. "fast" 0 times the plain searches of the step
// that extends the supply field's rim on land (every unit and objective at every rim hex), 1 the
// gathered ones the game uses. Sight lines traced in a pass are forgotten before the next, as a new
// turn forgets them; one untimed pass first loads the windows the steps write to.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/large_scenario.h"
#include "bench/unit_tables_snapshot.h"
#include "game/computer/ai_phase.h"
#include "game/computer/blockades.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/naval_combat.h"
#include "game/computer/naval_depots.h"
#include "game/computer/naval_landing.h"
#include "game/computer/sight_cache.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/route_field.h"
#include "game/movement/supply_flood.h"

namespace {

constexpr int kDepotClass = 18, kFreighterClass = 17, kNavalTarget = 3, kTargetTypeWord = 9, kClassWord = 1;
constexpr int kEnemyNation = 4, kEnemySide = 2;

bool NavalScenarioStarted() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  game.MarkReady();
  return true;
}

// The units, stacks, field and points the steps change, put back before each pass.
struct NavalSnapshot : UnitTablesSnapshot {
  VbTable<int16_t> supply;
  VbTable<int32_t> points;
  void Take() {
    UnitTablesSnapshot::Take();
    supply = supply_map;
    points = NationRecord.production_points;
  }
  void Restore() const {
    UnitTablesSnapshot::Restore();
    supply_map = supply;
    NationRecord.production_points = points;
  }
};

// Side 1's towns and ports become supply sources; the field is flooded from them and from its depots.
void LaySupplyField() {
  Supply_Rules = 3;
  depot_fuel_max = 24;
  obj_status.Redim(objective_count);
  supply_map.Redim(map_max_x, map_max_y);
  for (int o = 1; o <= objective_count; ++o) {
    if (objectives(o, ObjectiveField::owner_side) != 1 || control_map(objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y), 1) < 2)
      continue;
    obj_status(o) = 1;
    int16_t x = objectives(o, ObjectiveField::x), y = objectives(o, ObjectiveField::y);
    FloodSupplyMap(x, y, depot_fuel_max);
  }
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::clss) == kDepotClass &&
        unit_table(u, UnitField::status) >= 0) {
      int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
      FloodSupplyMap(x, y, depot_fuel_max);
    }
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) < 0 ||
        unit_equipment(kTargetTypeWord, u) != kNavalTarget)
      continue;
    const int value = supply_map(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
    const bool inside = value >= 1 && value <= depot_fuel_max;
    if (unit_table(u, UnitField::clss) != kDepotClass || !inside) unit_table(u, UnitField::supply) = static_cast<int16_t>(inside ? 0 : -1);
  }
}

// Half the side's ships to the enemy, every ship spotted, a third of the side's freighters depots.
void ContestTheSea() {
  int ship = 0, freighter = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_equipment(kTargetTypeWord, u) != kNavalTarget) continue;
    unit_table(u, UnitField::spotted) = 1;
    if (++ship % 2 == 0) {
      unit_table(u, UnitField::nation) = kEnemyNation;
      unit_table(u, UnitField::side) = kEnemySide;
    } else if (unit_table(u, UnitField::clss) == kFreighterClass && ++freighter % 3 == 0) {
      unit_table(u, UnitField::clss) = kDepotClass;
      unit_equipment(kClassWord, u) = kDepotClass;
      unit_table(u, UnitField::supply) = 1;
    }
  }
}

void PlayNavalSidesAsComputer(bool contested) {
  SetInstantMode(true);
  current_side = 1;
  current_nation = 1;
  side_phases_done = 0;
  SideRecord.computer(1) = 1;
  computer_busy = -1;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 1 && NationRecord.ai_posture(n) == 0) NationRecord.ai_posture(n) = 11;
  if (contested) ContestTheSea();
  BuildAiCityLists();
  LaySupplyField();
}

void StopNavalSidesPlaying() {
  computer_busy = 0;
  ai_phase = 0;
  target_unit = 0;
  Supply_Rules = 0;
  SetInstantMode(false);
}

// The naval steps in the war turn's order; `only` picks one of them (-1 all).
void NavalStepsOfAWarTurn(int only) {
  const std::vector<std::function<void()>> steps = {AiHandleNavalDepots, AiNavalCombatPhase, AiNavalLandingPhase,
                                                    BlockadePhase,       AiMoveFleets,       AiAmphibiousAssault};
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (only >= 0 && i != only) continue;
    maze_kind = MazeKind::none;
    current_nation = 1;
    steps[static_cast<size_t>(i)]();
  }
}

void NavalStep(benchmark::State& state) {
  if (!NavalScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  NavalSnapshot scenario;
  scenario.Take();
  PlayNavalSidesAsComputer(state.range(1) == 1);
  NavalSnapshot start;
  start.Take();
  int ships = 0, out_of_supply = 0, moved = 0, created = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_equipment(kTargetTypeWord, u) != kNavalTarget) continue;
    ++ships;
    out_of_supply += unit_table(u, UnitField::supply) < 0 ? 1 : 0;
  }
  SetFastRimSearches(state.range(2) == 1);
  NavalStepsOfAWarTurn(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    ClearSightCache();
    state.ResumeTiming();
    NavalStepsOfAWarTurn(static_cast<int>(state.range(0)));
    state.PauseTiming();
    moved = 0;
    for (int u = 1; u <= start.count; ++u)
      moved += unit_table(u, UnitField::mapx) != start.units(u, UnitField::mapx) ||
                       unit_table(u, UnitField::mapy) != start.units(u, UnitField::mapy)
                   ? 1
                   : 0;
    created = unit_count - start.count;
    state.ResumeTiming();
  }
  state.counters["ships"] = ships;
  state.counters["out_of_supply"] = out_of_supply;
  state.counters["units_moved"] = moved;
  state.counters["units_created"] = created;
  scenario.Restore();
  SetFastRimSearches(true);
  StopNavalSidesPlaying();
}
BENCHMARK(NavalStep)
    ->ArgNames({"step", "sea", "fast"})
    ->ArgsProduct({{-1, 0, 1, 2, 3, 4, 5}, {0, 1}, {1}})
    ->Args({-1, 0, 0})
    ->Args({-1, 1, 0})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
