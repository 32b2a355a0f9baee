// The map view on the large scenario (300 x 300 hexes, 3000 units) seen through a 1920 x 1080 map
// picture: a full redraw, the one-column and one-row scrolls, the pixel and hex conversions, the
// neighbour walk, and showing a hex on the maps.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/tables.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"

namespace {

// The large scenario opened, its map window shown with a 1920 x 1080 map picture, the view in the
// middle of the map; false when the scenario did not start.
bool ShowLargeMapView() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  Form1->Picture1->Move(0, 0, kViewWidth, kViewHeight);
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  SizeBackBuffers();
  view_left = static_cast<int16_t>(map_max_x / 2);
  view_top = static_cast<int16_t>(map_max_y / 2);
  show_range_buffer = 0;
  game.MarkReady();
  return true;
}

// Every visible hex drawn into the normal buffer, as the full redraw draws them.
void FullRedrawOfTheBuffer(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    BitBlt(map_buffer_dc, 0, 0, buffer_width, buffer_height, map_buffer_dc, 0, 0, BLACKNESS);
    DrawHexes(VisibleHexRange(), HexTarget::normal);
    benchmark::ClobberMemory();
  }
  const HexRange range = VisibleHexRange();
  state.counters["hexes"] = (range.last_column - range.first_column + 1) * (range.last_row - range.first_row + 1);
}
BENCHMARK(FullRedrawOfTheBuffer)->Unit(benchmark::kMillisecond);

// The whole of Form1.RedrawBuffers: the buffer redrawn, copied to the map picture and shown.
void FullRedrawToThePicture(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) Form1->RedrawBuffers();
}
BENCHMARK(FullRedrawToThePicture)->Unit(benchmark::kMillisecond);

// One column or row: the buffer shifted and the new column or row drawn, then copied to the picture;
// forward and back in turn, so the view stays where it is.
void ScrollBackAndForth(benchmark::State& state, bool horizontal) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  Form1->RedrawBuffers();
  int16_t& first = horizontal ? view_left : view_top;
  bool forward = true;
  for (auto _ : state) {
    first = static_cast<int16_t>(first + (forward ? 1 : -1));
    if (horizontal) forward ? Form1->ScrollRight() : Form1->ScrollLeft();
    else forward ? Form1->ScrollDown() : Form1->ScrollUp();
    Form1->BlitPic1();
    forward = !forward;
  }
}
void OneColumnScroll(benchmark::State& state) { ScrollBackAndForth(state, true); }
BENCHMARK(OneColumnScroll)->Unit(benchmark::kMicrosecond);
void OneRowScroll(benchmark::State& state) { ScrollBackAndForth(state, false); }
BENCHMARK(OneRowScroll)->Unit(benchmark::kMicrosecond);

// A pixel of every hex turned into its hex and back, over the whole map.
void PixelToHexAndBack(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    int64_t sum = 0;
    for (int16_t x = 0; x <= map_max_x; ++x)
      for (int16_t y = 0; y <= map_max_y; ++y) {
        int32_t px = 0, py = 0;
        HexToPixel(x, y, px, py);
        int16_t hx = 0, hy = 0;
        PixelToHex(px + 20, py + 20, hx, hy);
        sum += hx + hy;
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (map_max_x + 1) * (map_max_y + 1));
}
BENCHMARK(PixelToHexAndBack)->Unit(benchmark::kMillisecond);

// The neighbour sweep of every hex of the map, keeping the neighbours that lie on it.
void NeighbourWalk(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    int64_t on_map = 0;
    for (int16_t x = 0; x <= map_max_x; ++x)
      for (int16_t y = 0; y <= map_max_y; ++y)
        WalkHexRing(x, y, 1, RingOrder::kStepThenVisit, [&](int16_t nx, int16_t ny) {
          on_map += nx >= 0 && ny >= 0 && nx <= map_max_x && ny <= map_max_y;
          return false;
        });
    benchmark::DoNotOptimize(on_map);
  }
  state.SetItemsProcessed(state.iterations() * (map_max_x + 1) * (map_max_y + 1));
}
BENCHMARK(NeighbourWalk)->Unit(benchmark::kMillisecond);

// ShowHexOnMaps of a hex near the view's centre: the stack panel, the hex and its neighbours drawn
// again, the copy to the picture and the blue marker; the view does not move.
void ShowHexInView(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  Form1->RedrawBuffers();
  const int16_t x = static_cast<int16_t>(view_left + view_columns / 2);
  const int16_t y = static_cast<int16_t>(view_top + view_rows / 2);
  ShowHexOnMaps(x, y);  // the bars and the view agree from here on
  for (auto _ : state) ShowHexOnMaps(static_cast<int16_t>(view_left + view_columns / 2),
                                     static_cast<int16_t>(view_top + view_rows / 2));
}
BENCHMARK(ShowHexInView)->Unit(benchmark::kMillisecond);

// ShowHexOnMaps of two hexes far apart in turn: each call scrolls the view and redraws it whole.
void ShowHexOutOfView(benchmark::State& state) {
  if (!ShowLargeMapView()) return state.SkipWithError("the large scenario did not start");
  bool east = true;
  for (auto _ : state) {
    ShowHexOnMaps(static_cast<int16_t>(east ? map_max_x - 20 : 20), static_cast<int16_t>(map_max_y / 2));
    east = !east;
  }
}
BENCHMARK(ShowHexOutOfView)->Unit(benchmark::kMillisecond);

}  // namespace
