#pragma once
// A world for the computer's long moves, searches and attacks: a strip of clear land held by nation 1
// (the computer's, side 1), with nation 2 its enemy at war (side 2) and nation 3 neutral. Every unit
// stands off the map until a test puts it down; objectives, airfields and carriers are added by the
// helpers below. Header-only, like game_world.h.

#include <cstdint>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/dialogs/debug_switches.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/ground_path.h"
#include "game/movement/move_executor.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "game/turns/airfield_lists.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/move_world.h"

namespace ComputerMove {
// Move modes besides those of move_world.h.
inline constexpr int16_t kLegMode = 3, kTowedMode = 4;
// Equipment words the computer reads.
inline constexpr int kTargetTypeWord = 9, kSpottingWord = 14, kMoveModeWord = 16, kTechWord = 36;
}  // namespace ComputerMove

// Builds the world: columns x rows clear land of nation 1 (land mass 1, seen whole), `units` off the map
// with full strength, arrived and armed; nation 1 computer-played; stack limit 10, turn 1, side 1 to move.
inline void MakeComputerMoveWorld(int columns, int rows, const std::vector<WorldUnit>& units) {
  SetInstantMode(true);
  MakeMoveWorld(columns, rows, units);
  alliance_matrix(1, 3) = alliance_matrix(3, 1) = 0;
  land_mass.Redim(map_max_x, map_max_y);
  land_mass.Fill(1);
  treaty_until_turn.Redim(nation_count, nation_count);
  elevation_map.Redim(map_max_x, map_max_y);
  elevation_map.Fill(127);
  weather_map.Redim(map_max_x, map_max_y);
  terrain_los.Redim(14);
  terrain_values.Redim(14, 2);
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) recon_map(1, x, y) = recon_map(0, x, y) = 1;
  NationRecord.ai_posture(1) = 11;
  for (int u = 1; u <= unit_count; ++u)
    SetUnitFields(u, {{UnitField::full_strength, unit_table(u, UnitField::strength)}, {UnitField::EnterTurn, 0},
                      {UnitField::ammo, 10}, {UnitField::max_ammo, 10}});
  objectives.Redim(0, 5);
  objective_count = 0;
  own_objectives.Redim(0);
  own_objective_count = 0;
  hostile_objectives.Redim(0);
  hostile_objective_count = 0;
  airfields.Redim(0, 3);
  airfield_count = 0;
  side_airfields.Redim(0);
  hangar_table.Redim(0, 2);
  stack_limit = 10;
  turn = 1;
  maze_kind = MazeKind::none;
  field_target_x = field_target_y = -1;
  debug_mode = 0;
  ai_class_tally_b.Erase();
}

// Gives unit u a move mode, move rate, fuel and target type and puts it down on (x, y).
inline void PutComputerUnit(int u, int x, int y, int16_t mode, int move_rate, int target_type = 0, int fuel = 99) {
  PlaceMover(u, x, y, move_rate, fuel, mode);
  unit_equipment(ComputerMove::kTargetTypeWord, u) = static_cast<int16_t>(target_type);
  unit_equipment(ComputerMove::kMoveModeWord, u) = mode;
}

// Adds an objective of `owner` on (x, y) of objective kind `kind`; own ones (side 1) join own_objectives.
inline int AddObjective(int x, int y, int owner, int kind = 1) {
  const int o = AppendObjectiveRow(x, y, owner);
  control_map.Cell(x, y, 0) = static_cast<uint8_t>(owner);
  control_map.Cell(x, y, 1) = static_cast<uint8_t>(kind);
  if (NationRecord.side(owner) == 1) {
    own_objectives.RedimPreserve(++own_objective_count);
    own_objectives(own_objective_count) = static_cast<int16_t>(o);
  } else {
    hostile_objectives.RedimPreserve(++hostile_objective_count);
    hostile_objectives(hostile_objective_count) = static_cast<int16_t>(o);
  }
  return o;
}

// Adds an airfield of side 1 on (x, y) to `airfields` and `side_airfields`.
inline void AddOwnAirfield(int x, int y) {
  const int a = ++airfield_count;
  airfields.RedimPreserve(a, 3);
  airfields(a, AirfieldField::side) = 1;
  airfields(a, AirfieldField::x) = static_cast<int16_t>(x);
  airfields(a, AirfieldField::y) = static_cast<int16_t>(y);
  airfields(a, AirfieldField::turns_held) = 5;
  side_airfields.RedimPreserve(a);
  side_airfields(0) = static_cast<int16_t>(a);
  side_airfields(a) = static_cast<int16_t>(a);
}

// Every global the computer's moves set, back as a run starts.
inline void ClearComputerMoveWorld() {
  SetInstantMode(false);
  FreeGameArrays();
  ClearGameState();
  // The reference and computer tables the world sized, which the game's own clean-up leaves alone.
  terrain_values.Erase();
  terrain_los.Erase();
  move_costs.Erase();
  move_mode_uses_fuel.Erase();
  own_objectives.Erase();
  hostile_objectives.Erase();
  side_airfields.Erase();
  hangar_table.Erase();
  ClearGameOptions();
  ai_phase = 0;
  target_unit = 0;
  maze_kind = MazeKind::none;
  move_blocker = 0;
  stack_limit = 0;
  turn = 0;
  current_side = current_nation = 0;
  computer_busy = 0;
  range_limit = 0;
  cur_layer_air = 0;
  no_undo = 0;
  move_stop_code = 0;
  objective_count = own_objective_count = hostile_objective_count = airfield_count = 0;
  fuel_threshold = 0;
  scenario_type = 0;
  last_fire_firer = last_fire_target = 0;
  field_target_x = field_target_y = -1;
  ResetTestHooks();
}
