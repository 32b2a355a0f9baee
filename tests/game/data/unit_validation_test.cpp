#include <gtest/gtest.h>

#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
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

TEST_F(UnitValidation, AChainLinkedToItselfLosesOnlyThatUnit) {
  unit_table(1, UnitField::next_unit) = 1;
  ValidateUnits();
  EXPECT_EQ(unit_table(1, UnitField::strength), 0);
  EXPECT_GT(unit_table(2, UnitField::strength), 0);
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2}));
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

}  // namespace
