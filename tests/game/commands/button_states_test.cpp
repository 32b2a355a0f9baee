#include "game/commands/button_states.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/data/options_file.h"
#include "game/movement/move_state.h"
#include "game/turns/airfield_lists.h"
#include "game/data/side_files.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// Equipment words of a unit's own copy that the rules read.
constexpr int kTargetType = 9, kMoveMode = 16, kCost = 22, kRadio = 24, kPassengerType = 30;

// The buttons whose usability the refresh computes for a unit; the others keep their values.
constexpr int kRuleButtons[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 31, 33, 34, 35, 36, 37};

// A world of 8 x 8 clear hexes held by nation 1 (side 1); nation 2 (side 2) is its enemy. Unit 1, the
// active unit, is a rifle company of nation 1 at (3, 3) that has neither moved nor fired, with full fuel
// and ammunition; units 2 to 6 wait off the map for the case to use them.
class ButtonStatesTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeSmallWorld(8, 8, {{0, 5, 1, 1, 0}, {}, {}, {}, {}, {}});
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = 1;
        control_map.Cell(x, y, 0) = 1;
      }
    NationRecord.side(2) = 2;
    SetAtWar(1, 2);
    Supply_Rules = 0;
    Replacement_Rule = 0;
    Prestige_Production = 0;
    Naval_Transport = 0;
    Rail_Movement_Rule = 0;
    New_Unit_Placement = 0;
    turn = 1;
    current_side = 1;
    current_nation = 1;
    no_undo = 0;
    rail_move_mode = 0;
    computer_busy = 0;
    side_airfields.Redim(0);
    airfields.Redim(0, 3);
    friendly_carriers.Redim(0);
    hangar_table.Redim(0, 2);
    NationRecord.production_points(1) = 100;
    Rifles(1, 3, 3);
    cur_unit = 1;
    ResetButtonStates();
  }
  void TearDown() override { ClearGameState(); }

  // Makes unit u a rifle company of nation 1 at full strength 5 on (x, y).
  static void Rifles(int u, int16_t x, int16_t y) {
    SetUnitFields(u, {{strength, 5}, {full_strength, 5}, {nation, 1}, {side, 1}, {clss, 0}, {uRec, 1},
                      {surface_or_air, 0}, {move_mode, 3}, {ammo, 8}, {max_ammo, 8}, {supply, 0}});
    SetEquipmentWords(u, {{kTargetType, 0}, {kMoveMode, 3}, {kCost, 40}, {kPassengerType, 1}});
    PlaceUnitInHex(x, y, static_cast<int16_t>(u));
  }

  // The usable buttons among those the rules compute, in order ("5 6 7 8").
  static std::string Usable() {
    std::string text;
    for (int k : kRuleButtons)
      if (button_enabled(k) == -1) text += (text.empty() ? "" : " ") + std::to_string(k);
    return text;
  }
};

// One situation of the active unit and the buttons it offers.
struct ButtonCase {
  const char* situation;
  std::function<void()> arrange;
  const char* usable;
};

TEST_F(ButtonStatesTest, TheActiveUnitsStateDecidesItsButtons) {
  const ButtonCase cases[] = {
      {"fresh rifles on open ground, turn 1: supply, purchase, detach, facing", [] {}, "5 6 7 8 10 20 33 36"},
      {"having moved: undo, but no supply, rail or facing under the standard replacement rule",
       [] { SetUnitFields(1, {{moved, 1}, {moves_used, 3}}); }, "1 5 6 7 8 20 33"},
      {"a fire followed the move: no undo", [] { SetUnitFields(1, {{moved, 1}, {moves_used, 3}}); no_undo = 1; },
       "5 6 7 8 20 33"},
      {"incremental rule: resupplied this turn with 5 points used may still be refitted",
       [] { Replacement_Rule = 1; SetUnitFields(1, {{moved, 1}, {moves_used, 5}, {fired, 2}}); },
       "1 5 6 7 8 10 20 33"},
      {"incremental rule: resupplied with 9 points used may still be refitted",
       [] { Replacement_Rule = 1; SetUnitFields(1, {{moved, 1}, {moves_used, 9}, {fired, 2}}); },
       "1 5 6 7 8 10 20 33"},
      {"incremental rule: with 10 points used it may not", [] { Replacement_Rule = 1; SetUnitFields(1, {{moved, 1}, {moves_used, 10}, {fired, 2}}); },
       "1 5 6 7 8 20 33"},
      {"incremental rule: having fired it may not", [] { Replacement_Rule = 1; SetUnitFields(1, {{moves_used, 5}, {fired, 1}}); },
       "1 5 6 7 8 20 33 36"},
      {"under strength on turn 1: both replacement kinds", [] { SetUnitFields(1, {{strength, 3}}); },
       "5 6 7 8 9 10 11 20 33 36"},
      {"under strength on turn 2: no replacements", [] { SetUnitFields(1, {{strength, 3}}); turn = 2; },
       "5 6 7 8 10 20 33 36"},
      {"under strength, the nation cannot pay 3 points a factor",
       [] { SetUnitFields(1, {{strength, 3}}); NationRecord.production_points(1) = 2; }, "5 6 7 8 10 20 33 36"},
      {"in an enemy zone of control: no supply, no refit", [] { zoc_map(0, 3, 3) = 1; }, "5 6 7 8 20 33 36"},
      {"a tank may reverse", [] { SetUnitFields(1, {{clss, 1}, {move_mode, 2}}); SetEquipmentWords(1, {{kTargetType, 1}, {kMoveMode, 2}}); },
       "5 6 7 8 10 20 33 35 36"},
      {"an empty truck of the nation in the hex: mount",
       [] { SetUnitFields(2, {{clss, 15}, {nation, 1}, {side, 1}, {strength, 6}}); PlaceUnitInHex(3, 3, 2); },
       "2 5 6 7 8 10 20 33 36"},
      {"riding a truck: mount (to get off)", [] { SetUnitFields(1, {{mounted_on, 2}}); }, "2 5 6 7 8 10 20 33 36"},
      {"in a city with supply: upgrade", [] { terrain_map.Cell(3, 3, 0) = 5; }, "4 5 6 7 8 10 20 33 36"},
      {"a second company of the same equipment in the hex: combine", [] { Rifles(2, 3, 3); },
       "5 6 7 8 10 20 33 34 36"},
      {"a radio: fire-mission call", [] { SetEquipmentWords(1, {{kRadio, 1}}); }, "5 6 7 8 10 20 33 36 37"},
      {"a ready battery of the side next to it: fire-mission call",
       [] { SetUnitFields(2, {{clss, 6}, {side, 1}, {nation, 1}, {ammo, 3}, {strength, 2}}); PlaceUnitInHex(3, 4, 2); },
       "5 6 7 8 10 20 33 36 37"},
      {"a battery out of ammunition next to it: no call",
       [] { SetUnitFields(2, {{clss, 6}, {side, 1}, {nation, 1}, {ammo, 0}, {strength, 2}}); PlaceUnitInHex(3, 4, 2); },
       "5 6 7 8 10 20 33 36"},
      {"strength 1: nothing to detach", [] { SetUnitFields(1, {{strength, 1}, {full_strength, 1}}); }, "5 6 7 8 10 20 36"},
      {"carrying a unit: no detach", [] { SetUnitFields(1, {{trans2, 2}}); }, "2 5 6 7 8 10 20 36"},
      {"rail points left and a road: rail",
       [] { NationRecord.rail_points(1) = 2; terrain_map.Cell(3, 3, 2) = 1; }, "5 6 7 8 10 20 31 33 36"},
      {"rail points used up: no rail",
       [] { NationRecord.rail_points(1) = 2; NationRecord.rail_moves_used(1) = 2; terrain_map.Cell(3, 3, 2) = 1; },
       "5 6 7 8 10 20 33 36"},
      {"rail units: a train of the side next to it",
       [] { Rail_Movement_Rule = 1; SetUnitFields(2, {{clss, 15}, {move_mode, 9}, {side, 1}, {nation, 1}, {strength, 4}});
            PlaceUnitInHex(4, 3, 2); },
       "5 6 7 8 10 20 31 33 36"},
      {"naval pool with a spare transport and the coast next to it: embark",
       [] { SideRecord.naval_transport_owned(1) = 1; terrain_map.Cell(4, 3, 0) = 0; }, "3 5 6 7 8 10 20 33 36"},
      {"naval pool used up: no embark",
       [] { SideRecord.naval_transport_owned(1) = 1; SideRecord.naval_transport_used(1) = 1; terrain_map.Cell(4, 3, 0) = 0; },
       "5 6 7 8 10 20 33 36"},
      {"from turn 2 the purchase button follows the economy: here the side pool", [] { turn = 3; },
       "5 6 7 8 10 20 33 36"},
      {"production by points kept per nation: no purchase from turn 2", [] { Prestige_Production = 2; turn = 3; },
       "5 6 7 8 10 33 36"},
      {"a production unit in a city with the home-hex placement rule: purchase follows upgrade",
       [] { Prestige_Production = 2; turn = 3; New_Unit_Placement = 1; terrain_map.Cell(3, 3, 0) = 5;
            SetUnitFields(1, {{clss, 19}}); },
       "4 5 6 7 8 10 20 33 36"},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.situation);
    TearDown();
    SetUp();
    c.arrange();
    ComputeButtonStates();
    EXPECT_EQ(Usable(), c.usable);
    EXPECT_EQ(button_enabled(25), -1) << "end turn is always usable";
  }
}

TEST_F(ButtonStatesTest, WithoutAnActiveUnitOnlyTheUnitFreeCommandsAreUsable) {
  cur_unit = 0;
  ComputeButtonStates();
  std::string all;
  for (int k = 0; k < kCommandButtonCount; ++k)
    if (button_enabled(k) == -1) all += (all.empty() ? "" : " ") + std::to_string(k);
  EXPECT_EQ(all, "0 8 12 13 14 15 16 17 18 20 25 26 27 28 29 30 32");
  // Save and losses stay usable once the bar was refreshed without a unit.
  cur_unit = 1;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(12), -1);
  EXPECT_EQ(button_enabled(18), -1);
  EXPECT_EQ(button_enabled(19), 0) << "deployment is never offered";
}

TEST_F(ButtonStatesTest, AUnitWaitingOffTheMapStopsBeingTheActiveUnit) {
  SetUnitFields(1, {{status, -3}});
  ComputeButtonStates();
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(Usable(), "8 20");
}

TEST_F(ButtonStatesTest, AircraftAreRefittedNearAnAirfieldOrTheirCarrierInPort) {
  // A fighter short of ammunition under the advanced supply rules, its side's airfield a hex away.
  Supply_Rules = 2;
  UnlinkUnitFromHex(1);
  SetUnitFields(1, {{clss, 8}, {surface_or_air, 1}, {move_mode, 5}, {ammo, 2}, {max_ammo, 6}});
  SetEquipmentWords(1, {{kTargetType, 2}, {kMoveMode, 5}, {kPassengerType, 0}});
  PlaceUnitInHex(3, 3, 1);
  airfields.Redim(1, 3);
  airfields(1, AirfieldField::x) = 3;
  airfields(1, AirfieldField::y) = 4;
  side_airfields.Redim(1);
  side_airfields(0) = 1;
  side_airfields(1) = 1;
  ComputeButtonStates();
  EXPECT_EQ(Usable(), "4 5 6 7 8 10 20 33 36");

  // Far from any airfield, but its carrier lies in port in the same hex: it may still be upgraded.
  airfields(1, AirfieldField::x) = 7;
  airfields(1, AirfieldField::y) = 7;
  terrain_map.Cell(3, 3, 0) = 14;
  SetUnitFields(2, {{clss, 14}, {strength, 3}, {nation, 1}, {side, 1}});
  PlaceUnitInHex(3, 3, 2);
  SetUnitFields(1, {{cmdr, 2}});
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(4), -1);
  EXPECT_EQ(button_enabled(10), -1) << "the carrier in port counts as an airfield beside it";
}

// Bomb damage closes an airfield to air transports from 200 on, and takes it from the aircraft beside
// it above 200; a lightly bombed airfield serves as an undamaged one.
TEST_F(ButtonStatesTest, ABombedAirfieldServesUpToItsLimits) {
  TempGameFolder folder;
  const int16_t supply_rules = Supply_Rules;
  struct Case { uint8_t damage; bool embark, refit; };
  for (const Case c : {Case{0, true, true}, {1, true, true}, {199, true, true}, {200, false, true}, {201, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.damage));
    TearDown();
    SetUp();
    CreateBombDamageFile();
    terrain_map.Cell(3, 4, 0) = 6;  // the side's airfield, next to the active unit
    WriteBombDamage(3, 4, c.damage);
    // An air transport on the airfield.
    SetUnitFields(2, {{clss, 16}, {strength, 2}, {full_strength, 2}, {nation, 1}, {side, 1}, {surface_or_air, 1},
                      {move_mode, 5}});
    PlaceUnitInHex(3, 4, 2);
    cur_unit = 2;
    ComputeButtonStates();
    EXPECT_EQ(button_enabled(3), c.embark ? -1 : 0) << "embark";

    // A fighter short of ammunition a hex from it, under the advanced supply rules.
    Supply_Rules = 2;
    UnlinkUnitFromHex(1);
    SetUnitFields(1, {{clss, 8}, {surface_or_air, 1}, {move_mode, 5}, {ammo, 2}, {max_ammo, 6}});
    SetEquipmentWords(1, {{kTargetType, 2}, {kMoveMode, 5}, {kPassengerType, 0}});
    PlaceUnitInHex(3, 3, 1);
    airfields.Redim(1, 3);
    airfields(1, AirfieldField::x) = 3;
    airfields(1, AirfieldField::y) = 4;
    side_airfields.Redim(1);
    side_airfields(0) = 1;
    side_airfields(1) = 1;
    cur_unit = 1;
    ComputeButtonStates();
    EXPECT_EQ(button_enabled(10), c.refit ? -1 : 0) << "supply";
    EXPECT_EQ(button_enabled(4), -1) << "upgrade, whatever the damage";
    CloseAllFiles();
  }
  Supply_Rules = supply_rules;
}

TEST_F(ButtonStatesTest, TransportsEmbarkWhereTheyCanReachTheirElement) {
  // An air transport on an airfield of its own nation.
  terrain_map.Cell(3, 3, 0) = 6;
  SetUnitFields(1, {{clss, 16}, {trans2, 0}});
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), -1);
  EXPECT_EQ(button_enabled(2), 0) << "transports do not mount";
  // On an enemy airfield that others still hold it may not.
  control_map.Cell(3, 3, 0) = 2;
  Rifles(2, 3, 3);
  SetUnitFields(2, {{nation, 2}, {side, 2}});
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), 0);

  // A naval transport in the side's pool beside the coast, and out at sea.
  control_map.Cell(3, 3, 0) = 1;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 0;
  SetUnitFields(1, {{clss, 17}});
  terrain_map.Cell(3, 2, 0) = 1;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), -1);
  terrain_map.Cell(3, 2, 0) = 0;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), 0);
}

// "embrk" and "rail" are offered exactly when the hex searches find water to embark from, a naval
// transport to board or a train of the side beside the unit.
TEST_F(ButtonStatesTest, PassengersEmbarkAndRideWhereTheSearchesFindAWay) {
  SideRecord.naval_transport_owned(1) = 1;
  terrain_map.Cell(4, 3, 0) = 0;  // sea north-east of the rifles
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), -1) << "empty water beside the unit";
  Rifles(2, 4, 3);
  SetUnitFields(2, {{nation, 2}, {side, 2}});
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), 0) << "the only water is the enemy's";

  Naval_Transport = 1;
  UnlinkUnitFromHex(2);
  SetUnitFields(3, {{strength, 4}, {nation, 1}, {side, 1}, {clss, 17}, {move_mode, 6}, {surface_or_air, 0}});
  PlaceUnitInHex(4, 3, 3);
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), -1) << "an empty naval transport beside the unit";
  unit_table(3, trans2) = 2;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(3), 0) << "a loaded one";

  Rail_Movement_Rule = 1;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(31), 0) << "no train";
  SetUnitFields(4, {{strength, 2}, {nation, 1}, {side, 1}, {clss, 15}, {move_mode, 9}, {surface_or_air, 0}});
  PlaceUnitInHex(3, 4, 4);
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(31), -1) << "a train of the side beside the unit";
  unit_table(4, side) = 2;
  ComputeButtonStates();
  EXPECT_EQ(button_enabled(31), 0) << "the enemy's train";
}

// Under the economy of points kept per nation the refresh leaves every unit's purchase value and the
// scratch record alone, and the nation's points where they are.
TEST_F(ButtonStatesTest, TheRefreshNeverStoresANationsPointsInAUnitsCost) {
  Prestige_Production = 2;
  turn = 3;
  NationRecord.production_points(1) = 70000;
  SetUnitFields(1, {{strength, 3}});
  SetEquipmentWords(1, {{kCost, 40}});
  unit_equipment(kCost, 0) = 55;
  ComputeButtonStates();
  EXPECT_EQ(unit_equipment(kCost, 1), 40);
  EXPECT_EQ(unit_equipment(kCost, 0), 55);
  EXPECT_EQ(NationRecord.production_points(1), 70000);
}

}  // namespace
