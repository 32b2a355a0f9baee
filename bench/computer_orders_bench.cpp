// "Finding Targets" of one computer nation on the large scenario (300 x 300 hexes, 3000 units): every
// free unit of side 2 gets its orders by its class, in instant mode. Each pass starts from the same
// positions, marks and losses.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/computer/ai_phase.h"
#include "game/computer/city_lists.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/war_turn_ground_steps.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"

namespace {

// What a pass of the step changes, kept to put back before the next pass.
struct OrdersSnapshot {
  VbTable<int16_t> units, ground, air, maze_field;
  VbTable<uint8_t> control;
  void Take() {
    units = unit_table;
    ground = ground_stack.Table();
    air = air_stack;
    control = control_map.Table();
  }
  void Restore() const {
    unit_table = units;
    ground_stack = ground;
    air_stack = air;
    control_map = control;
  }
};

bool PrepareOrdersSideTwo(OrdersSnapshot& snapshot) {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenarioWithSideOneToMove(3)) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  current_side = 2;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 2) {
      current_nation = static_cast<int16_t>(n);
      break;
    }
  SideRecord.computer(2) = 1;
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = NationRecord.side(n) == 2 ? 10 : 0;
  if (scenario_type == 0) scenario_type = 1;
  recon_map.Fill(1);
  BuildAiCityLists();
  snapshot.Take();
  game.MarkReady();
  return true;
}

void FindingTargetsOfOneNation(benchmark::State& state) {
  static OrdersSnapshot snapshot;
  if (!PrepareOrdersSideTwo(snapshot)) return state.SkipWithError("the large scenario did not start");
  computer_busy = -1;
  for (auto _ : state) {
    state.PauseTiming();
    snapshot.Restore();
    target_unit = 0;
    state.ResumeTiming();
    AiFindTargets();
  }
  computer_busy = 0;
}
BENCHMARK(FindingTargetsOfOneNation)->Unit(benchmark::kMillisecond);

}  // namespace
