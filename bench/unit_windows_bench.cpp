// The unit windows on the large scenario (300 x 300 hexes, 3000 units): the hovered-unit label with the
// unit info text, which the map rebuilds at every move of the pointer; opening the deployment window
// (its lit hexes, its list and its rows, without the map redraw); and "Finished", the side's remaining
// units placed and the deployment ended.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/large_scenario.h"
#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/unit_labels.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/turns/waiting_units.h"

namespace {

// The tables deployment changes, as the scenario starts, to put back between runs.
struct DeploymentTables {
  VbTable<int16_t> units, ground, air;
  VbTable<uint8_t> control;
  void Take() {
    units = unit_table;
    ground = ground_stack.Table();
    air = air_stack;
    control = control_map.Table();
  }
  void PutBack() const {
    unit_table = units;
    ground_stack = ground;
    air_stack = air;
    control_map = control;
    current_side = 1;
    deployment_pending = -1;
    cur_unit = 0;
  }
};

// The large scenario started afresh and opened as the start window's Open opens it for a person playing
// side 1 against the computer: the computer's units arrive, side 1's wait to be deployed. Its tables are
// kept as they are then; null when it did not start.
DeploymentTables* StartScenario() {
  static DeploymentTables tables;
  static SharedGame game;
  if (game.Ready()) return &tables;
  if (!StartLargeScenario()) return nullptr;
  SideRecord.computer(1) = 0;
  for (int side = 2; side <= side_count; ++side) SideRecord.computer(side) = 1;
  PlaceWaitingUnits(1);
  tables.Take();
  game.MarkReady();
  return &tables;
}

// Form1.uLabel4 of one unit after another, each with the unit info window's text, as a pointer moving
// over the units builds them.
void HoveredUnitLabelWithInfoText(benchmark::State& state) {
  DeploymentTables* tables = StartScenario();
  if (!tables) return state.SkipWithError("the large scenario did not start");
  tables->PutBack();
  MainMapWindow& map = *Form1;
  int16_t u = 1;
  size_t length = 0;
  for (auto _ : state) {
    int16_t shown = u;
    map.uLabel4(shown);
    length += UnitInfoText(u).size();
    u = static_cast<int16_t>(u % unit_count + 1);
  }
  benchmark::DoNotOptimize(length);
}
BENCHMARK(HoveredUnitLabelWithInfoText)->Unit(benchmark::kMicrosecond);

// What opening the deployment window does besides redrawing the map: the side's hexes lit over the
// whole map, its riders held and its units listed from the whole unit table, and the three rows drawn.
void OpeningTheDeploymentWindow(benchmark::State& state) {
  DeploymentTables* tables = StartScenario();
  if (!tables) return state.SkipWithError("the large scenario did not start");
  tables->PutBack();
  DeploymentWindow& window = *Form6;
  for (auto _ : state) {
    MarkDeployableHexes(1);
    ListDeployableUnits(1, window.deploy_list);
    window.Blit2();
  }
  state.counters["listed"] = window.deploy_list(0);
  tables->PutBack();
}
BENCHMARK(OpeningTheDeploymentWindow)->Unit(benchmark::kMillisecond);

// "Finished" for the last side to deploy: its remaining units placed (riders mounted on their
// vehicles), then the end of deployment, every waiting unit whose turn has come placed and the marks
// cleared over the map. The tables are put back outside the timing.
void FinishedForTheLastSide(benchmark::State& state) {
  DeploymentTables* tables = StartScenario();
  if (!tables) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    tables->PutBack();
    state.ResumeTiming();
    PlaceRemainingUnits(1);
    EndDeployment();
  }
  tables->PutBack();
}
BENCHMARK(FinishedForTheLastSide)->Unit(benchmark::kMillisecond);

}  // namespace
