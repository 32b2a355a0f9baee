#pragma once
// A person drawing roads and rivers in the map editor's main window on the demo tile sheet: a tile
// picked on the tile sheet window with auto-tiling then turned on, hexes clicked one by one on the map
// picture, and the road and river sides that a tile's picture shows, read off the sheet. Serves the
// editor's suite and the exchange writer that draws a map for the game's suite, so it asserts nothing.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"

namespace demo_sheet_drawing {

// The hex directions by name.
enum Direction { SE = 1, S, SW, NW, N, NE };
// The demo's road brown, river blue and railway grey, as the sheet's pixels hold them.
inline constexpr uint32_t kRoadColour = 0x4C6880;
inline constexpr uint32_t kRiverColour = 0xAA6C3E;
inline constexpr uint32_t kRailColour = 0x383234;
// A hex by column and row.
using Hex = std::pair<int, int>;

// The direction opposite `direction`.
inline int Opposite(int direction) { return direction > 3 ? direction - 3 : direction + 3; }

// The pixel of a 60 x 50 hex cell that tells whether a road or river leaves by the side toward
// `direction`: seven tenths of the way from the middle of the cell to the middle of that side.
inline std::pair<int, int> SideProbe(int direction) {
  const double side_x[] = {52.5, 30.0, 7.5, 7.5, 30.0, 52.5}, side_y[] = {37.5, 49.5, 37.5, 12.5, 0.5, 12.5};
  return {static_cast<int>(30 + 0.7 * (side_x[direction - 1] - 30)), static_cast<int>(25 + 0.7 * (side_y[direction - 1] - 25))};
}

// The directions in which tile t's picture on `sheet` carries a feature of `colour` to its side.
inline std::set<int> FeatureSides(const Surface& sheet, int tile, uint32_t colour) {
  std::set<int> sides;
  for (int d = 1; d <= 6; ++d) {
    const auto [x, y] = SideProbe(d);
    if (static_cast<uint32_t>(sheet.GetPixel((tile % 16) * 60 + x, (tile / 16) * 50 + y)) == colour) sides.insert(d);
  }
  return sides;
}

// The first tile of the sheet whose picture shows exactly these road, river and railway sides; -1 when
// none does.
inline int TileShowing(const Surface& sheet, const std::set<int>& roads, const std::set<int>& rivers,
                       const std::set<int>& rails = {}) {
  for (int t = 0; t <= max_tile; ++t)
    if (FeatureSides(sheet, t, kRoadColour) == roads && FeatureSides(sheet, t, kRiverColour) == rivers &&
        FeatureSides(sheet, t, kRailColour) == rails)
      return t;
  return -1;
}

// Picks tile t on the tile sheet window (which turns auto-tiling off), then turns auto-tiling on again
// with the main window's button; false when the pick or the button did not take.
inline bool PickWithAutoTile(int tile) {
  ClickOn(*Form2->Picture2, vbLeftButton, (tile % 16) * 60 + 30.0f, (tile / 16) * 50 + 25.0f);
  if (current_tile != tile) return false;
  ClickControl(*Form1->Command2);
  return Form1->Command2->Caption() == "Auto-Tile On";
}

// A left click in the middle of hex (x, y) on the main window's map picture.
inline void ClickHex(Hex hex) {
  const float px = static_cast<float>(ed_hex_pixel(hex.first, hex.second, 0) - ed_column_step * ed_view_left + 30);
  const float py = static_cast<float>(ed_hex_pixel(hex.first, hex.second, 1) - ed_row_step * ed_view_top + 25);
  ClickOn(*Form1->Picture1, vbLeftButton, px, py);
}

// The hex one step from `hex` toward `direction`.
inline Hex Step(Hex hex, int direction) {
  int16_t x = static_cast<int16_t>(hex.first), y = static_cast<int16_t>(hex.second);
  StepToNeighbourHex(x, y, static_cast<int16_t>(direction));
  return {x, y};
}

// A straight line of `count` hexes from `start` toward `direction`.
inline std::vector<Hex> Line(Hex start, int direction, int count) {
  std::vector<Hex> hexes{start};
  while (static_cast<int>(hexes.size()) < count) hexes.push_back(Step(hexes.back(), direction));
  return hexes;
}

// Clicks every hex of `hexes`, in order.
inline void ClickHexes(const std::vector<Hex>& hexes) {
  for (const Hex& hex : hexes) ClickHex(hex);
}

}  // namespace demo_sheet_drawing
