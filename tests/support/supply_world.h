#pragma once
// The turn world of tests/support/turn_world.h made ready for the supply and upkeep rules: the bomb-damage
// file open, the terrain's entrenchment values, the supply grid, the stocks of a battle (by side) and the
// options at their defaults; a unit can be given its fuel, ammunition and move values in one call, and
// the timed game messages shown are read back. Each test starts from the defaults whatever ran before.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/message_window.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/fire_world.h"
#include "tests/support/turn_world.h"

// What a unit carries and how it moves, for the supply rules.
struct Supplies {
  int clss = 0;           // UnitClass
  int strength = 10;      // factors
  int fuel = 0, max_fuel = 0;
  int ammo = 0, max_ammo = 0;
  int mode = 3;           // UnitRecord.move_mode (0 tracked, 3 leg, 4 towed, 5 air, 6 naval)
  int rate = 6;           // UnitRecord.move_rate
  int supply = 0;         // UnitRecord.supply: below 0 cut off
  int target = 0;         // equipment word 9: 0 soft, 1 hard, 2 air, 3 naval
};

class SupplyWorld : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    CreateBombDamageFile();
    ClearRecentGameMessages();
  }
  void TearDown() override {
    CloseFile(kBombDamageFileNumber);
    Prestige_Production = 0;
    Replacement_Rule = 0;
    ground_condition = 0;
    debug_mode = 0;
    cur_unit = 0;
    terrain_values.Erase();
    ClearRecentGameMessages();
    TurnWorld::TearDown();
  }

  // The turn world with `placed` units, at turn 2 with side 1 (a person's) to move, a battle whose stocks
  // are its sides' (side 1 and side 2 with 100 fuel and 100 ammunition each), advanced supply and the
  // standard replacement rule. Clear ground has the least entrenchment 0 and the most 2 (tenfold in the
  // unit's word).
  void MakeSupplyWorld(const std::vector<Placed>& placed, bool north_computer = false, bool south_computer = false) {
    scenario_type = 0;
    Make(placed, north_computer, south_computer);
    scenario_type = 0;
    turn = 2;
    current_side = 1;
    current_nation = 1;
    Supply_Rules = 2;
    Prestige_Production = 1;
    Replacement_Rule = 0;
    NationRecord.fuel_stock.Redim(side_count);
    NationRecord.ammo_stock.Redim(side_count);
    for (int s = 1; s <= side_count; ++s) NationRecord.fuel_stock(s) = NationRecord.ammo_stock(s) = 100;
    terrain_values.Redim(19, 1);
    terrain_values(Terrain::clear, 1) = 2;
    terrain_values(Terrain::city, 0) = 3;
    terrain_values(Terrain::city, 1) = 5;
    terrain_values(9, 0) = 4;
    terrain_values(9, 1) = 6;
    supply_map.Redim(map_max_x, map_max_y);
    ListSideAirfields();
  }

  // Gives unit u its supplies, moves and class.
  static void Supply(int u, const Supplies& s) {
    SetUnitFields(u, {{UnitField::clss, s.clss},
                      {UnitField::strength, s.strength},
                      {UnitField::full_strength, s.strength},
                      {UnitField::fuel, s.fuel},
                      {UnitField::max_fuel, s.max_fuel},
                      {UnitField::ammo, s.ammo},
                      {UnitField::max_ammo, s.max_ammo},
                      {UnitField::move_mode, s.mode},
                      {UnitField::move_rate, s.rate},
                      {UnitField::supply, s.supply}});
    SetEquipmentWords(u, {{9, s.target}, {16, s.mode}, {17, s.rate}});
  }

  // The fuel and ammunition stocks of index k, as a pair.
  static std::pair<int32_t, int32_t> Stocks(int k) { return {NationRecord.fuel_stock(k), NationRecord.ammo_stock(k)}; }

  // Every timed game message shown since the test began (or since the last ClearRecentGameMessages).
  static std::vector<std::string> TimedMessages() { return RecentGameMessages(); }
};
