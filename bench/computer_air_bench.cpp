// The computer's air steps of one war turn on the large scenario (300 x 300 hexes, 3000 units) with side
// 1 (which holds the carriers) played by the computer, in instant mode: the safe airfields, the carrier
// operations, the return and resupply passes, the recon phase, the air attack phase, the SP phase, the
// fighter cover with the bombers and the escape, and the air-layer moves. Every pass starts from the same
// units and stacks.

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>
#include <vector>

#include "bench/large_scenario.h"
#include "bench/unit_tables_snapshot.h"
#include "game/computer/ai_phase.h"
#include "game/computer/air_attack_phase.h"
#include "game/computer/carrier_operations.h"
#include "game/computer/city_lists.h"
#include "game/computer/recon_and_air_layer.h"
#include "game/computer/war_turn_air_steps.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/movement/route_field.h"

namespace {

bool AirScenarioStarted() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  game.MarkReady();
  return true;
}

using AirSnapshot = UnitTablesSnapshot;

void PlayAirSidesAsComputer() {
  SetInstantMode(true);
  current_side = 1;
  current_nation = 1;
  SideRecord.computer(1) = 1;
  computer_busy = -1;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 1 && NationRecord.ai_posture(n) == 0) NationRecord.ai_posture(n) = 11;
  BuildAiCityLists();
}

void StopAirSidesPlaying() {
  computer_busy = 0;
  ai_phase = 0;
  target_unit = 0;
  SetInstantMode(false);
}

// The air steps in the war turn's order; `only` picks one of them (-1 all).
void AirStepsOfAWarTurn(int only) {
  const std::vector<std::function<void()>> steps = {
      AiListSafeAirfields, AiRunCarrierOperations, AiReturnAndResupplyAircraft, AiReconPhase,
      AiAirAttackPhase,    AiSpPhase,              AiFighterCoverAndEscape,     AiMoveAirLayerUnits};
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (only >= 0 && i != only) continue;
    // The return passes read the safe airfields of the turn.
    if (only == 2) AiListSafeAirfields();
    maze_kind = MazeKind::none;
    current_nation = 1;
    steps[static_cast<size_t>(i)]();
  }
}

void AirStep(benchmark::State& state) {
  if (!AirScenarioStarted()) return state.SkipWithError("the large scenario did not start");
  AirSnapshot start;
  start.Take();
  PlayAirSidesAsComputer();
  int aircraft = 0, carriers = 0, moved = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1) continue;
    aircraft += unit_table(u, UnitField::surface_or_air) == 1 ? 1 : 0;
    carriers += unit_table(u, UnitField::clss) == 14 ? 1 : 0;
  }
  for (auto _ : state) {
    state.PauseTiming();
    start.Restore();
    state.ResumeTiming();
    AirStepsOfAWarTurn(static_cast<int>(state.range(0)));
    state.PauseTiming();
    moved = 0;
    for (int u = 1; u <= start.count; ++u)
      moved += unit_table(u, UnitField::mapx) != start.units(u, UnitField::mapx) ||
                       unit_table(u, UnitField::mapy) != start.units(u, UnitField::mapy)
                   ? 1
                   : 0;
    state.ResumeTiming();
  }
  state.counters["aircraft"] = aircraft;
  state.counters["carriers"] = carriers;
  state.counters["units_moved"] = moved;
  start.Restore();
  StopAirSidesPlaying();
}
BENCHMARK(AirStep)
    ->ArgName("step")
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
