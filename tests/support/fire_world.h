#pragma once
// A small battlefield for the fire tests: a 6 x 6 world of open hexes with units placed in their hexes,
// their equipment words (target type, move mode, morale, icons) set, the unit-name file open in a
// program folder of the test's own, the small-arms table and the terrain effects loaded, and a way to
// make the game's dice come up as a test wants them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

// One unit of the battlefield.
struct FireUnit {
  int16_t x = 2;             // hex column
  int16_t y = 2;             // hex row
  int16_t strength = 1;      // factors
  int16_t clss = 0;          // UnitClass (0 infantry, 15 ground transport, 20 leader ...)
  int16_t side = 1;          // owning side
  int16_t nation = 1;        // owning nation
  int16_t target_type = 0;   // equipment word 9: 0 soft, 1 hard, 2 air, 3 naval
  int16_t move_mode = 3;     // equipment word 16: 3 leg, 4 towed, 0 tracked, 1 wheeled, 6 naval
  int16_t morale = 7;        // equipment word 10
  int16_t uRec = 1;          // equipment record number
  std::string name = "";     // name record ("" leaves it blank)
  int16_t soft_attack = 0;   // equipment word 2: small-arms fire power
  int16_t hard_attack = 0;   // equipment word 3: the weapons-table row of the main gun
  int16_t layer = 0;         // UnitRecord.surface_or_air: 0 ground, 1 air
};

// The first dice that SeedRandom(seed) gives, each Int(Rnd * 6) + 1.
inline std::vector<int> DiceOfSeed(uint64_t seed, size_t count) {
  SeedRandom(seed);
  std::vector<int> dice;
  for (size_t i = 0; i < count; ++i) dice.push_back(static_cast<int>(Int(Rnd() * 6) + 1));
  return dice;
}

// One draw of the generator as a test wants it: Rnd in [low, high).
struct Draw {
  double low = 0;   // least value
  double high = 1;  // first value beyond
};
// A draw with any value.
inline Draw AnyDraw() { return {}; }
// A draw that makes the die Int(Rnd * 6) + 1 come up `d`.
inline Draw DieDraw(int d) { return {(d - 1) / 6.0, d / 6.0}; }

// Seeds the game's generator so that its next draws fall where `draws` wants them (found by trying
// seeds in order).
inline void SeedForDraws(const std::vector<Draw>& draws) {
  for (uint64_t seed = 0;; ++seed) {
    SeedRandom(seed);
    bool fits = true;
    for (const Draw& draw : draws) {
      const double r = Rnd();
      if (r < draw.low || r >= draw.high) {
        fits = false;
        break;
      }
    }
    if (fits) {
      SeedRandom(seed);
      return;
    }
  }
}

// Seeds the game's generator so that its next dice are `dice` (found by trying seeds in order).
inline void SeedForDice(const std::vector<int>& dice) {
  for (uint64_t seed = 0;; ++seed)
    if (DiceOfSeed(seed, dice.size()) == dice) {
      SeedRandom(seed);
      return;
    }
}

class FireWorld : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    SetInstantWaits(true);
    OpenUnitNameFile();
    // Sight lines are traced on the map's pixel grid: the default cell, whatever an earlier test read.
    hex_width = 60;
    hex_height = 50;
    column_step = 45;
    row_step = 50;
    sa_table.Redim(10, 15);
    terrain_values.Redim(19, 1);
    current_side = 2;
    current_nation = 2;
    turn = 1;
    scenario_type = 0;
    cur_unit = 0;
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    EraseAllGameTables();
    sa_table.Erase();
    terrain_values.Erase();
    unit_count = side_count = 0;
    current_side = current_nation = 0;
    turn = 0;
    hex_width = hex_height = column_step = row_step = 0;
    SetInstantWaits(false);
  }

  // Makes the world and puts the units into their hexes so that, in each hex, the unit listed first
  // heads the chain. Nation n plays side n; sides 1 and 2 are at war.
  void Make(const std::vector<FireUnit>& units, int columns = 6) {
    std::vector<WorldUnit> world;
    for (const FireUnit& u : units) world.push_back({u.layer, u.strength, u.nation, u.side, u.clss});
    MakeSmallWorld(columns, 6, world, 2, 2);
    NationRecord.side(2) = 2;
    alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
    war_matrix(1, 2) = war_matrix(2, 1) = 1;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 1;
    for (int u = unit_count; u >= 1; --u) {
      const FireUnit& f = units[static_cast<size_t>(u - 1)];
      unit_table(u, UnitField::full_strength) = f.strength;
      unit_table(u, UnitField::uRec) = f.uRec;
      unit_table(u, UnitField::move_mode) = f.move_mode;
      unit_table(u, UnitField::exp) = 100;
      unit_equipment(9, u) = f.target_type;
      unit_equipment(16, u) = f.move_mode;
      unit_equipment(10, u) = f.morale;
      unit_equipment(23, u) = static_cast<int16_t>(100 + u);
      unit_equipment(41, u) = static_cast<int16_t>(200 + u);
      unit_equipment(2, u) = f.soft_attack;
      unit_equipment(3, u) = f.hard_attack;
      if (!f.name.empty()) WriteUnitName(static_cast<int16_t>(u), f.name);
      PlaceUnitInHex(f.x, f.y, static_cast<int16_t>(u));
    }
  }

  // Puts unit `rider` into the load of `vehicle` (at the head of the load), off the hex chain.
  static void Load(int16_t rider, int16_t vehicle) {
    UnlinkUnitFromHex(rider);
    unit_table(rider, UnitField::status) = -1;
    unit_table(rider, UnitField::mounted_on) = vehicle;
    unit_table(rider, UnitField::next_unit) = unit_table(vehicle, UnitField::trans2);
    unit_table(vehicle, UnitField::trans2) = rider;
  }

  static int16_t Strength(int u) { return unit_table(u, UnitField::strength); }
  static int16_t State(int u) { return unit_table(u, UnitField::morale_state); }
  // The units of the ground chain of (x, y), head first.
  static std::vector<int> Hex(int x, int y) { return ChainFrom(ground_stack(x, y)); }
  // The lines of the combat results window.
  static std::vector<std::string> ResultLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Form21->List1->ListCount(); ++i) lines.push_back(Form21->List1->List(i));
    return lines;
  }

  TempGameFolder folder_;
};
