// The block copies every map redraw is made of, on a full-HD screen.

#include <benchmark/benchmark.h>

#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kCellWidth = 60, kCellHeight = 50, kColumnStep = 45, kRowStep = 50;

// A picture with some content, so the copies move real pixels.
Surface Patterned(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; y += 7)
    FillRect(surface, 0, y, width, 3, RGB(y % 256, (3 * y) % 256, 90));
  return surface;
}

void FullScreenCopy(benchmark::State& state) {
  const Surface source = Patterned(kScreenWidth, kScreenHeight);
  Surface screen(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    BitBlt(screen, 0, 0, kScreenWidth, kScreenHeight, source, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight * 4);
}
BENCHMARK(FullScreenCopy)->Unit(benchmark::kMicrosecond);

// Every hex cell of the screen laid out as the map lays them (even columns half a row lower),
// each drawn as its mask ANDed then its picture ORed.
void MaskedCellsCoveringTheScreen(benchmark::State& state) {
  const Surface tile = Patterned(kCellWidth, kCellHeight);
  Surface mask(kCellWidth, kCellHeight);
  FillCircle(mask, kCellWidth / 2, kCellHeight / 2, kCellHeight / 2, RGB(255, 255, 255));
  Surface screen(kScreenWidth, kScreenHeight);
  int64_t cells = 0;
  for (auto _ : state) {
    cells = 0;
    for (int column = 0; column * kColumnStep < kScreenWidth; ++column) {
      const int shift = column % 2 == 0 ? kRowStep / 2 : 0;
      for (int row = -1; row * kRowStep + shift < kScreenHeight; ++row) {
        const int x = column * kColumnStep, y = row * kRowStep + shift;
        BitBlt(screen, x, y, kCellWidth, kCellHeight, mask, 0, 0, SRCAND);
        BitBlt(screen, x, y, kCellWidth, kCellHeight, tile, 0, 0, SRCPAINT);
        ++cells;
      }
    }
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(MaskedCellsCoveringTheScreen)->Unit(benchmark::kMicrosecond);

// The one-column scroll of a screen-sized back buffer onto itself.
void ScrollBufferOneColumn(benchmark::State& state) {
  Surface buffer = Patterned(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    BitBlt(buffer, kColumnStep, 0, kScreenWidth - kColumnStep, kScreenHeight, buffer, 0, 0,
           SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ScrollBufferOneColumn)->Unit(benchmark::kMicrosecond);

// A unit icon drawn mirrored through its mask, as for every unit facing left.
void MirroredMaskedIcon(benchmark::State& state) {
  const Surface icons = Patterned(10 * kCellWidth, kCellHeight);
  const Surface masks = Patterned(10 * kCellWidth, kCellHeight);
  Surface screen(kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    StretchBlt(screen, 100, 100, kCellWidth, kCellHeight, masks, 4 * kCellWidth, 0, -kCellWidth,
               kCellHeight, SRCAND);
    StretchBlt(screen, 100, 100, kCellWidth, kCellHeight, icons, 4 * kCellWidth, 0, -kCellWidth,
               kCellHeight, SRCPAINT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MirroredMaskedIcon)->Unit(benchmark::kMicrosecond);

}  // namespace
