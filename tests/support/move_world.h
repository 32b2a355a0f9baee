#pragma once
// Small worlds for the movement tests: a terrain and move-cost table of a few kinds, a mover placed in
// a world made by MakeSmallWorld, roads and enemy nations. Header-only, like game_world.h.

#include <cstdint>
#include <vector>

#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/game_world.h"

// Terrain kinds of the move worlds and what a wheeled unit pays to enter them.
namespace MoveTerrain {
enum : uint8_t {
  sea = 0,       // impassable on land; 1 for ships and aircraft
  clear = 1,     // 2
  river = 2,     // 6
  forest = 3,    // 3
  city = 5,      // 1, and the class of a road step
  mountain = 8,  // impassable
  port = 14,     // 1, ships too
};
}
// Fills move_costs for terrain 0..14, move modes 0..9 and ground conditions 0..2 (the same for each),
// and move_mode_uses_fuel (wheeled and air units burn fuel).
inline void SetSmallMoveCosts() {
  move_costs.Redim(14, 9, 2);
  for (int t = 0; t <= 14; ++t)
    for (int m = 0; m <= 9; ++m)
      for (int g = 0; g <= 2; ++g) {
        int cost = 2;
        switch (t) {
          case MoveTerrain::sea: cost = 255; break;
          case MoveTerrain::river: cost = 6; break;
          case MoveTerrain::forest: cost = 3; break;
          case MoveTerrain::city: case MoveTerrain::port: cost = 1; break;
          case MoveTerrain::mountain: cost = 255; break;
          default: break;
        }
        if (m == MoveMode::air) cost = 1;
        if (m == MoveMode::naval) cost = t == MoveTerrain::sea || t == MoveTerrain::port ? 1 : 255;
        move_costs(t, m, g) = static_cast<uint8_t>(cost);
      }
  move_mode_uses_fuel.Redim(9);
  move_mode_uses_fuel(MoveMode::wheeled) = 1;
  move_mode_uses_fuel(MoveMode::air) = 1;
}

// A world of columns x rows clear hexes held by nation 1, with `units` (unit 1 the mover) and the sight
// and zone grids sized; nothing seen, no zones. Nations 1 and 2 are enemies at war (side 1 and 2).
inline void MakeMoveWorld(int columns, int rows, const std::vector<WorldUnit>& units) {
  MakeSmallWorld(columns, rows, units, 3, 2);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      terrain_map.Cell(x, y, 0) = MoveTerrain::clear;
      control_map.Cell(x, y, 0) = 1;
    }
  NationRecord.side(2) = 2;
  alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
  alliance_matrix(3, 2) = alliance_matrix(2, 3) = 0;
  war_matrix(1, 2) = war_matrix(2, 1) = 1;
  recon_map.Redim(1, map_max_x, map_max_y);
  zoc_map.Redim(1, map_max_x, map_max_y);
  maze.Redim(map_max_x, map_max_y);
  SetSmallMoveCosts();
  current_side = 1;
  current_nation = 1;
}

// Gives unit u the movement values of a wheeled unit (or `mode`) and puts it on hex (x, y).
inline void PlaceMover(int u, int x, int y, int move_rate, int fuel = 99, int16_t mode = MoveMode::wheeled) {
  unit_table(u, UnitField::move_mode) = mode;
  unit_table(u, UnitField::move_rate) = static_cast<int16_t>(move_rate);
  unit_table(u, UnitField::fuel) = static_cast<int16_t>(fuel);
  unit_table(u, UnitField::max_fuel) = static_cast<int16_t>(fuel);
  PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
}

// Lays a road from (x, y) along `directions`: both facing hexsides of each step get the link 1.
inline void LayRoad(int x, int y, const std::vector<int16_t>& directions) {
  int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
  for (int16_t d : directions) {
    terrain_map.Cell(cx, cy, d) = 1;
    StepToNeighbourHex(cx, cy, d);
    terrain_map.Cell(cx, cy, OppositeDirection(d)) = 1;
  }
}
