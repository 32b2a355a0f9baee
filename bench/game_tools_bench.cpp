// The game's tools on the large scenario (300 x 300 hexes, 3000 units, two sides of 1500): the force
// review opened on side 1 and sorted by name, Assign Commanders over the whole unit table with a leader
// for every thirty units, and one step of the unit editor without the map's redraw.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/dialogs/debug_tools.h"
#include "game/dialogs/force_review.h"
#include "game/dialogs/review_window.h"
#include "game/dialogs/unit_editor_window.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/test_hooks.h"

namespace {

constexpr int kUnitsPerLeader = 30;

// The large scenario with side 1 to move; every thirtieth unit made a leader of tier 1 to 3.
bool Start() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  for (int u = kUnitsPerLeader; u <= unit_count; u += kUnitsPerLeader) {
    unit_table(u, UnitField::clss) = 20;
    unit_table(u, UnitField::strength) = static_cast<int16_t>(1 + (u / kUnitsPerLeader) % 3);
  }
  current_side = 1;
  current_nation = 1;
  game.MarkReady();
  return true;
}

// The review window loaded (side 1 listed and drawn, its nations listed), then "Sort by Name".
void ReviewOpenedAndSortedByName(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the large scenario did not start");
  size_t rows = 0;
  for (auto _ : state) {
    ReviewWindow& w = *review;
    w.Label1_Click(21);
    rows += w.unit_rows.size();
    review.Unload();
    DeleteUnloadedForms();
  }
  benchmark::DoNotOptimize(rows);
  state.counters["side units"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}
BENCHMARK(ReviewOpenedAndSortedByName)->Unit(benchmark::kMillisecond);

// Only the listing of the name sort, without the window.
void ReviewNameSortListing(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the large scenario did not start");
  size_t rows = 0;
  for (auto _ : state) rows += ReviewUnitsByName(ReviewScope::kWholeSide).size();
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(ReviewNameSortListing)->Unit(benchmark::kMillisecond);

void AssignCommandersOnTheWholeTable(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) AssignCommanders();
  int commanded = 0;
  for (int u = 1; u <= unit_count; ++u) commanded += unit_table(u, UnitField::cmdr) != 0;
  state.counters["commanded"] = commanded;
}
BENCHMARK(AssignCommandersOnTheWholeTable)->Unit(benchmark::kMillisecond);

// " Next ": the following unit's 66 boxes and name, its hex lit in a fresh route field.
void UnitEditorStepWithoutRedraw(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the large scenario did not start");
  cur_unit = 1;
  UnitEditorWindow& w = *Form16;
  for (auto _ : state) {
    w.unit = static_cast<int16_t>(w.unit % unit_count + 1);
    w.ShowFields();
  }
  Form16.Unload();
  DeleteUnloadedForms();
}
BENCHMARK(UnitEditorStepWithoutRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
