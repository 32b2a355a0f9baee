// Making a new map of 300 x 300 hexes in the map editor, each hex a random tile of its terrain, as
// File > New and the bitmap conversion do: the grids, the hex-name files, the pixel table and the
// jump map's picture.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"

namespace {

// A program folder of the benchmark's own with the demo tile sheet and tables.
class EditorFolder {
 public:
  EditorFolder() {
    namespace fs = std::filesystem;
    path_ = fs::temp_directory_path() / "dravex-bench-map-editor";
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const char* tree : {"data", "default", "mapedit", "flags", "bmp"})
      fs::copy(fs::path(DRAVEX_GAME_FOLDER) / tree, path_ / tree, fs::copy_options::recursive);
    SetProgramFolder(path_.string());
  }
  ~EditorFolder() {
    SetProgramFolder("");
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_;
};

void CreateNewMapOf300By300RandomTiles(benchmark::State& state) {
  EditorFolder folder;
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
