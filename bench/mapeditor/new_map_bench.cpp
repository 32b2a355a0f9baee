// Making a new map of 300 x 300 hexes in the map editor, each hex a random tile of its terrain, as
// File > New and the bitmap conversion do: the grids, the hex-name files, the pixel table and the
// jump map's picture.

#include <benchmark/benchmark.h>

#include "bench/mapeditor/editor_folder.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"

namespace {

void CreateNewMapOf300By300RandomTiles(benchmark::State& state) {
  EditorFolder folder("dravex-bench-map-editor");
  UseInstantWaitsAndSeed(1);
  Form1.Window();  // the start-up: tile sheet, tables and random lists
  for (auto _ : state) {
    ed_map_max_x = ed_map_max_y = 299;
    map_file_name = "newmap.map";
    map_path = GamePath("\\newmap.map");
    random_tiles_on = -1;
    current_tile = 1;
    CreateNewMap();
    benchmark::DoNotOptimize(ed_tile_map(299, 299));
  }
  state.counters["hexes"] = 300 * 300;
  ResetTestHooks();
}
BENCHMARK(CreateNewMapOf300By300RandomTiles)->Unit(benchmark::kMillisecond);

}  // namespace
