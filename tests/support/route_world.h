#pragma once
// A small world for the computer route fields, the sea routes and the link fields: 6 x 5 hexes with a
// sea in the west, a port, a river down column 3 bridged by a road from the port, and a railway down
// column 4. Header-only; every call starts from the same state, whichever test ran before.
//
//        x: 0  1  2  3  4  5
//   y 0:    ~  ~  .  .  .  .
//   y 1:    ~  ~  .  R  .  .        ~ sea, P port, R river (kind 2), . clear
//   y 2:    ~  P  .  R  .  .        road: (1,2) (2,2) (3,3) (4,3) (5,3)
//   y 3:    ~  ~  .  R  .  .        railway: (4,0) down to (4,4)
//   y 4:    ~  ~  .  .  .  .
//
// Nation 1 (ours, side 1) holds every land hex; nation 2 is at war with it; nation 3 is neutral.

#include <cstdint>
#include <vector>

#include "game/computer/ai_tallies.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/dialogs/debug_switches.h"
#include "game/movement/ground_path.h"
#include "game/movement/route_field.h"
#include "tests/support/move_world.h"

namespace RouteWorld {
inline constexpr int kColumns = 6, kRows = 5;
inline constexpr int kPortX = 1, kPortY = 2;
inline constexpr int kRiverX = 3;
inline constexpr int kRailX = 4;
inline constexpr uint8_t kRiver = 2;
// Units: 1 the mover (ours), 2 an enemy, 3 another of ours, 4 a neutral.
inline constexpr int16_t kMover = 1, kEnemy = 2, kFriend = 3, kNeutral = 4;
}  // namespace RouteWorld

// Lays a railway (link 2 on both facing hexsides) from (x, y) along `directions`.
inline void LayRail(int x, int y, const std::vector<int16_t>& directions) {
  int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
  for (int16_t d : directions) {
    terrain_map.Cell(cx, cy, d) = 2;
    StepToNeighbourHex(cx, cy, d);
    terrain_map.Cell(cx, cy, OppositeDirection(d)) = 2;
  }
}

inline void MakeRouteWorld() {
  using namespace RouteWorld;
  MakeMoveWorld(kColumns, kRows,
                {WorldUnit{0, 5, 1, 1, 0}, WorldUnit{0, 5, 2, 2, 0}, WorldUnit{0, 5, 1, 1, 0}, WorldUnit{0, 5, 3, 1, 0}});
  alliance_matrix(1, 3) = alliance_matrix(3, 1) = 0;
  alliance_matrix(2, 3) = alliance_matrix(3, 2) = 0;
  war_matrix(1, 3) = war_matrix(3, 1) = 0;
  land_mass.Redim(map_max_x, map_max_y);
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y < kRows; ++y) {
      const bool sea = x <= 1 && !(x == kPortX && y == kPortY);
      uint8_t kind = MoveTerrain::clear;
      if (sea) kind = MoveTerrain::sea;
      else if (x == kRiverX && y >= 1 && y <= 3) kind = kRiver;
      terrain_map.Cell(x, y, 0) = kind;
      control_map.Cell(x, y, 0) = sea ? 0 : 1;
      land_mass(x, y) = sea ? 0 : 1;
    }
  terrain_map.Cell(kPortX, kPortY, 0) = MoveTerrain::port;
  LayRoad(kPortX, kPortY, {HexDirection::south_east, HexDirection::south_east, HexDirection::south_east,
                           HexDirection::north_east});
  LayRail(kRailX, 0, {HexDirection::south, HexDirection::south, HexDirection::south, HexDirection::south});
  for (int u = 1; u <= unit_count; ++u) {
    unit_table(u, UnitField::status) = -2;
    unit_table(u, UnitField::EnterTurn) = 0;
    unit_table(u, UnitField::ammo) = 10;
  }
  treaty_until_turn.Redim(nation_count, nation_count);
  turn = 1;
  maze_kind = MazeKind::none;
  field_target_x = field_target_y = -1;
  computer_busy = 0;
  debug_mode = 0;
  Naval_Transport = 0;
  ai_class_tally_b.Erase();
  recon_map.Redim(1, map_max_x, map_max_y);
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y < kRows; ++y) recon_map(1, x, y) = 1;
}

// Puts unit u down at (x, y) as a mover of `mode` with `move_rate`, target type `target_type`.
inline void PutRouteUnit(int u, int x, int y, int16_t mode, int move_rate = 6, int target_type = 0) {
  PlaceMover(u, x, y, move_rate, 99, mode);
  unit_table(u, UnitField::status) = 0;
  unit_equipment(9, u) = static_cast<int16_t>(target_type);
}

// The field as rows of text, for messages that show the whole grid.
inline std::vector<std::vector<int>> MazeRows() {
  std::vector<std::vector<int>> rows(static_cast<size_t>(map_max_y) + 1);
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) rows[static_cast<size_t>(y)].push_back(maze(x, y));
  return rows;
}
