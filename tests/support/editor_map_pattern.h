#pragma once
// Puts the pattern map of map_pattern.h into the map editor's document (and names its hexes in the
// open hex-name files), for the editor's tests and for the program that writes maps for the game's.

#include <cstdint>

#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/map_document.h"
#include "tests/support/map_pattern.h"

// Every grid of the document, at its current size, as the pattern has it; names too when `names`.
inline void FillEditorMapWithPattern(bool names = true) {
  using namespace map_pattern;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      ed_terrain_map(x, y, 0) = static_cast<uint8_t>(Terrain(x, y));
      for (int d = 1; d <= 6; ++d) ed_terrain_map(x, y, d) = static_cast<uint8_t>(Link(x, y, d));
      ed_tile_map(x, y) = static_cast<int16_t>(Tile(x, y));
      ed_control_map(x, y, 0) = static_cast<uint8_t>(Controller(x, y));
      ed_control_map(x, y, 1) = static_cast<uint8_t>(ObjectiveKind(x, y));
      ed_original_owner(x, y) = static_cast<uint8_t>(OriginalOwner(x, y));
      ed_deployment_nation(x, y) = static_cast<int16_t>(Deployment(x, y));
      ed_land_mass(x, y) = static_cast<int16_t>(LandMass(x, y));
      ed_elevation_map(x, y) = static_cast<uint8_t>(Elevation(x, y));
      if (names && Named(x, y)) WriteHexName(static_cast<int16_t>(x), static_cast<int16_t>(y), Name(x, y));
    }
}
