// The map editor's whole-map tile passes and learning passes on a 300 x 300 map of varied ground (sea,
// clear, forest, woods, mountains, hills, rivers and roads), each pass over the entire map with the
// pattern files the learning passes wrote. The map is put back before every run, outside the timing.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/mapeditor/editor_folder.h"
#include "mapeditor/autotile/learnt_patterns.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_passes.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int kSize = 300;

// The first plain and the first road tile of a terrain kind on the loaded sheet (-1 for none).
int FirstTile(int kind, bool road) {
  for (int tile = 0; tile <= max_tile; ++tile)
    if (tile_terrain(tile) == kind && (road_tile(tile) == 1) == road) return tile;
  return -1;
}

// Paints the map: sea in the west, then bands of forest, mountains and hills crossed by rivers, with
// roads along every seventh column; each hex takes the first tile of its kind.
void PaintVariedMap() {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      int kind = 1;
      const int band = (x / 11 + y / 13) % 9;
      if (x < 20 + (y % 17)) {
        kind = 0;
      } else if ((x + 2 * y) % 41 == 0 || (3 * x + y) % 53 == 0) {
        kind = 2;
      } else if (band == 1 || band == 2) {
        kind = 8;
      } else if (band == 4) {
        kind = 10;
      } else if (band == 6) {
        kind = 3;
      } else if (band == 7) {
        kind = 4;
      }
      const bool road = kind == 1 && x % 7 == 0;
      int tile = FirstTile(kind, road);
      if (tile < 0) tile = FirstTile(kind, false);
      ed_terrain_map(x, y, 0) = static_cast<uint8_t>(kind);
      ed_tile_map(x, y) = static_cast<int16_t>(tile < 0 ? 1 : tile);
      for (int d = 1; d <= 6; ++d) ed_terrain_map(x, y, d) = 0;
    }
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) ConnectRoads(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// The editor started on the demo folder with the varied map, and its patterns learnt.
class VariedMap {
 public:
  VariedMap() : folder_("dravex-bench-tile-passes") {
    UseInstantWaitsAndSeed(1);
    Form1.Window();
    ed_map_max_x = ed_map_max_y = kSize - 1;
    map_path = GamePath("\\large.map");
    current_tile = 1;
    CreateNewMap();
    PaintVariedMap();
    MemorizeRoadPatterns(nullptr);
    MemoriseMountainPatterns();
    area_entire_map = -1;
    terrain_ = ed_terrain_map;
    tiles_ = ed_tile_map;
  }
  ~VariedMap() { ResetTestHooks(); }
  // Puts the map back as it was painted.
  void Restore() {
    ed_terrain_map = terrain_;
    ed_tile_map = tiles_;
  }

 private:
  EditorFolder folder_;
  VbTable<uint8_t> terrain_;
  VbTable<int16_t> tiles_;
};

void RunPass(benchmark::State& state, const std::function<void()>& pass) {
  VariedMap map;
  for (auto _ : state) {
    state.PauseTiming();
    map.Restore();
    state.ResumeTiming();
    pass();
    benchmark::DoNotOptimize(ed_tile_map(kSize - 1, kSize - 1));
  }
  state.counters["hexes"] = kSize * kSize;
}

const PassArea kWholeMap{0, kSize - 1, 0, kSize - 1};

void AutoRedrawRoadsOf300By300(benchmark::State& state) { RunPass(state, [] { AutoRedrawRoads(kWholeMap); }); }
BENCHMARK(AutoRedrawRoadsOf300By300)->Unit(benchmark::kMillisecond);

void AutoRedrawTerrainOf300By300(benchmark::State& state) {
  RunPass(state, [] { AutoRedrawTerrain(kWholeMap, nullptr); });
}
BENCHMARK(AutoRedrawTerrainOf300By300)->Unit(benchmark::kMillisecond);

void AutoRedrawForestsOf300By300(benchmark::State& state) { RunPass(state, [] { AutoRedrawForests(kWholeMap); }); }
BENCHMARK(AutoRedrawForestsOf300By300)->Unit(benchmark::kMillisecond);

void AutoRedrawMountainsOf300By300(benchmark::State& state) {
  RunPass(state, [] { AutoRedrawMountains(kWholeMap); });
}
BENCHMARK(AutoRedrawMountainsOf300By300)->Unit(benchmark::kMillisecond);

void RedrawMapBasedOnTerrainOf300By300(benchmark::State& state) {
  // Every hex of a kind other than its tile's, so that every hex is chosen anew.
  RunPass(state, [] {
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) ed_tile_map(x, y) = 9999;
    UpdateTiles();
  });
}
BENCHMARK(RedrawMapBasedOnTerrainOf300By300)->Unit(benchmark::kMillisecond);

void FillRoadConnectionsOf300By300(benchmark::State& state) { RunPass(state, [] { FillRoadConnections(); }); }
BENCHMARK(FillRoadConnectionsOf300By300)->Unit(benchmark::kMillisecond);

void RebuildTerrainOf300By300(benchmark::State& state) { RunPass(state, [] { RebuildTerrainFromTiles(); }); }
BENCHMARK(RebuildTerrainOf300By300)->Unit(benchmark::kMillisecond);

void ScatteredWoodsOf300By300(benchmark::State& state) { RunPass(state, [] { ScatterWoods(); }); }
BENCHMARK(ScatteredWoodsOf300By300)->Unit(benchmark::kMillisecond);

void MemorizeRoadPatternsOf300By300(benchmark::State& state) {
  RunPass(state, [] { MemorizeRoadPatterns(nullptr); });
}
BENCHMARK(MemorizeRoadPatternsOf300By300)->Unit(benchmark::kMillisecond);

void MemoriseRiverPatternsOf300By300(benchmark::State& state) { RunPass(state, [] { MemoriseRiverPatterns(); }); }
BENCHMARK(MemoriseRiverPatternsOf300By300)->Unit(benchmark::kMillisecond);

void MemoriseMountainPatternsOf300By300(benchmark::State& state) {
  RunPass(state, [] { MemoriseMountainPatterns(); });
}
BENCHMARK(MemoriseMountainPatternsOf300By300)->Unit(benchmark::kMillisecond);

}  // namespace
