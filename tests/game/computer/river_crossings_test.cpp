// The computer's river guard on a small strip of land, and its bridging engineers in the Salt Coast.

#include "game/computer/river_crossings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/engineering_builds.h"
#include "game/commands/orders_menu.h"
#include "game/movement/hex_queries.h"
#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_tallies.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/airfield_lists.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using ComputerMove::kLegMode;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }

// Moves unit u to hex (x, y), on top of its stack.
void MoveUnitTo(int u, int x, int y) {
  UnlinkUnitFromHex(static_cast<int16_t>(u));
  PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
}

// ---- The river guard --------------------------------------------------------------------------------------

// 45 x 12 land of nation 1; a river hex (12, 5) with a road across it. Unit 1 is idle infantry of
// nation 1 at (4, 5), unit 2 a held unit of nation 1, units 3..5 enemy infantry east of the river.
class RiverGuard : public testing::Test {
 protected:
  void SetUp() override {
    MakeComputerMoveWorld(45, 12, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}, {0, 5, 2, 2, 0}, {0, 5, 2, 2, 0}});
    SetAtWar(1, 2);
    alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
    terrain_map.Cell(12, 5, 0) = MoveTerrain::river;
    LayRoad(11, 5, {HexDirection::south_east});
    PutComputerUnit(1, 4, 5, kLegMode, 30);
    PutComputerUnit(2, 2, 10, kLegMode, 0);
    unit_table(2, UnitField::moved) = 7;
    for (int u = 3; u <= 5; ++u) PutComputerUnit(u, 20, 3 + u, kLegMode, 4);
  }
  void TearDown() override {
    ground_condition = 0;
    ClearComputerMoveWorld();
  }
  static bool Guarded() { return HexDistance(Where(1).x, Where(1).y, 12, 5) == 1; }
};

TEST_F(RiverGuard, AWeakCrossingGetsTheNearestIdleInfantry) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool guarded;
  } cases[] = {
      {"the enemy is stronger at a linked river hex", [] {}, true},
      {"a battle in mud (ground condition 2) guards nothing", [] { ground_condition = 2; }, false},
      {"a river hex without links is never guarded",
       [] {
         for (int d = 1; d <= 6; ++d) terrain_map.Cell(12, 5, d) = 0;
       },
       false},
      {"own forces as strong as the enemy's",
       [] {
         for (int u = 4; u <= 5; ++u) unit_table(u, UnitField::nation) = 3;
       },
       false},
      {"a campaign: the crossing is the enemy's",
       [] {
         scenario_type = 1;
         control_map.Cell(12, 5, 0) = 2;
       },
       false},
      {"a campaign: an own crossing", [] { scenario_type = 1; }, true},
      {"idle infantry beyond 25 hexes", [] { MoveUnitTo(1, 40, 5); }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change();
    GuardRiverCrossings();
    EXPECT_EQ(Guarded(), c.guarded) << c.name;
    EXPECT_EQ(unit_table(2, UnitField::moved), 0) << c.name << ": the reserved mark is cleared";
    TearDown();
  }
}

// ---- The engineers, in the Salt Coast ------------------------------------------------------------------------

// The Salt Coast opened as a player opens it; Belmark (nation 2, side 2) is the computer's. The "Velm
// Bridging Coy" are its bridging engineers (flags 7); (13, 5) is river with no road.
class ComputerEngineers : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    Form6.Unload();
    current_side = 2;
    current_nation = 2;
    turn = 1;
    engineers_ = UnitNamed("Velm Bridging Coy");
    ASSERT_NE(engineers_, 0);
    ASSERT_EQ(unit_equipment(35, engineers_), 7);
    SetUnitFields(engineers_, {{UnitField::moved, 0}, {UnitField::fired, 0}, {UnitField::mounted_on, 0}});
    ai_class_tally_b.Erase();
    target_unit = 0;
  }
  void TearDown() override {
    EndDemoGame();
    target_unit = 0;
    ai_class_tally_b.Erase();
  }
  // The unit just under u in its hex, 0 when none.
  int UnitUnder(int u) const {
    const std::vector<int> chain = ChainFrom(ground_stack(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)));
    return chain.size() >= 2 && chain[0] == u ? chain[1] : 0;
  }
  TempGameFolder folder_;
  int engineers_ = 0;
};

TEST_F(ComputerEngineers, BridgingEngineersBridgeTheRiverTheyStandOn) {
  struct Case {
    std::string name;
    std::function<void(int)> change;
    bool builds;
  } cases[] = {
      {"unmoved bridging engineers on open river", [](int) {}, true},
      {"engineers that have moved build nothing", [](int e) { unit_table(e, UnitField::moved) = 1; }, false},
      {"engineers without assault boats", [](int e) { unit_equipment(35, e) = 3; }, false},
      {"engineers of another nation", [](int e) { unit_table(e, UnitField::nation) = 3; }, false},
      {"a single-factor unit is an object, not engineers", [](int e) { unit_table(e, UnitField::full_strength) = 1; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    MoveUnitTo(engineers_, 13, 5);
    c.change(engineers_);
    const int units_before = unit_count;
    RunAiEngineers();
    const int object = UnitUnder(engineers_);
    EXPECT_EQ(object != 0 && unit_table(object, UnitField::uRec) == generic_build1, c.builds) << c.name;
    EXPECT_EQ(unit_count > units_before, c.builds) << c.name;
    EXPECT_FALSE(Form20.Loaded()) << c.name;
    TearDown();
  }
}

// A river hex that holds a bridge object already gets no second one.
TEST_F(ComputerEngineers, OneBridgeAHex) {
  MoveUnitTo(engineers_, 13, 5);
  RunAiEngineers();
  const int units = unit_count;
  SetUnitFields(engineers_, {{UnitField::moved, 0}, {UnitField::fired, 0}});
  RunAiEngineers();
  EXPECT_EQ(unit_count, units);
}

// On clear ground or an uncontrolled airfield, engineers build an airfield when the air force has none
// within 25 hexes; a controlled airfield gets none.
TEST_F(ComputerEngineers, EngineersBuildAnAirfieldWhereTheAirForceLacksOne) {
  struct Case {
    std::string name;
    int terrain, controller;
    bool air_force;
    bool builds;
  } cases[] = {
      {"clear ground, an air force to base", 1, 2, true, true},
      {"clear ground, no air force", 1, 2, false, false},
      {"an uncontrolled airfield", 6, 0, true, true},
      {"a controlled airfield", 6, 2, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // A hex far from every airfield of the map: the map's far corner.
    const int x = map_max_x, y = map_max_y;
    MoveUnitTo(engineers_, x, y);
    terrain_map.Cell(x, y, 0) = static_cast<uint8_t>(c.terrain);
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(c.controller);
    int16_t airfield = 0;
    if (NearestOwnAirfield(static_cast<int16_t>(x), static_cast<int16_t>(y), airfield) <= 25) {
      side_airfields.Redim(0);
    }
    ai_class_tally_b.Redim(20);
    if (c.air_force) ai_class_tally_b(8) = 1;
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::side) == 2 && (unit_table(u, UnitField::clss) >= 8 && unit_table(u, UnitField::clss) <= 10))
        unit_table(u, UnitField::strength) = 0;
    RunAiEngineers();
    EXPECT_EQ(terrain_map(x, y, 0) == 6 && unit_table(engineers_, UnitField::moved) == 1, c.builds) << c.name;
    TearDown();
  }
}

}  // namespace
