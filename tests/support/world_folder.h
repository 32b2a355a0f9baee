#pragma once
// A small world game in a test's game folder: world.dat and the sector maps of a grid of sectors (each a
// map set as the map editor saves it, land held by a nation, with names and pictures), and the game's
// tables set up for it (nations, sides, units in world coordinates). Header-only, for the game's suites.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo/hex_map.h"
#include "game/data/game_state.h"
#include "game/data/scenario_file.h"
#include "game/data/world_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/data/options_file.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/support/game_world.h"

// The shape of a test world.
struct WorldShape {
  int columns = 4;  // sector columns
  int rows = 3;     // sector rows
  int width = 4;    // w: highest column inside a sector map
  int height = 3;   // h: highest row inside a sector map
};

// Paints sector (c, r)'s map (its hexes 1..w by 1..h are the world's) before it is written.
using SectorPainter = std::function<void(DemoMap& map, int c, int r)>;

// Writes "\world\world.dat" with the four numbers.
inline void WriteWorldDescription(int max_col, int max_row, int width, int height) {
  CreateFolder(GamePath("\\world"));
  WriteWholeFile(GamePath("\\world\\world.dat"), "\"sector columns\"," + std::to_string(max_col) + "\r\n\"sector rows\"," +
                                                     std::to_string(max_row) + "\r\n\"sector width\"," +
                                                     std::to_string(width) + "\r\n\"sector height\"," +
                                                     std::to_string(height) + "\r\n");
}

// The colours of the test terrain kinds in the sector pictures: kind k is (k * 20, 100, 200 - k * 10).
inline std::vector<uint32_t> WorldTestColours() {
  std::vector<uint32_t> colours;
  for (uint32_t k = 0; k < 20; ++k) colours.push_back((k * 20) | (100u << 8) | ((200 - k * 10) << 16));
  return colours;
}

// World hex (wx, wy)'s name in the test sectors: "W<wx>,<wy>".
inline std::string WorldHexName(int wx, int wy) { return "W" + std::to_string(wx) + "," + std::to_string(wy); }

// Writes world.dat and every sector map of `shape`: clear land (kind 1) held by nation 1 with every world
// hex named by WorldHexName, then whatever `paint` adds. No window file is written, and those of an
// earlier world (with its objective file) are deleted.
inline void WriteWorldFolder(const WorldShape& shape, const SectorPainter& paint = {}) {
  // Windows and objective tables of a world written before are of another world now.
  for (const char* stale : {"\\world\\s0000.map", "\\world\\mobj.dat"})
    if (FileExists(GamePath(stale))) DeleteFile(GamePath(stale));
  WriteWorldDescription(shape.columns - 1, shape.rows - 1, shape.width, shape.height);
  CreateFolder(GamePath("\\worldsectors"));
  for (int c = 0; c < shape.columns; ++c)
    for (int r = 0; r < shape.rows; ++r) {
      DemoMap map = ClearMap(shape.width + 1, shape.height + 1);
      for (int x = 1; x <= shape.width; ++x)
        for (int y = 1; y <= shape.height; ++y)
          map.names.emplace_back(map.Hex(x, y), WorldHexName(x + c * shape.width, y + r * shape.height));
      if (paint) paint(map, c, r);
      WriteDemoMapSet(map, GamePath(SectorFile(c, r, "map")), WorldTestColours());
    }
}

// Puts an objective of `kind` held by `owner` (home `home`, 0 for the owner) at world hex (wx, wy) of a
// painter's sector (c, r), when the hex lies in it.
inline void PaintObjective(DemoMap& map, const WorldShape& shape, int c, int r, int wx, int wy, int kind, int owner,
                           int home = 0, int terrain = 1) {
  const int x = wx - c * shape.width, y = wy - r * shape.height;
  if (x < 1 || y < 1 || x > shape.width || y > shape.height) return;
  map.Kind(x, y) = static_cast<uint8_t>(terrain);
  map.Controller(x, y) = static_cast<uint8_t>(owner);
  map.ObjectiveKind(x, y) = static_cast<uint8_t>(kind);
  map.home_nation[static_cast<size_t>(map.Hex(x, y))] = static_cast<int16_t>(home == 0 ? owner : home);
}

// The game's tables for a world game of `nations` nations (nation n on side n's side: odd nations side 1,
// even ones side 2, each nation its own home code; sides 1 and 2 at war) and `units` in world coordinates
// (status -2, arrived at turn 0).
inline void MakeWorldGame(int nations, const std::vector<WorldUnit>& units) {
  scenario_type = 2;  // before the tables are made: a battle keeps its stocks per side
  MakeSmallWorld(1, 1, units, nations, 2);
  for (int a = 1; a <= nations; ++a) {
    NationRecord.side(a) = static_cast<uint8_t>(a % 2 == 1 ? 1 : 2);
    NationRecord.home_code(a) = static_cast<int16_t>(a);
    NationRecord.production_factor(a) = 1;
  }
  for (int a = 1; a <= nations; ++a)
    for (int b = 1; b <= nations; ++b) {
      alliance_matrix(a, b) = NationRecord.side(a) == NationRecord.side(b);
      war_matrix(a, b) = NationRecord.side(a) != NationRecord.side(b);
    }
  NationRecord.production_factor(0) = 1;
}

// Leaves no world behind: the world's numbers, tables and open files.
inline void ForgetWorld() {
  world_sector_max_col = world_sector_max_row = sector_width = sector_height = 0;
  world_max_x = world_max_y = world_sectors = world_wraps = 0;
  sector_col = sector_row = loaded_sector_col = loaded_sector_row = 0;
  world_objective_count = 0;
  world_objectives.Erase();
  world_objective_xy.Erase();
  world_control_map.Erase();
  sector_summary.Erase();
  home_objective_value.clear();
  side_airfields.Erase();
  world_picture_dc = Surface();
  scenario_type = 0;
  turn = 0;
  current_side = 0;
  current_nation = 0;
  map_file.clear();
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  CloseFile(17);
}
