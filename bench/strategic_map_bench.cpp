// The strategic map on the large scenario (300 x 300 hexes, 3000 units): the redraw of its picture with
// the unit marks and its copy to the open strategic view, as every ShowHexOnMaps does while the view is
// open; and the export of the whole scenario.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/scenario_export.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "game/mapview/strategic_view_window.h"
#include "game/turns/waiting_units.h"

namespace {

// The large scenario with its units on the map, every hex seen (so that every unit gets its flag and
// icon), the main view in the middle of the map and the strategic view open; false when it did not start.
bool OpenLargeStrategicView() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  PlaceWaitingUnits(2);
  turn = 1;
  current_side = 1;
  current_nation = 1;
  recon_map.Fill(1);
  Form1->Picture1->Move(0, 0, 1920, 1080);
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  SizeBackBuffers();
  view_left = static_cast<int16_t>(map_max_x / 2);
  view_top = static_cast<int16_t>(map_max_y / 2);
  strategic_view_open = -1;
  Form18->Show();
  game.MarkReady();
  return true;
}

// Form1.ZoomMap with the default marks, then Form18.Blit18: the picture kept in memory between redraws.
void StrategicMapRedrawToTheView(benchmark::State& state) {
  if (!OpenLargeStrategicView()) return state.SkipWithError("the large scenario did not start");
  display_filter = 0;
  for (auto _ : state) {
    Form1->ZoomMap();
    Form18->Blit18();
  }
  state.counters["units"] = unit_count;
}
BENCHMARK(StrategicMapRedrawToTheView)->Unit(benchmark::kMillisecond);

// The same with a display option's filter: the own units not yet moved, with the main view's box.
void StrategicMapFilteredRedrawToTheView(benchmark::State& state) {
  if (!OpenLargeStrategicView()) return state.SkipWithError("the large scenario did not start");
  display_filter = 500;
  for (auto _ : state) {
    Form1->ZoomMap();
    Form18->Blit18();
  }
  display_filter = 0;
}
BENCHMARK(StrategicMapFilteredRedrawToTheView)->Unit(benchmark::kMillisecond);

// Form11.CreateScn of the whole scenario: the scenario file, the order of battle of 3000 units and the
// home codes, written whole and put in place.
void ExportOfTheWholeScenario(benchmark::State& state) {
  if (!OpenLargeStrategicView()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state)
    if (!CreateScn("large_export")) return state.SkipWithError("the export failed");
}
BENCHMARK(ExportOfTheWholeScenario)->Unit(benchmark::kMillisecond);

}  // namespace
