#include "game/turns/replacement_allowance.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

constexpr int kCost = 22;

// What a unit is and where it stands, and what the allowance gives it.
struct AllowanceCase {
  const char* situation;
  int strength, full, experience;
  int32_t points;
  int layer, mode;      // surface 0 / air 1, and the move mode (5 air, 6 naval)
  int terrain;          // terrain kind of the unit's hex
  int bomb;             // bomb damage of the unit's hex
  int hostile;          // enemy units in the neighbouring hexes
  bool enemy_aircraft;  // an enemy aircraft over the unit's own hex
  int cost;             // purchase value (equipment word 22)
  int16_t kind;         // 1 regular, 2 elite
  int16_t allowed, price;
};

// Nation 1 (side 1) against nation 2 (side 2) on 7 x 7 hexes; the unit under test is unit 1 at (3, 3)
// and units 2 to 8 are enemies to be put around it.
class ReplacementAllowanceTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeSmallWorld(7, 7, {{}, {}, {}, {}, {}, {}, {}, {}});
    NationRecord.side(2) = 2;
    SetAtWar(1, 2);
    current_nation = 1;
    current_side = 1;
    cur_layer_air = 0;
    cur_unit = 1;
    CreateBombDamageFile();
  }
  TempGameFolder folder_;  // holds the bomb-damage file
  void TearDown() override {
    CloseFile(15);
    EraseAllGameTables();
  }

  void Arrange(const AllowanceCase& c) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 1;
    terrain_map.Cell(3, 3, 0) = static_cast<uint8_t>(c.terrain);
    WriteBombDamage(3, 3, static_cast<uint8_t>(c.bomb));
    SetUnitFields(1, {{strength, c.strength}, {full_strength, c.full}, {exp, c.experience}, {nation, 1}, {side, 1},
                      {surface_or_air, c.layer}, {move_mode, c.mode}});
    SetEquipmentWords(1, {{kCost, c.cost}});
    PlaceUnitInHex(3, 3, 1);
    NationRecord.production_points(1) = c.points;
    // Enemies in the neighbours: south, north, then the four diagonals of the odd column 3.
    const int16_t around[6][2] = {{3, 4}, {3, 2}, {4, 3}, {2, 3}, {4, 2}, {2, 2}};
    for (int k = 0; k < c.hostile; ++k) {
      SetUnitFields(2 + k, {{nation, 2}, {side, 2}, {strength, 3}});
      PlaceUnitInHex(around[k][0], around[k][1], static_cast<int16_t>(2 + k));
    }
    if (c.enemy_aircraft) {
      SetUnitFields(8, {{nation, 2}, {side, 2}, {strength, 2}, {surface_or_air, 1}});
      PlaceUnitInHex(3, 3, 8);
    }
  }
};

TEST_F(ReplacementAllowanceTest, FactorsAndPriceFollowTheUnitAndItsSurroundings) {
  // strength, full, exp, points, layer, mode, terrain, bomb, hostile, aircraft, cost, kind -> allowed, price
  const AllowanceCase cases[] = {
      {"ground, 10 of 12: the cap is 10", 10, 12, 0, 500, 0, 3, 1, 0, 0, false, 150, 1, 0, 11},
      {"ground, 10 of 12, experience 350, elite", 10, 12, 350, 500, 0, 3, 1, 0, 0, false, 150, 2, 1, 22},
      {"the same at 12", 12, 12, 350, 500, 0, 3, 1, 0, 0, false, 150, 2, 1, 22},
      {"the same at 13: cap 10 plus 3 reached", 13, 12, 350, 500, 0, 3, 1, 0, 0, false, 150, 2, 0, 22},
      {"elite below strength 10 above the cap", 6, 5, 300, 500, 0, 3, 1, 0, 0, false, 150, 2, 0, 22},
      {"no enemies around: one factor", 3, 10, 0, 500, 0, 3, 1, 0, 0, false, 150, 1, 1, 11},
      {"one enemy around, one short: none", 9, 10, 0, 500, 0, 3, 1, 0, 1, false, 150, 1, 0, 11},
      {"two enemies, strength 4 of 10: d 4, a quarter is 1", 4, 10, 0, 500, 0, 3, 1, 0, 2, false, 150, 1, 1, 11},
      {"two enemies, strength 6: d 2, a quarter rounds to 0", 6, 10, 0, 500, 0, 3, 1, 0, 2, false, 150, 1, 0, 11},
      {"two enemies, strength 7: d 1 stands", 7, 10, 0, 500, 0, 3, 1, 0, 2, false, 150, 1, 1, 11},
      {"one enemy and an enemy aircraft overhead count as two", 6, 10, 0, 500, 0, 3, 1, 0, 1, true, 150, 1, 0, 11},
      {"three enemies in the open: none", 2, 10, 0, 500, 0, 3, 1, 0, 3, false, 150, 1, 0, 11},
      {"three enemies in a city: one", 2, 10, 0, 500, 0, 3, 5, 0, 3, false, 150, 1, 1, 11},
      {"three enemies in a port: one", 2, 10, 0, 500, 0, 3, 14, 0, 3, false, 150, 1, 1, 11},
      {"elite price is twice the regular, cut by a quarter", 3, 10, 100, 500, 0, 3, 1, 0, 0, false, 150, 2, 1, 22},
      {"10 points cannot pay 11", 3, 10, 0, 10, 0, 3, 1, 0, 0, false, 150, 1, 0, 11},
      {"a cheap unit still costs a point", 3, 10, 0, 500, 0, 3, 1, 0, 0, false, 10, 1, 1, 1},
      {"no purchase value: it becomes 1", 3, 10, 0, 500, 0, 3, 1, 0, 0, false, 0, 1, 1, 1},
      {"destroyer in an undamaged port", 3, 5, 0, 500, 0, 6, 14, 0, 0, false, 180, 1, 1, 13},
      {"destroyer in a port bombed to 200: nothing, no price", 3, 5, 0, 500, 0, 6, 14, 200, 0, false, 180, 1, 0, 0},
      {"destroyer at sea: nothing", 3, 5, 0, 500, 0, 6, 0, 0, 0, false, 180, 1, 0, 0},
      {"destroyer at full strength with experience", 5, 5, 200, 500, 0, 6, 14, 0, 0, false, 180, 1, 1, 13},
      {"aircraft below strength, enemies around do not matter", 2, 6, 0, 500, 1, 5, 1, 0, 3, false, 120, 1, 1, 9},
      {"aircraft at full strength without experience", 6, 6, 0, 500, 1, 5, 1, 0, 0, false, 120, 2, 0, 18},
      {"aircraft at full strength with experience", 6, 6, 120, 500, 1, 5, 1, 0, 0, false, 120, 2, 1, 18},
  };
  for (const AllowanceCase& c : cases) {
    SCOPED_TRACE(c.situation);
    TearDown();
    SetUp();
    Arrange(c);
    int16_t allowed = -9, price = -9;
    MaxReplacementsAllowed(allowed, c.kind, price);
    EXPECT_EQ(allowed, c.allowed);
    EXPECT_EQ(price, c.price);
  }
}

TEST_F(ReplacementAllowanceTest, APurchaseValueOfZeroBecomesOneAndNothingElseChanges) {
  Arrange({"", 3, 10, 0, 500, 0, 3, 1, 0, 0, false, 0, 1, 0, 0});
  int16_t allowed = 0, price = 0;
  MaxReplacementsAllowed(allowed, 1, price);
  EXPECT_EQ(unit_equipment(kCost, 1), 1);
  EXPECT_EQ(unit_table(1, strength), 3);
  EXPECT_EQ(NationRecord.production_points(1), 500);
}

TEST_F(ReplacementAllowanceTest, ANationShortOfPointsGetsWhatItCanPayFor) {
  // Points of a 32-bit pool that a 16-bit price divides.
  Arrange({"", 3, 10, 0, -40, 0, 3, 1, 0, 0, false, 150, 1, 0, 0});
  int16_t allowed = 0, price = 0;
  MaxReplacementsAllowed(allowed, 1, price);
  EXPECT_LE(allowed, 0) << "a nation in debt gets nothing";
  EXPECT_EQ(price, 11);
}

}  // namespace
