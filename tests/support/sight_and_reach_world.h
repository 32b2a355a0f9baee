#pragma once
// A small world for the sight, zone and reach rules: the map grids they read (terrain and links,
// control, elevation, land masses, sight, zones, weather), a movement-cost table of every terrain kind
// and move mode, the sight effect of each terrain, and units placed in hex stacks. Header-only.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "tests/support/game_world.h"

// Terrain kinds the tests name.
namespace Terrain {
enum : uint8_t {
  sea = 0, clear = 1, river = 2, swamp = 3, marsh = 4, city = 5, airfield = 6, forest = 7, hills = 8,
  mountain = 9, woods = 10, river_b = 11, river_c = 12, village = 13, port = 14, glacier = 15, lake = 16,
  desert = 17, rough = 18, beach = 19
};
}
// Move modes the tests name.
namespace Mode {
enum : int16_t { foot = 0, wheeled = 1, tracked = 2, air = 5, naval = 6, land_only = 8, rail = 9 };
}
inline constexpr int kTerrainKinds = 20;
inline constexpr int kMoveModes = 10;

// The cost of a move mode entering a terrain kind in dry weather (ground condition 0): roads and
// clear ground 1, rough kinds 2 to 4, rivers 3, sea and lakes only for ships, the air mode 1 anywhere.
inline int TestMoveCost(int terrain, int mode, int condition) {
  if (mode == Mode::air) return 1;
  const bool water = terrain == Terrain::sea || terrain == Terrain::lake;
  if (mode == Mode::naval) return water || terrain == Terrain::port ? 1 : 255;
  if (water || terrain == Terrain::glacier) return 255;
  int cost = 1;
  switch (terrain) {
    case Terrain::river: case Terrain::river_b: case Terrain::river_c: cost = 3; break;
    case Terrain::swamp: case Terrain::marsh: cost = 4; break;
    case Terrain::forest: case Terrain::woods: case Terrain::hills: cost = 2; break;
    case Terrain::mountain: cost = mode == Mode::foot ? 3 : 254; break;
    case Terrain::rough: cost = 2; break;
    default: break;
  }
  return cost + condition;  // mud and frost slow every step by the condition's number
}

// Fills the reference tables the rules read: `move_costs` by TestMoveCost, fuel for the wheeled,
// tracked and air modes, and sight: mountains and hills raise a hex, forests, woods, cities and
// villages hinder.
inline void SetSightAndReachTables() {
  move_costs.Redim(kTerrainKinds - 1, kMoveModes - 1, 2);
  for (int t = 0; t < kTerrainKinds; ++t)
    for (int m = 0; m < kMoveModes; ++m)
      for (int c = 0; c <= 2; ++c) move_costs(t, m, c) = static_cast<uint8_t>(TestMoveCost(t, m, c));
  move_mode_uses_fuel.Redim(kMoveModes - 1);
  for (int m : {Mode::wheeled, Mode::tracked, Mode::air}) move_mode_uses_fuel(m) = 1;
  terrain_los.Redim(kTerrainKinds - 1);
  terrain_los(Terrain::mountain) = 255;
  terrain_los(Terrain::hills) = 255;
  for (int t : {Terrain::forest, Terrain::woods, Terrain::city, Terrain::village}) terrain_los(t) = 1;
}

// A world of columns x rows clear hexes (land mass 1, height 0, nobody's, unseen, no zones, dry) with
// `units` (unit 1 first, off the map): nation 1 (side 1) allied with nation 2, both at war with nation 3
// (side 2), and stack limit 30. The options are their defaults for these rules.
inline void MakeSightAndReachWorld(int columns, int rows, const std::vector<WorldUnit>& units) {
  MakeSmallWorld(columns, rows, units, 3, 2);
  NationRecord.side(3) = 2;
  for (int n : {1, 2}) {
    alliance_matrix(n, 3) = alliance_matrix(3, n) = 0;
    war_matrix(n, 3) = war_matrix(3, n) = 1;
  }
  SetSightAndReachTables();
  const int mx = map_max_x, my = map_max_y;
  for (int y = 0; y <= my; ++y)
    for (int x = 0; x <= mx; ++x) terrain_map.Cell(x, y, 0) = Terrain::clear;
  elevation_map.Redim(mx, my);
  elevation_map.Fill(127);
  land_mass.Redim(mx, my);
  land_mass.Fill(1);
  recon_map.Redim(1, mx, my);
  zoc_map.Redim(1, mx, my);
  weather_map.Redim(mx, my);
  maze.Redim(mx, my);
  stack_limit = 30;
  current_side = 1;
  current_nation = 1;
  turn = 2;
  scenario_type = 0;
  computer_busy = 0;
  ground_condition = 0;
  weather = 0;
  reverse_move = 0;
  Weather_Rules = 0;
  Naval_Air_Rules = 0;
  Naval_Transport = 0;
  Show_unspotted = 0;
  generic_build3 = generic_build4 = -1;
}

// Ends a sight-and-reach world: no game tables, and the rules and the play state it set back as a fresh
// program has them, so that the next test meets none of its settings.
inline void EndSightAndReachWorld() {
  ClearGameState();
  stack_limit = 0;
  current_side = current_nation = 0;
  turn = 0;
  computer_busy = 0;
  cur_layer_air = 0;
  ground_condition = 0;
  weather = 0;
  reverse_move = 0;
  Weather_Rules = 0;
  Naval_Air_Rules = 0;
  Naval_Transport = 0;
  Show_unspotted = 0;
  generic_build3 = generic_build4 = 0;
}

// Puts unit u into the stack of its layer at (x, y) with the listed (UnitField, value) pairs set first.
inline void PlaceTestUnit(int u, int x, int y, std::initializer_list<std::pair<int, int>> fields = {}) {
  for (const auto& [field, value] : fields) unit_table(u, field) = static_cast<int16_t>(value);
  PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
}

// Marks every hex of the map seen (layer 1) by the side to move.
inline void SeeWholeMap() { recon_map.Fill(1); }

// Links hex (x, y) and its neighbour toward `direction` by a road on both facing hexsides; nothing when
// the neighbour lies off the map.
inline void LinkHexes(int16_t x, int16_t y, int16_t direction, uint8_t link = 1) {
  int16_t nx = x, ny = y;
  StepToNeighbourHex(nx, ny, direction);
  if (nx < 0 || ny < 0 || nx > map_max_x || ny > map_max_y) return;
  terrain_map.Cell(x, y, direction) = link;
  terrain_map.Cell(nx, ny, OppositeDirection(direction)) = link;
}
