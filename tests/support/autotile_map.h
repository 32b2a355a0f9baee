#pragma once
// A small map for the tests of the automatic tiling, on the 32-tile sheet of map_editor_folder.h: the
// tile tables loaded, every hex clear tile 1 to start with, and helpers that put a tile (with its
// kind) into a hex and read the grids back as rows of text to compare with an expected picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

class AutotileMap : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(11);
    max_tile = 31;
    LoadTileTypes();
    LoadRoadInfo();
    ForgetTileLists();
    SetHexGeometry(60, 50, 30);
    ClearMap(3, 3);
  }
  void TearDown() override {
    ForgetTileLists();
    ResetTestHooks();
  }

  // Every hex of a map of these highest indexes clear tile 1, with no links, at level 0.
  static void ClearMap(int max_x, int max_y) {
    ed_map_max_x = static_cast<int16_t>(max_x);
    ed_map_max_y = static_cast<int16_t>(max_y);
    DimensionMapGrids();
    for (int x = 0; x <= max_x; ++x)
      for (int y = 0; y <= max_y; ++y) Put(x, y, 1);
  }
  // Hex (x, y) takes a tile and the tile's terrain kind.
  static void Put(int x, int y, int tile) {
    ed_tile_map(x, y) = static_cast<int16_t>(tile);
    ed_terrain_map(x, y, 0) = static_cast<uint8_t>(TerrainOfTile(tile));
  }
  // The tiles of the map as rows of text: row y lists the tiles of columns 0..max, blank-separated.
  static std::vector<std::string> TileRows() {
    std::vector<std::string> rows;
    for (int y = 0; y <= ed_map_max_y; ++y) {
      std::string row;
      for (int x = 0; x <= ed_map_max_x; ++x) row += (x > 0 ? " " : "") + std::to_string(ed_tile_map(x, y));
      rows.push_back(row);
    }
    return rows;
  }
  // The six hexside links of hex (x, y) as digits, HexDirection 1..6.
  static std::string Links(int x, int y) {
    std::string links;
    for (int d = 1; d <= 6; ++d) links += static_cast<char>('0' + ed_terrain_map(x, y, d));
    return links;
  }
  // Declares tile 11 (a river) a bridge whose road runs north to south.
  static void DeclareBridgeTile() { SetRoadTileSides(11, {1, 0, 0, 1, 0, 0}); }

  MapEditorFolder folder_;
};
