// The map editor's view and files on a 300 x 300 map of random tiles: a full redraw of a view of at
// least 1920 x 1080 pixels (every layer of every buffered hex, then the copy to the screen), and a save
// and an open of the whole map file set.

#include <benchmark/benchmark.h>

#include "bench/mapeditor/large_map.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"

namespace {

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
