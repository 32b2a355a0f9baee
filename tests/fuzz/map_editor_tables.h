#pragma once
// The map editor's tile and terrain tables as the demo game folder has them, in which the fuzzed map
// readers look the tiles of older maps up.

#include <cstdint>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/map_document.h"

// The demo sheet's tiles and the terrain table's kinds.
inline constexpr int kFuzzTiles = 128;
inline constexpr int kFuzzTerrainKinds = 20;

// Loads tables of that size (once is enough: the readers never change them).
inline void UseDemoMapEditorTables() {
  if (max_tile == kFuzzTiles - 1) return;
  max_tile = kFuzzTiles - 1;
  tile_terrain.Redim(max_tile);
  for (int tile = 0; tile < kFuzzTiles; ++tile) tile_terrain(tile) = static_cast<uint8_t>(tile % kFuzzTerrainKinds);
  ed_terrain_max = kFuzzTerrainKinds - 1;
}
