// The turn loop on the large scenario (300 x 300 hexes, 3000 units, 1500 a side), in instant mode and
// without autosaves: one pass from side 1 (a person's) to side 2, and one pass from side 2 through the
// steps of a new game turn to side 1. Both sides are played by a person, so each pass stops at the
// side it starts; the banner that waits for the player is closed as it shows.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"

namespace {

// The large scenario opened with its map window, every unit placed, both sides a person's; false when
// the scenario did not start.
bool PrepareLargeTurns() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  AutoSave = 0;
  Form1->Picture1->Move(0, 0, kViewWidth, kViewHeight);
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  SizeBackBuffers();
  turn = 1;
  PlaceWaitingUnits(2);
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 0;
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = 0;
  last_turn = 30000;
  game.MarkReady();
  return true;
}

// Side 1 ends its turn and side 2 starts.
void EndTurnSideToSide(benchmark::State& state) {
  if (!PrepareLargeTurns()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    turn = 2;
    current_side = 1;
    state.ResumeTiming();
    Form1->EndTurn();
  }
  if (current_side != 2) state.SkipWithError("the pass did not reach side 2");
}
BENCHMARK(EndTurnSideToSide)->Unit(benchmark::kMillisecond);

// Side 2 ends its turn, a new game turn begins, and side 1 starts.
void EndTurnThroughANewTurn(benchmark::State& state) {
  if (!PrepareLargeTurns()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    turn = 2;
    current_side = 2;
    state.ResumeTiming();
    Form1->EndTurn();
  }
  if (current_side != 1 || turn != 3) state.SkipWithError("the pass did not reach side 1 of the next turn");
}
BENCHMARK(EndTurnThroughANewTurn)->Unit(benchmark::kMillisecond);

}  // namespace
