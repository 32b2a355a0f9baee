#pragma once
// A small world for the computer opponent's core: the sight-and-reach world (nation 1 and its ally
// nation 2 on side 1, the enemy nation 3 on side 2, every hex clear, seen and nobody's) in a program
// folder of the test's own with the unit-name file open, and the computer's own state (its values, the
// chosen target, the order texts, the step word) cleared before and after each test. Header-only.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/side_files.h"
#include "game/data/shown_unit_names.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/move_state.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/sight_and_reach_world.h"
#include "tests/support/temp_game_folder.h"

// One unit of the computer's world: where it stands and what the core's rules read of it.
struct CoreUnit {
  int16_t x = -1, y = -1;   // its hex; -1 leaves it off the map (status -2)
  int16_t nation = 1;       // 1 ours, 2 the ally, 3 the enemy
  int16_t clss = 0;         // UnitClass
  int16_t strength = 5;     // factors (full strength the same)
  int16_t layer = 0;        // 0 ground, 1 air
  int16_t target_type = 0;  // equipment word 9: 0 soft, 1 hard, 2 air, 3 naval
  int16_t move_mode = 3;    // unit and equipment move mode (3 leg)
};

class ComputerCoreWorld : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    // The world's tables are its own: none that an earlier test's start window read.
    FreeReferenceTables();
    SetInstantWaits(true);
    OpenUnitNameFile();
    ResetCore();
  }
  void TearDown() override {
    ResetCore();
    CloseAllFiles();
    EndSightAndReachWorld();
    ResetTestHooks();
    SetInstantWaits(false);
  }

  static void ResetCore() {
    ResetComputerNationValues();
    RecordAiSteps(false);
    ClearOrderTexts();
    target_unit = 0;
    ai_phase = 0;
    debug_mode = 0;
    move_stop_code = 0;
    last_fire_firer = last_fire_target = 0;
    own_objectives.Erase();
    hostile_objectives.Erase();
    own_objective_count = hostile_objective_count = 0;
    objective_count = 0;
    scenario_type = 0;
    Partisans = 0;
  }

  // Makes a columns x rows world with the units (unit 1 first) placed in their hexes, side 1 to move
  // for nation 1. Each unit is spotted, in good order, with ammunition, full strength and move rate 3.
  static void Make(const std::vector<CoreUnit>& units, int columns = 12, int rows = 12) {
    std::vector<WorldUnit> world;
    for (const CoreUnit& u : units)
      world.push_back({u.layer, u.strength, u.nation, static_cast<int16_t>(u.nation == 3 ? 2 : 1), u.clss});
    MakeSightAndReachWorld(columns, rows, world);
    SeeWholeMap();
    for (int u = 1; u <= unit_count; ++u) {
      const CoreUnit& c = units[static_cast<size_t>(u - 1)];
      SetUnitFields(u, {{UnitField::full_strength, c.strength}, {UnitField::move_mode, c.move_mode},
                        {UnitField::move_rate, 3}, {UnitField::ammo, 5}, {UnitField::max_ammo, 5},
                        {UnitField::spotted, 1}, {UnitField::EnterTurn, 1}, {UnitField::mapx, c.x},
                        {UnitField::mapy, c.y}});
      SetEquipmentWords(u, {{9, c.target_type}, {16, c.move_mode}});
      if (c.x >= 0) {
        unit_table(u, UnitField::status) = 0;
        PlaceUnitInHex(c.x, c.y, static_cast<int16_t>(u));
      }
    }
  }

  // The objectives (x, y, owner) as rows 1.. of `objectives`, their hexes controlled by the owner and
  // marked with objective kind 1.
  static void SetObjectives(std::initializer_list<std::vector<int>> rows) {
    objective_count = static_cast<int16_t>(rows.size());
    objectives.Redim(objective_count, 5);
    int k = 0;
    for (const auto& r : rows) {
      ++k;
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(r[0]);
      objectives(k, ObjectiveField::y) = static_cast<int16_t>(r[1]);
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(r[2]);
      objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(r[2]);
      control_map.Cell(r[0], r[1], 0) = static_cast<uint8_t>(r[2]);
      control_map.Cell(r[0], r[1], 1) = 1;
    }
  }

  static int16_t F(int u, int field) { return unit_table(u, field); }

  TempGameFolder folder_;
};
