#pragma once
// A world for the computer's naval steps: the computer move world with its western columns turned to
// sea (one water body, land mass 2) and the rest land (land mass 1). Header-only, like game_world.h.

#include <cstdint>
#include <vector>

#include "game/computer/computer_nation_values.h"
#include "game/data/reference_files.h"
#include "tests/support/computer_move_world.h"

namespace NavalWorld {
inline constexpr int kSeaMass = 2, kLandMass = 1;
inline constexpr int kSubmarine = 11, kCarrier = 14, kTransport = 17, kDepot = 18, kArtillery = 4;
inline constexpr int kNaval = 3, kAir = 2;
inline constexpr int16_t kMineRecord = 90;
}  // namespace NavalWorld

// columns x rows, columns 0..sea_columns-1 sea; every nation played by the computer with tactical
// command; side 1 moves (nation 1), the side's first nation (side_phases_done 0).
inline void MakeNavalWorld(int columns, int rows, int sea_columns, const std::vector<WorldUnit>& units) {
  MakeComputerMoveWorld(columns, rows, units);
  for (int x = 0; x < sea_columns && x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
      land_mass(x, y) = NavalWorld::kSeaMass;
      control_map.Cell(x, y, 0) = 0;
    }
  for (int n = 1; n <= nation_count; ++n) {
    NationRecord.ai_posture(n) = 11;
    NationRecord.tactical_command(n) = 1;
  }
  side_phases_done = 0;
  // The mine's equipment record: no unit of the world is a mine until a test makes one.
  generic_build4 = NavalWorld::kMineRecord;
}

// Makes unit u a ship of class `clss` on (x, y): naval move mode and target type, fuel and ammunition.
inline void PutShip(int u, int x, int y, int clss, int move_rate = 6, int weapon_range = 0) {
  PutComputerUnit(u, x, y, MoveMode::naval, move_rate, NavalWorld::kNaval);
  SetUnitFields(u, {{UnitField::clss, clss}, {UnitField::weapon_range, weapon_range}});
}

inline void ClearNavalWorld() {
  side_phases_done = 0;
  generic_build4 = 0;
  generic_depot = 0;
  ClearComputerMoveWorld();
}
