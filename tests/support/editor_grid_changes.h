#pragma once
// What an edit changed in the map editor's document: every per-hex grid is taken before the edit, and
// afterwards each cell that differs is listed as "<grid>(x, y) <new value>" (hexsides as
// "side(x, y, d)"), so a test states an edit's whole effect as a short list.

#include <algorithm>
#include <string>
#include <vector>

#include "mapeditor/document/map_document.h"

// The document's grids at one moment.
struct EditorGrids {
  VbTable<uint8_t> terrain;
  VbTable<int16_t> tiles;
  VbTable<uint8_t> control;
  VbTable<uint8_t> owners;
  VbTable<int16_t> deployment;
  VbTable<int16_t> land_mass;
  VbTable<uint8_t> elevation;
};

// True when two tables have the same bounds and every element alike.
template <typename T>
bool SameCells(const VbTable<T>& a, const VbTable<T>& b) {
  for (int dimension = 1; dimension <= 3; ++dimension)
    if (a.Upper(dimension) != b.Upper(dimension)) return false;
  return std::equal(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

inline EditorGrids CaptureEditorGrids() {
  return {ed_terrain_map, ed_tile_map, ed_control_map, ed_original_owner, ed_deployment_nation, ed_land_mass,
          ed_elevation_map};
}

// The cells of the document that differ from `before` (which must be of the same size), grid by grid.
inline std::vector<std::string> ChangedCells(const EditorGrids& before) {
  std::vector<std::string> changes;
  const auto note = [&changes](const std::string& grid, int x, int y, int value, int layer = -1) {
    std::string place = "(" + std::to_string(x) + ", " + std::to_string(y);
    if (layer >= 0) place += ", " + std::to_string(layer);
    changes.push_back(grid + place + ") " + std::to_string(value));
  };
  for (int y = 0; y <= ed_map_max_y; ++y)
    for (int x = 0; x <= ed_map_max_x; ++x) {
      if (ed_terrain_map(x, y, 0) != before.terrain(x, y, 0)) note("terrain", x, y, ed_terrain_map(x, y, 0));
      for (int side = 1; side <= 6; ++side)
        if (ed_terrain_map(x, y, side) != before.terrain(x, y, side)) note("side", x, y, ed_terrain_map(x, y, side), side);
      if (ed_tile_map(x, y) != before.tiles(x, y)) note("tile", x, y, ed_tile_map(x, y));
      if (ed_control_map(x, y, 0) != before.control(x, y, 0)) note("controller", x, y, ed_control_map(x, y, 0));
      if (ed_control_map(x, y, 1) != before.control(x, y, 1)) note("objective", x, y, ed_control_map(x, y, 1));
      if (ed_original_owner(x, y) != before.owners(x, y)) note("owner", x, y, ed_original_owner(x, y));
      if (ed_deployment_nation(x, y) != before.deployment(x, y)) note("deployment", x, y, ed_deployment_nation(x, y));
      if (ed_land_mass(x, y) != before.land_mass(x, y)) note("land_mass", x, y, ed_land_mass(x, y));
      if (ed_elevation_map(x, y) != before.elevation(x, y)) note("elevation", x, y, ed_elevation_map(x, y));
    }
  return changes;
}
