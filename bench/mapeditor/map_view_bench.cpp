// The map editor's view and files on a 300 x 300 map of random tiles: a full redraw of a view of at
// least 1920 x 1080 pixels (every layer of every buffered hex, then the copy to the screen), and a save
// and an open of the whole map file set.

#include <benchmark/benchmark.h>

#include "bench/mapeditor/editor_folder.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"

namespace {

// Starts the editor and makes a 300 x 300 map of random tiles, with a few objectives and railways so
// that every layer has something to draw; the map's place is <folder>\large.map.
void StartWithALargeMap(const EditorFolder& folder) {
  UseInstantWaitsAndSeed(1);
  Form1->Show();
  ed_map_max_x = ed_map_max_y = 299;
  map_file_name = "large.map";
  map_path = folder / "large.map";
  random_tiles_on = -1;
  current_tile = 1;
  CreateNewMap();
  for (int x = 0; x <= 299; x += 3)
    for (int y = 0; y <= 299; y += 4) {
      ed_control_map(x, y, 0) = static_cast<uint8_t>(1 + x % 5);
      ed_control_map(x, y, 1) = static_cast<uint8_t>(y % 3);
      ed_terrain_map(x, y, 1 + y % 6) = 2;
    }
}

void FullViewRedrawOf1920By1080(benchmark::State& state) {
  EditorFolder folder("dravex-bench-map-view");
  StartWithALargeMap(folder);
  // A maximised window large enough for a view of 1920 x 1080 pixels.
  Form1->Move(0, 0, 2080 * kTwipsPerPixel, 1210 * kTwipsPerPixel);
  Form1->HScroll1->SetValue(100);
  Form1->VScroll1->SetValue(100);
  for (auto _ : state) Form1->RedrawBuffers();
  state.counters["view_width"] = ed_view_width_px;
  state.counters["view_height"] = ed_view_height_px;
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(FullViewRedrawOf1920By1080)->Unit(benchmark::kMillisecond);

void SaveMapFileSetOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-map-save");
  StartWithALargeMap(folder);
  for (auto _ : state) Form1->SaveMap();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(SaveMapFileSetOf300By300)->Unit(benchmark::kMillisecond);

void OpenMapFileSetOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-map-open");
  StartWithALargeMap(folder);
  Form1->SaveMap();
  for (auto _ : state) Form1->LoadMap();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(OpenMapFileSetOf300By300)->Unit(benchmark::kMillisecond);

}  // namespace
