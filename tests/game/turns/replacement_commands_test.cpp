// The replacement commands: one regular factor that dilutes the unit's experience, or one elite factor
// that keeps it, paid from the nation's production points. The points stay with the nation: no
// equipment copy ever carries them. A replacement is done whole or not at all.

#include <gtest/gtest.h>

#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_placement.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/supply_world.h"

namespace {

using namespace UnitField;

constexpr int kCostWord = 22;

class ReplacementCommands : public SupplyWorld {
 protected:
  // Alvora's unit 1 at (3, 3), of purchase value 150 (11 points a regular factor, 22 an elite one), with
  // Alvora holding 100 points; unit 2 is Alvora's too, the unit the purchase window was opened over.
  void SetUp() override {
    SupplyWorld::SetUp();
    MakeSupplyWorld({{{}, 3, 3}, {{}, 5, 5}});
    Supply(1, {.clss = 1, .strength = 8, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
    SetUnitFields(1, {{full_strength, 10}});
    SetEquipmentWords(1, {{kCostWord, 150}});
    SetEquipmentWords(2, {{kCostWord, 77}});
    SetEquipmentWords(0, {{kCostWord, 55}});
    NationRecord.production_points(1) = 100;
    cur_unit = 1;
  }
  void TearDown() override {
    purchase_base_unit = 0;
    SupplyWorld::TearDown();
  }
};

TEST_F(ReplacementCommands, OneFactorIsBoughtFromTheNationsPoints) {
  struct Case {
    const char* situation;
    bool elite;
    int strength, full, experience, economy, base_unit;
    int strength_after, experience_after, points_after;
  };
  const Case cases[] = {
      {"regular: experience 300 becomes 2400 / 8.5 = 282", false, 8, 10, 300, 1, 2, 9, 282, 89},
      {"regular, no purchase window open", false, 8, 10, 300, 1, 0, 9, 282, 89},
      {"regular at full strength: nothing", false, 10, 10, 300, 1, 2, 10, 300, 100},
      {"elite keeps the experience and costs twice", true, 8, 10, 300, 2, 2, 9, 300, 78},
      {"elite above the ceiling, as experience allows", true, 10, 13, 350, 2, 2, 11, 350, 78},
      {"elite of a green unit is priced as regular", true, 8, 10, 0, 2, 0, 9, 0, 89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    SetUnitFields(1, {{strength, c.strength}, {full_strength, c.full}, {exp, c.experience}, {moved, 0}, {fired, 0}});
    NationRecord.production_points(1) = 100;
    Prestige_Production = static_cast<int16_t>(c.economy);
    purchase_base_unit = static_cast<int16_t>(c.base_unit);
    cur_unit = 1;
    if (c.elite) {
      Form1->EReplacements();
    } else {
      Form1->Replacements();
    }
    EXPECT_EQ(unit_table(1, strength), c.strength_after);
    EXPECT_EQ(unit_table(1, exp), c.experience_after);
    EXPECT_EQ(NationRecord.production_points(1), c.points_after);
    const bool replaced = c.strength_after > c.strength;
    EXPECT_EQ(unit_table(1, moved), replaced ? 1 : 0);
    EXPECT_EQ(unit_table(1, fired), replaced ? 2 : 0);
    // The points are never written into a price word.
    EXPECT_EQ(unit_equipment(kCostWord, 1), 150);
    EXPECT_EQ(unit_equipment(kCostWord, 2), 77);
    EXPECT_EQ(unit_equipment(kCostWord, 0), 55);
  }
}

// Under the incremental rule a regular replacement costs moves, more in an enemy zone; a unit short of
// fuel is refilled with it.
TEST_F(ReplacementCommands, IncrementalRuleAndResupplyGoWithTheFactor) {
  Replacement_Rule = 1;
  SetUnitFields(1, {{exp, 0}, {moves_used, 0}, {fuel, 20}});
  zoc_map(0, 3, 3) = 1;
  Form1->Replacements();
  EXPECT_EQ(unit_table(1, moves_used), 4);
  EXPECT_GT(unit_table(1, fuel), 20);
}

// A fault in the middle of a replacement (here the terrain grid is missing when the new men are
// refilled, after the factor was added and paid for) leaves the unit and the nation's points as they
// were, and the player is told.
TEST_F(ReplacementCommands, AFaultLeavesTheUnitAsItWas) {
  SetUnitFields(1, {{exp, 300}, {fuel, 20}});
  Supply_Rules = 1;
  terrain_map.Erase();
  Form1->Replacements();
  EXPECT_EQ(unit_table(1, strength), 8);
  EXPECT_EQ(unit_table(1, exp), 300);
  EXPECT_EQ(unit_table(1, fuel), 20);
  EXPECT_EQ(unit_table(1, moved), 0);
  EXPECT_EQ(NationRecord.production_points(1), 100);
  EXPECT_EQ(Stocks(1), std::make_pair(100, 100));
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt.rfind("Unit # 1 could not be reinforced (", 0), 0u) << ShownBoxes()[0].prompt;
}

}  // namespace
