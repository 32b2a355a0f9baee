// The map tools' two whole-map computations on a 300 x 300 map of coasts, islands and lakes with 100
// objectives: numbering the land masses, and the objective distance tables (computed and written, and
// the whole "Build AI Tables" command that also shows each objective in the view).

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/mapeditor/large_map.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tools/land_masses.h"
#include "mapeditor/tools/objective_tables.h"
#include "platform/forms/test_hooks.h"

namespace {

// The large map with sea where two waves of different lengths meet high (long coasts, bays, islands)
// and a scatter of one-hex lakes; then land masses numbered and 100 objectives on land, ten by ten.
void MakeCoastalMap(const EditorFolder& folder) {
  StartWithALargeMap(folder);
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      const double wave = std::sin(x / 13.0) + std::cos(y / 17.0) + 0.6 * std::sin((x + 2 * y) / 7.0);
      const bool lake = (x * 31 + y * 17) % 97 == 0;
      if (wave > 1.1 || lake) ed_terrain_map(x, y, 0) = 0;
    }
  NumberLandMasses(ed_land_mass);
  ed_control_map.Redim(ed_map_max_x, ed_map_max_y, 1);
  for (int k = 0; k < 100; ++k) {
    int x = 10 + (k % 10) * 29, y = 10 + (k / 10) * 29;
    while (ed_terrain_map(x, y, 0) == 0) y = (y + 1) % (ed_map_max_y + 1);
    ed_control_map(x, y, 0) = 1;
    ed_control_map(x, y, 1) = 2;
  }
  BuildObjectiveList();
}

void FindLandMassesOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-land-masses");
  MakeCoastalMap(folder);
  for (auto _ : state) benchmark::DoNotOptimize(NumberLandMasses(ed_land_mass));
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(FindLandMassesOf300By300)->Unit(benchmark::kMillisecond);

void ObjectiveTablesOf300By300With100Objectives(benchmark::State& state) {
  EditorFolder folder("dravex-bench-objective-tables");
  MakeCoastalMap(folder);
  const std::string path = folder / "large.ai";
  for (auto _ : state) WriteObjectiveTables(path);
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(ObjectiveTablesOf300By300With100Objectives)->Unit(benchmark::kMillisecond);

void BuildAITablesCommandOf300By300With100Objectives(benchmark::State& state) {
  EditorFolder folder("dravex-bench-build-ai-tables");
  MakeCoastalMap(folder);
  for (auto _ : state) Form1->BuildAITables_Click();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(BuildAITablesCommandOf300By300With100Objectives)->Unit(benchmark::kMillisecond);

}  // namespace
