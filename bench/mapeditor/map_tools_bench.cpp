// The jump map, the Bitmap Utility's recolour, the map section picture and the foreign set import on
// 300 x 300 maps: the jump map's load (window, layout, country list and the picture drawn), one recolour
// click on a 300 x 300 picture (every pixel of its colour painted, the picture written back, the jump map
// and the main view redrawn), a 75 x 75 section drawn (the write apart; on the canvas of the run before,
// and on a fresh one; and the whole first F6 with its window and the write), and the import of a generated
// 300 x 300 set with 3000 units (read, checked, the order of battle written and the map redrawn); and the
// bitmap-to-map conversion of pictures up to the largest allowed, with a recolour click.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/mapeditor/large_map.h"
#include "demo/foreign_set.h"
#include "demo/hex_map.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/foreign_import.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/map_section_picture.h"
#include "mapeditor/tools/pixel_buffer.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"

namespace {

void JumpMapLoadOf300By300(benchmark::State& state) {
  EditorFolder folder("dravex-bench-jump-map");
  StartWithALargeMap(folder);
  for (auto _ : state) {
    Unload(Form5);
    Form5->LoadList2();  // referring to the window loads it
  }
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(JumpMapLoadOf300By300)->Unit(benchmark::kMillisecond);

// A square picture of `size` pixels in `bands` flat colours, diagonal bands across it, loaded into the
// Bitmap Utility opened from the main window's menu.
void LoadBandedPicture(EditorFolder& folder, int size, int bands) {
  Surface picture(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) picture.SetPixel(x, y, RGB(40 * ((x + y) * bands / (2 * size)), 100, 200));
  picture.SaveBmp(folder / "region.bmp");
  PickMenu(*Form1->mBitmapUtilities);
  OnModalShown([&folder](Form& form) {
    auto& dialog = dynamic_cast<FileDialogWindow&>(form);
    dialog.Dir1->SetPath(folder / "");
    dialog.Text1->SetText("region.bmp");
    ClickControl(*dialog.Command1);
  });
  PickMenu(*Form4->LoadBitmap);
  OnModalShown(nullptr);
}

void RecolourClickOn300By300Picture(benchmark::State& state) {
  EditorFolder folder("dravex-bench-recolour");
  StartWithALargeMap(folder);
  // Four flat colours in bands, a quarter of the picture each.
  LoadBandedPicture(folder, 300, 4);
  PickMenu(*Form4->Bmp2Map);
  const PixelBuffer original = pixel_bits;
  current_tile = 3;  // a forest tile of the demo sheet: each painted hex draws a random tile
  for (auto _ : state) {
    state.PauseTiming();
    pixel_bits = original;
    pixel_converted.ReDim(301, 301);
    state.ResumeTiming();
    Form4->Picture2_MouseDown(vbLeftButton, 0, 10, 10);
  }
  bitmap_convert_on = 0;
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(RecolourClickOn300By300Picture)->Unit(benchmark::kMillisecond);

// "Convert Bitmap to Map" on a square picture of n x n pixels in three flat bands, up to the largest
// allowed (1999), then a click painting the colour of its first band (a third of the pixels, each
// drawing a random tile): the colours reduced, the picture written back and saved, a new map of a hex a
// pixel made (its name files included) and shown, the recolour and the jump map drawn again. The time
// per hex stays the same from 999 to 1999.
void ConversionOfPicture(benchmark::State& state) {
  EditorFolder folder("dravex-bench-conversion");
  StartWithALargeMap(folder);
  const int n = static_cast<int>(state.range(0));
  LoadBandedPicture(folder, n, 3);
  for (auto _ : state) {
    map_edited = false;
    PickMenu(*Form4->Bmp2Map);
    current_tile = 3;  // a forest tile of the demo sheet
    Form4->Picture2_MouseDown(vbLeftButton, 0, 0, 0);
  }
  state.counters["hexes"] = static_cast<double>(n + 1) * (n + 1);
  state.counters["ns_per_hex"] = benchmark::Counter(static_cast<double>(n + 1) * (n + 1),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  bitmap_convert_on = 0;
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(ConversionOfPicture)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(999)->Arg(1999);

void SectionOf75By75Drawn(benchmark::State& state) {
  EditorFolder folder("dravex-bench-section");
  StartWithALargeMap(folder);
  for (auto _ : state) DrawMapSection(10, 10, 75, 75, section_canvas);
  section_canvas = Surface();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(SectionOf75By75Drawn)->Unit(benchmark::kMillisecond);

// The first F6 of a run: the canvas of 3375 x 3750 pixels (50 MB) is made afresh.
void SectionOf75By75DrawnOnAFreshCanvas(benchmark::State& state) {
  EditorFolder folder("dravex-bench-section-fresh");
  StartWithALargeMap(folder);
  for (auto _ : state) {
    Surface canvas;
    DrawMapSection(10, 10, 75, 75, canvas);
    benchmark::DoNotOptimize(canvas);
  }
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(SectionOf75By75DrawnOnAFreshCanvas)->Unit(benchmark::kMillisecond);

// The whole first F6 of a run as a person makes it: the key, the size window "Map to Bitmap" shown and
// closed at once with its 75 x 75, the section drawn on a fresh canvas and map.bmp (38 MB at 24 bits a pixel) written.
void FirstF6WithItsWindowAndTheWrite(benchmark::State& state) {
  EditorFolder folder("dravex-bench-section-f6");
  StartWithALargeMap(folder);
  for (auto _ : state) {
    state.PauseTiming();
    section_canvas = Surface();
    OnModalShown([](Form& form) { ClickCloseBox(form); });
    state.ResumeTiming();
    SendKey(*Form1->Picture1, vbKeyF1 + 5);
  }
  state.counters["width"] = section_canvas.Width();
  section_canvas = Surface();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(FirstF6WithItsWindowAndTheWrite)->Unit(benchmark::kMillisecond);

// A set of 300 x 300 hexes (the map of 301 columns the editor shows it as) of clear land with roads,
// rivers, sea and forest, owners on every tenth hex, and a scenario of 3000 units.
void WriteLargeForeignSet(const EditorFolder& folder) {
  DemoMap map = NewDemoMap(301, 300);
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) {
      map.Kind(x, y) = static_cast<uint8_t>(x < 20 ? 0 : x % 37 == 0 ? 2 : (x * 7 + y * 3) % 11 == 0 ? 8 : 1);
      if (x >= 20 && y % 10 == 0 && x % 10 == 0) map.Controller(x, y) = static_cast<uint8_t>(1 + x % 5);
    }
  for (int y = 5; y < 300; y += 25)
    for (int x = 20; x < 300; ++x) LinkHexes(map, x, y, x + 1, y, kRoadLink);
  ChooseTiles(map);
  DemoForeignScenario scenario;
  scenario.side1 = {1, 3, 0, 0, 0, 0};
  scenario.side2 = {2, 4, 0, 0, 0, 0};
  // The settings the import checks the scenario by: turns, a start date and days a turn.
  scenario.turns = 20;
  scenario.day = 1;
  scenario.month = 6;
  scenario.year = 41;
  scenario.days_per_turn = 2;
  scenario.victory = {{30, 30}, {150, 150}, {280, 280}};
  for (int k = 0; k < 50; ++k) scenario.deployment.push_back({200 + k % 10, 100 + k / 10});
  for (int k = 0; k < 3000; ++k) {
    DemoForeignUnit unit;
    unit.type = k % 7;
    unit.nation = 1 + k % 4;
    unit.x = 20 + k % 270;
    unit.y = k / 10;
    unit.strength = 10;
    scenario.units.push_back(unit);
  }
  std::filesystem::create_directories(folder / "dvset");
  std::ofstream(folder / "dvset/map12.set", std::ios::binary) << ForeignSetBytes(map);
  std::ofstream(folder / "dvset/game012.scn", std::ios::binary) << ForeignScenarioBytes(scenario);
  std::filesystem::create_directories(folder / "dv_files");
  std::ofstream(folder / "dv_files/mapnames.str", std::ios::binary);
  std::ofstream(folder / "data/mordelix.eqp", std::ios::binary)
      << ForeignEquipmentBytes({"A", "B", "C", "D", "E", "F", "G"});
}

void ImportOf300By300SetWith3000Units(benchmark::State& state) {
  EditorFolder folder("dravex-bench-import");
  StartWithALargeMap(folder);
  WriteLargeForeignSet(folder);
  import_set_path = folder / "dvset/map12.set";
  file_dialog_folder = folder / "dvset";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder / "game012.oob");
    state.ResumeTiming();
    if (!ImportForeignSet()) {
      // The refusal's own words, so that a fixture the import turns down says why.
      const std::string refusal = "the set was not imported" + (ShownBoxes().empty() ? "" : ": " + ShownBoxes().back().prompt);
      state.SkipWithError(refusal.c_str());
      break;
    }
  }
  state.counters["hexes"] = (ed_map_max_x + 1) * (ed_map_max_y + 1);
  import_set_path.clear();
  map_edited = false;
  ResetTestHooks();
}
BENCHMARK(ImportOf300By300SetWith3000Units)->Unit(benchmark::kMillisecond);

}  // namespace
