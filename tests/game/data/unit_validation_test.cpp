#include <gtest/gtest.h>

#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/movement/mounting.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A 6 x 6 world: infantry 1 and 2 of side 1 at (2, 2), an enemy 3 of side 2 at (3, 3) with the
// naval transport 4 of side 1 that names it as its load, a fighter 5 over (1, 1).
class UnitValidation : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{}, {}, {.nation = 2, .side = 2}, {.clss = 17}, {.layer = 1, .clss = 8}});
    NationRecord.side(2) = 2;
    PlaceUnitInHex(2, 2, 1);
    PlaceUnitInHex(2, 2, 2);
    PlaceUnitInHex(3, 3, 3);
    PlaceUnitInHex(3, 3, 4);
    PlaceUnitInHex(1, 1, 5);
    move_mode_uses_fuel.Redim(7);
    move_mode_uses_fuel.Fill(1);
    Naval_Transport = 1;
  }
  void TearDown() override { ResetTestHooks(); }
  static std::string Units() {
    std::string text;
    for (int u = 1; u <= unit_count; ++u)
      for (int f = 0; f < kUnitFieldCount; ++f) text += std::to_string(unit_table(u, f)) + ",";
    return text;
  }
  TempGameFolder folder_;
};

TEST_F(UnitValidation, ASoundGameIsLeftAsItIs) {
  const std::string before = Units();
  ValidateUnits();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(Units(), before);
}

TEST_F(UnitValidation, PlantedFaultsAreRepaired) {
  // Off the map to the west: moved to column 0 and the stacks rebuilt.
  unit_table(1, UnitField::mapx) = -3;
  // Destroyed but still in its hex.
  unit_table(3, UnitField::strength) = 0;
  // A person's nation makes its side a person's.
  SideRecord.computer(1) = 1;
  ValidateUnits();
  EXPECT_EQ(unit_table(1, UnitField::mapx), 0);
  EXPECT_EQ(ChainFrom(ground_stack(0, 2)), (std::vector<int>{1}));
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2}));
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{4}));
  EXPECT_EQ(SideRecord.computer(1), 0);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "unit # 1 wrong hex ?");
}

// A unit that names itself as its next unit, in either layer, is cut there and keeps its place; a second
// check finds nothing.
TEST_F(UnitValidation, AUnitLinkedToItselfIsCutAndKept) {
  unit_table(1, UnitField::next_unit) = 1;
  unit_table(5, UnitField::next_unit) = 5;
  ValidateUnits();
  for (int u = 1; u <= unit_count; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << u;
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)).size(), 2u);
  EXPECT_TRUE(IsUnitInHexStack(1, 0, 2, 2));
  EXPECT_EQ(ChainFrom(air_stack(1, 1)), (std::vector<int>{5}));
  EXPECT_TRUE(ShownBoxes().empty());
  const std::string after = Units();
  ValidateUnits();
  EXPECT_EQ(Units(), after);
}

// A live unit whose layer names no stack takes the layer of its move mode, the air for an aircraft, and
// stands in its hex's stack of that layer; one that stays off the map is given it too, for the day it is
// placed. A destroyed one keeps its layer.
TEST_F(UnitValidation, ALayerThatNamesNoStackTakesTheLayerOfItsMoveMode) {
  struct Case {
    int layer, move_mode, status, strength;
    int layer_after;
  };
  const Case cases[] = {{7, 0, 0, 5, 0}, {-1, 6, 0, 5, 0}, {3, 5, 0, 5, 1}, {2, 5, -2, 5, 1}, {4, 0, 0, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << ", move mode " << c.move_mode << ", status " << c.status);
    SetUp();
    UnlinkUnitFromHex(2);
    SetUnitFields(2, {{UnitField::surface_or_air, c.layer}, {UnitField::move_mode, c.move_mode},
                      {UnitField::status, c.status}, {UnitField::strength, c.strength}});
    ValidateUnits();
    EXPECT_EQ(unit_table(2, UnitField::surface_or_air), c.layer_after);
    const bool on_the_map = c.status == 0 && c.strength > 0;
    EXPECT_EQ(IsUnitInHexStack(2, c.layer_after, 2, 2), on_the_map);
    EXPECT_TRUE(IsUnitInHexStack(1, 0, 2, 2));
  }
}

// In a world game the check at opening holds the loaded window's stacks to its units: a stack that comes
// round is cut, a unit on the window missing from its hex's stack is put back (not lost), and both stacks
// are built again; a unit off the window keeps its world hex and stands in no stack.
TEST_F(UnitValidation, TheWindowOfAWorldGameIsCheckedAtOpeningAndRebuilt) {
  scenario_type = 2;
  UnlinkUnitFromHex(5);
  SetUnitFields(5, {{UnitField::status, -2}, {UnitField::mapx, 50}, {UnitField::mapy, 40}});
  unit_table(3, UnitField::next_unit) = 4;  // (3, 3): 4, 3, 4, ...
  UnlinkUnitFromHex(1);                      // (2, 2): 2 only
  ValidateUnits();
  EXPECT_TRUE(ShownBoxes().empty()) << "the full check does nothing in a world game";
  ValidateWindowStacks();
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2, 1}));
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{4, 3}));
  for (int u = 1; u <= 4; ++u) EXPECT_EQ(unit_table(u, UnitField::strength), 5) << u;
  EXPECT_EQ(unit_table(5, UnitField::mapx), 50);
  EXPECT_EQ(unit_table(5, UnitField::status), -2);
  EXPECT_TRUE(ChainFrom(air_stack(1, 1)).empty());
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Unit # 1 (2,2 )\rpossible error !");
}

// Past the first four findings the check only counts them, and tells how many in one box at its end: none
// after four, one after five. Each finding here is an aircraft on the map missing from its hex's stack.
TEST_F(UnitValidation, FindingsPastTheFirstFourAreToldInOneBox) {
  struct Case {
    int findings;
    const char* last_box;  // after the first four
  };
  for (const Case c : {Case{4, nullptr}, {5, "And 1 more findings like these."}, {7, "And 3 more findings like these."}}) {
    SCOPED_TRACE(c.findings);
    ResetTestHooks();
    MakeSmallWorld(6, 6, std::vector<WorldUnit>(static_cast<size_t>(c.findings), WorldUnit{.layer = 1, .clss = 8}));
    for (int u = 1; u <= unit_count; ++u)
      SetUnitFields(u, {{UnitField::status, 0}, {UnitField::mapx, 1}, {UnitField::mapy, 1}, {UnitField::move_mode, 5}});
    ValidateUnits();
    ASSERT_EQ(ShownBoxes().size(), c.last_box ? 5u : 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NE(ShownBoxes()[k].prompt.find("possible error !"), std::string::npos) << k;
    if (c.last_box) {
      EXPECT_EQ(ShownBoxes()[4].prompt, c.last_box);
    }
    EXPECT_EQ(ChainFrom(air_stack(1, 1)).size(), static_cast<size_t>(c.findings)) << "the stacks rebuilt";
  }
}

// A naval transport whose load stands on the map loses the link, not the units of the load's hex.
TEST_F(UnitValidation, AStaleTransportLinkIsCutAndNothingElseIsLost) {
  Naval_Transport = 0;
  unit_table(4, UnitField::trans2) = 1;
  ValidateUnits();
  EXPECT_EQ(unit_table(4, UnitField::trans2), 0);
  EXPECT_EQ(unit_table(1, UnitField::carrier), 0);
  for (int u : {1, 2, 3, 4}) EXPECT_GT(unit_table(u, UnitField::strength), 0) << u;
}

// With the naval transports kept on the map, a unit riding a ground vehicle is carried by the vehicle's
// links, not by `carrier`: a rifle company on its truck, a rider on its horses and one on a tank keep
// their strength and raise no box; a unit marked as carried that nothing carries is still lost.
TEST_F(UnitValidation, RidersOfGroundVehiclesAreCarriedByTheirVehicles) {
  constexpr int kRifles = 1, kTruck = 2, kHorses = 3, kLancers = 4, kTank = 5, kTankRider = 6, kAdrift = 7;
  MakeSmallWorld(6, 6, {{}, {.strength = 10, .clss = 15}, {.strength = 8, .clss = 15}, {}, {.strength = 8, .clss = 1}, {}, {}});
  turn = 1;
  for (int u = 1; u <= unit_count; ++u) PlaceUnitInHex(static_cast<int16_t>(u <= kTruck ? 2 : u <= kLancers ? 4 : 1), 1, static_cast<int16_t>(u));
  unit_equipment(16, kHorses) = 3;
  unit_equipment(25, kHorses) = 1501;
  unit_equipment(41, kLancers) = 77;
  MountDismount(kRifles);
  MountDismount(kLancers);
  ASSERT_EQ(unit_table(kRifles, UnitField::mounted_on), kTruck);
  ASSERT_EQ(unit_table(kLancers, UnitField::mounted_on), kHorses);
  // The stack panel's "Mount / Attach to this vehicle ?" links a tank's rider from the tank alone.
  unit_table(kTankRider, UnitField::status) = -1;
  UnlinkUnitFromHex(kTankRider);
  unit_table(kTank, UnitField::trans1) = kTankRider;
  unit_table(kAdrift, UnitField::status) = -1;
  UnlinkUnitFromHex(kAdrift);

  ValidateUnits();
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Error");
  EXPECT_EQ(ShownBoxes()[1].prompt, "error");
  for (int rider : {kRifles, kLancers, kTankRider}) {
    EXPECT_EQ(unit_table(rider, UnitField::strength), 5) << rider;
    EXPECT_EQ(unit_table(rider, UnitField::status), -1) << rider;
  }
  EXPECT_EQ(unit_table(kAdrift, UnitField::strength), 0) << "carried by nothing";
}

// Whatever the length of a hex's stack, its live units count as standing in it and a destroyed unit
// still linked there is taken out, the others kept in their order: stacks of a few units, and ones
// longer than the check walks for each unit it asks about.
TEST_F(UnitValidation, StacksOfEveryLengthKeepTheirUnitsAndLoseTheirDestroyedOnes) {
  for (const int units : {2, 15, 16, 17, 60}) {
    for (const bool destroyed_at_end : {false, true}) {
      SCOPED_TRACE(testing::Message() << units << " units, the destroyed one at the chain's " << (destroyed_at_end ? "end" : "head"));
      ResetTestHooks();
      MakeSmallWorld(6, 6, std::vector<WorldUnit>(static_cast<size_t>(units)));
      for (int u = 1; u <= units; ++u) PlaceUnitInHex(4, 4, static_cast<int16_t>(u));
      const std::string before = Units();
      ValidateUnits();
      EXPECT_TRUE(ShownBoxes().empty());
      EXPECT_EQ(Units(), before);

      // The chain runs from the last unit placed to the first.
      const int destroyed = destroyed_at_end ? 1 : units;
      unit_table(destroyed, UnitField::strength) = 0;
      ValidateUnits();
      std::vector<int> kept;
      for (int u = units; u >= 1; --u)
        if (u != destroyed) kept.push_back(u);
      EXPECT_EQ(ChainFrom(ground_stack(4, 4)), kept);
      EXPECT_TRUE(ShownBoxes().empty());
    }
  }
}

}  // namespace
