// The Bitmap Utility's passes over a large tile sheet: the six seasonal variants and a colour
// operation, each read from the picture and written back once.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "mapeditor/tools/colour_operations.h"
#include "mapeditor/tools/seasonal_sheets.h"

namespace {

constexpr int kSheetWidth = 960, kSheetHeight = 4000;

// A sheet of 16 x 80 cells striped with ordinary colours, the winter colour and the mud colours, so
// every rule finds pixels to change.
Surface LargeSheet() {
  Surface sheet(kSheetWidth, kSheetHeight);
  PixelBuffer pixels = ReadSurfacePixels(sheet);
  for (int y = 0; y < kSheetHeight; ++y)
    for (int x = 0; x < kSheetWidth; ++x) {
      const int kind = (x / 7 + y / 5) % 10;
      const int32_t colour = kind < 7   ? kMudColours[kind]
                             : kind == 7 ? kWinterColour
                                         : RGB((x * 3) % 256, (y * 5) % 256, (x + y) % 256);
      pixels.SetColourAt(x, y, colour);
    }
  WriteSurfacePixels(pixels, sheet);
  return sheet;
}

void SeasonalPassOnALargeSheet(benchmark::State& state) {
  const Surface shown = LargeSheet();
  Surface scratch(kSheetWidth, kSheetHeight);
  const ShadeTables tables = MakeShadeTables();
  PixelBuffer work;  // kept from pass to pass, as the window's one buffer is
  for (auto _ : state) {
    const PixelBuffer light = ReadSurfacePixels(shown);
    auto read_light = [&light](PixelBuffer& pixels) { pixels = light; };
    DeriveSeasonalVariants(read_light, tables, work, [&](const SeasonalVariant&, const PixelBuffer& variant) {
      WriteSurfacePixels(variant, scratch);
      return true;
    });
    benchmark::DoNotOptimize(scratch);
  }
  state.SetItemsProcessed(state.iterations() * kSheetWidth * kSheetHeight);
}
BENCHMARK(SeasonalPassOnALargeSheet)->Unit(benchmark::kMillisecond);

// The same pass with each variant saved as a .bmp file, as the menu command does (the disk's share).
void SeasonalPassWithItsSixFiles(benchmark::State& state) {
  const Surface shown = LargeSheet();
  Surface scratch(kSheetWidth, kSheetHeight);
  const ShadeTables tables = MakeShadeTables();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dravex-bench-seasonal";
  std::filesystem::create_directories(folder);
  PixelBuffer work;
  for (auto _ : state) {
    const PixelBuffer light = ReadSurfacePixels(shown);
    auto read_light = [&light](PixelBuffer& pixels) { pixels = light; };
    DeriveSeasonalVariants(read_light, tables, work, [&](const SeasonalVariant& v, const PixelBuffer& variant) {
      WriteSurfacePixels(variant, scratch);
      return scratch.SaveBmp((folder / (std::string("map") + v.suffix + ".bmp")).string());
    });
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * kSheetWidth * kSheetHeight);
}
BENCHMARK(SeasonalPassWithItsSixFiles)->Unit(benchmark::kMillisecond);

void StrongestChannelOnALargeSheet(benchmark::State& state) {
  const Surface original = LargeSheet();
  Surface shown = original;
  PixelBuffer pixels;
  for (auto _ : state) {
    ReadSurfacePixels(shown, pixels);
    KeepStrongestChannelRule(pixels);
    WriteSurfacePixels(pixels, shown);
    benchmark::DoNotOptimize(shown);
  }
  state.SetItemsProcessed(state.iterations() * kSheetWidth * kSheetHeight);
}
BENCHMARK(StrongestChannelOnALargeSheet)->Unit(benchmark::kMillisecond);

void ColourReductionOnALargeSheet(benchmark::State& state) {
  Surface shown = LargeSheet();
  PixelBuffer pixels;
  for (auto _ : state) {
    ReadSurfacePixels(shown, pixels);
    ReduceColoursRule(pixels, 4);
    WriteSurfacePixels(pixels, shown);
    benchmark::DoNotOptimize(shown);
  }
  state.SetItemsProcessed(state.iterations() * kSheetWidth * kSheetHeight);
}
BENCHMARK(ColourReductionOnALargeSheet)->Unit(benchmark::kMillisecond);

}  // namespace
