#pragma once
// Picture sheets for the map view's tests: every sheet the hex drawing cuts from, filled with plain
// colours that tell each cell apart, so a test can read a buffer pixel and know which picture (and
// which cell of it, mirrored or not) was laid there. Header-only, for the game's suites.

#include <cstdint>

#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "platform/draw/colour.h"
#include "platform/draw/surface.h"

namespace drawing_sheets {

// Sizes the per-hex grids the hex drawing reads to the map made: every hex on tile 1, no contours,
// weather or route marks, and the sight grid of one layer, seeing nothing until a test fills it.
inline void SizeDrawnGrids() {
  tile_map.Redim(map_max_x, map_max_y);
  tile_map.Fill(1);
  contour_map.Redim(map_max_x, map_max_y);
  weather_map.Redim(map_max_x, map_max_y);
  maze.Redim(map_max_x, map_max_y);
  recon_map.Redim(1, map_max_x, map_max_y);
}

// Tiles and contours a sheet row; icons a row of the icon sheet.
inline constexpr int kTilesPerRow = 16;
inline constexpr int kIconsPerRow = 10;
// Rows of the icon sheet: enough for the leader mark, cell 462.
inline constexpr int kIconRows = 47;
// The leader mark paints only a 10 x 10 square at its cell's top-left corner, in its left colour.
inline constexpr int kLeaderIcon = 462;

// The colour of light tile n, of dark tile n, and of the red sheet.
inline int32_t LightTile(int n) { return RGB(20 + 10 * n, 120, 20); }
inline int32_t DarkTile(int n) { return RGB(10, 10, 20 + 10 * n); }
inline constexpr int32_t kRedTile = RGB(230, 20, 20);
// Icon n: its left half and its right half differ, so a mirrored icon shows.
inline int32_t IconLeft(int n) { return RGB(200, n % 250, 40); }
inline int32_t IconRight(int n) { return RGB(40, n % 250, 200); }
// Counter for strength s of counter row r.
inline int32_t Counter(int s, int r) { return RGB(s, r, 77); }
// Flags of nation n: 21 x 14 and 20 x 13.
inline int32_t Flag(int n) { return RGB(40 * n, 200, 99); }
inline int32_t SmallFlag(int n) { return RGB(40 * n, 200, 98); }
// Tiny flag of nation n, 9 x 9 (loaded only by LoadTinyFlags).
inline int32_t TinyFlag(int n) { return RGB(40 * n, 100, 97); }
// Marker column n paints a 4 x 4 square at (6 n, 0) of its cell.
inline int32_t Marker(int n) { return RGB(255, 20 * n, 255); }
inline int MarkerX(int n) { return 6 * n; }
// Contour cell c and battle marker kind k paint a 4 x 4 square at (30, 20) and (10, 10).
inline int32_t Contour(int c) { return RGB(120, 60, c); }
inline int32_t Wreck(int k) { return RGB(60, 120, k); }

// Fills the w x h rectangle at (x, y).
inline void Fill(Surface& surface, int x, int y, int w, int h, int32_t colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) surface.SetPixel(i, j, colour);
}

// Loads every sheet of the hex drawing with the colours above, for the default 60 x 50 cells.
inline void LoadDrawingSheets() {
  hex_width = icon_width = 60;
  hex_height = icon_height = 50;
  hex_top_edge = 30;
  column_step = 45;
  row_step = 50;
  flag_offset_x = 20;
  flag_offset_y = 30;
  // The whole cell counts as the hex, so a tile covers it.
  hex_mask_dc = Surface(60, 50);
  for (int g = 0; g < 3; ++g) {
    Surface& light = light_tile_dc[static_cast<size_t>(g)];
    Surface& dark = dark_tile_dc[static_cast<size_t>(g)];
    light = Surface(60 * kTilesPerRow, 50);
    dark = Surface(60 * kTilesPerRow, 50);
    for (int n = 0; n < kTilesPerRow; ++n) {
      Fill(light, 60 * n, 0, 60, 50, LightTile(n));
      Fill(dark, 60 * n, 0, 60, 50, DarkTile(n));
    }
  }
  red_tile_dc = Surface(60 * kTilesPerRow, 50);
  red_tile_dc.Clear(kRedTile);

  // Icons are opaque: their mask is black over the whole cell.
  icons_dc = Surface(60 * kIconsPerRow, 50 * kIconRows);
  icons_mask_dc = Surface(60 * kIconsPerRow, 50 * kIconRows);
  icons_per_row = kIconsPerRow;
  for (int n = 0; n < kIconsPerRow * kIconRows; ++n) {
    const int x = 60 * (n % kIconsPerRow), y = 50 * (n / kIconsPerRow);
    if (n == kLeaderIcon) {
      Fill(icons_mask_dc, x, y, 60, 50, RGB(255, 255, 255));
      Fill(icons_mask_dc, x, y, 10, 10, 0);
      Fill(icons_dc, x, y, 10, 10, IconLeft(n));
      continue;
    }
    Fill(icons_dc, x, y, 30, 50, IconLeft(n));
    Fill(icons_dc, x + 30, y, 30, 50, IconRight(n));
  }

  counters_dc = Surface(320, 24 * 6);
  for (int r = 0; r < 12; ++r)
    for (int s = 1; s <= 20; ++s) Fill(counters_dc, 16 * (s - 1), 12 * r, 16, 12, Counter(s, r));
  flag_strip_dc = Surface(21 * 6, 14);
  flag_strip02_dc = Surface(20 * 6, 13);
  for (int n = 1; n < 6; ++n) {
    Fill(flag_strip_dc, 21 * n, 0, 21, 14, Flag(n));
    Fill(flag_strip02_dc, 20 * n, 0, 20, 13, SmallFlag(n));
  }

  // Markers: the mask white but for each column's square.
  fx_dc = Surface(60 * 9, 50);
  fx_mask_dc = Surface(60 * 9, 50);
  fx_mask_dc.Clear(RGB(255, 255, 255));
  for (int n = 0; n < 9; ++n) {
    Fill(fx_dc, 60 * n + MarkerX(n), 0, 4, 4, Marker(n));
    Fill(fx_mask_dc, 60 * n + MarkerX(n), 0, 4, 4, 0);
  }
  // Railway pieces: direction d darkens a 4 x 4 square at (8 d, 44).
  hexside_mask_dc = Surface(60 * 6, 50);
  hexside_mask_dc.Clear(RGB(255, 255, 255));
  for (int d = 1; d <= 6; ++d) Fill(hexside_mask_dc, 60 * (d - 1) + 8 * d, 44, 4, 4, 0);
  // Contours and battle markers, masked.
  contour_dc = Surface(60 * kTilesPerRow, 50);
  contour_mask_dc = Surface(60 * kTilesPerRow, 50);
  contour_mask_dc.Clear(RGB(255, 255, 255));
  for (int c = 1; c < kTilesPerRow; ++c) {
    Fill(contour_dc, 60 * c + 30, 20, 4, 4, Contour(c));
    Fill(contour_mask_dc, 60 * c + 30, 20, 4, 4, 0);
  }
  casualties_dc = Surface(60 * 6, 100);
  Fill(casualties_dc, 0, 0, 60 * 6, 50, RGB(255, 255, 255));
  for (int k = 0; k < 6; ++k) {
    Fill(casualties_dc, 60 * k + 10, 10, 4, 4, 0);
    Fill(casualties_dc, 60 * k + 10, 60, 4, 4, Wreck(k));
  }
}

// Fills the tiny-flag strip (9 x 9 flags of nations 1 to 5) with the colours above.
inline void LoadTinyFlags() {
  flag_strip03_dc = Surface(9 * 6, 9);
  for (int n = 1; n < 6; ++n) Fill(flag_strip03_dc, 9 * n, 0, 9, 9, TinyFlag(n));
}

}  // namespace drawing_sheets
