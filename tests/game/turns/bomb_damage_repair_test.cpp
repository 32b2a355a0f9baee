// The repair pass of a new turn: bombed hexes recover by three rolls of two dice, their roads reopen from
// the map file once the damage is below 200, and a hex nobody holds is cleared at once. The map file on
// disk is the source of the roads; the hexes of the map in play have them cut.

#include "game/turns/bomb_damage_repair.h"

#include <gtest/gtest.h>

#include <string>

#include "demo/hex_map.h"
#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/paths.h"
#include "tests/support/game_world.h"
#include "tests/support/supply_world.h"

namespace {

class BombDamageRepair : public SupplyWorld {
 protected:
  // The 8 x 6 supply world, every hex held by Alvora, and its map file "repair.map" in which every hex
  // has roads toward directions 1 to 3 and a railroad toward 4; in play all those links are cut.
  void SetUp() override {
    SupplyWorld::SetUp();
    MakeSupplyWorld({{{}, 3, 3}});
    DemoMap map = ClearMap(8, 6);
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 6; ++y) {
        for (int d = 1; d <= 3; ++d) map.Link(x, y, d) = kRoadLink;
        map.Link(x, y, 4) = kRailLink;
        for (int d = 1; d <= 6; ++d) terrain_map.Cell(x, y, d) = 0;
        control_map.Cell(x, y, 0) = 1;
      }
    map_file = "repair.map";
    folder.Write("scenario/repair.map", MapFileBytes(map));
  }
  void TearDown() override {
    map_file.clear();
    SupplyWorld::TearDown();
  }

  static int Damage(int x, int y) {
    ReadBombDamage(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return bomb_damage;
  }
  // The links of (x, y) toward directions 1 to 4, as "RRRr" with "-" for a cut one.
  static std::string Links(int x, int y) {
    std::string links;
    for (int d = 1; d <= 4; ++d) links += terrain_map(x, y, d) == 0 ? '-' : d < 4 ? 'R' : 'r';
    return links;
  }
};

TEST_F(BombDamageRepair, DamagedHexesRecoverAndTheirRoadsReopen) {
  struct Case {
    const char* situation;
    int x, y;
    bool held;
    int damage;
    int low, high;  // the damage after one pass lies in this range
    const char* links;
  };
  const Case cases[] = {
      {"205 drops below 200: the roads reopen in the same pass", 1, 1, true, 205, 169, 199, "RRR-"},
      {"exactly 200 reopens too", 2, 1, true, 200, 164, 194, "RRR-"},
      {"240 stays at 200 or more: still cut", 3, 1, true, 240, 204, 234, "----"},
      {"5 is gone after one pass, never below 0", 4, 1, true, 5, 0, 0, "RRR-"},
      {"20 loses 6 to 36 of it", 5, 1, true, 20, 0, 14, "RRR-"},
      {"nobody holds it: cleared at once, but nobody mends its roads", 6, 1, false, 250, 0, 0, "----"},
      {"undamaged and held: the cut roads come back", 1, 3, true, 0, 0, 0, "RRR-"},
  };
  for (const Case& c : cases) {
    if (!c.held) control_map.Cell(c.x, c.y, 0) = 0;
    WriteBombDamage(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), static_cast<uint8_t>(c.damage));
  }
  // Eight hexes of 210: each drops by 6 to 36, and its roads are open exactly when it fell below 200.
  for (int x = 0; x < 8; ++x) WriteBombDamage(static_cast<int16_t>(x), 5, 210);

  RepairBombDamage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    EXPECT_GE(Damage(c.x, c.y), c.low);
    EXPECT_LE(Damage(c.x, c.y), c.high);
    EXPECT_EQ(Links(c.x, c.y), c.links);
  }
  for (int x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_GE(Damage(x, 5), 174);
    EXPECT_LE(Damage(x, 5), 204);
    EXPECT_EQ(Links(x, 5), Damage(x, 5) < 200 ? "RRR-" : "----");
  }
  EXPECT_TRUE(ShownBoxes().empty());

  // The next pass: the hex of 240 recovers further and, once below 200, gets its roads; the hex nobody
  // holds stays as it is.
  for (int pass = 0; pass < 3; ++pass) RepairBombDamage();
  EXPECT_LT(Damage(3, 1), 200);
  EXPECT_EQ(Links(3, 1), "RRR-");
  EXPECT_EQ(Links(6, 1), "----");
}

// Without its map file the pass cannot know the roads: the player is told (once, not every turn), the
// damage still heals and the roads stay as they are.
TEST_F(BombDamageRepair, AMissingMapFileIsToldAndTheDamageStillHeals) {
  DeleteFile(GamePath("\\scenario\\repair.map"));
  WriteBombDamage(2, 2, 30);
  RepairBombDamage();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("repair.map not found."), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_LE(Damage(2, 2), 24);
  EXPECT_EQ(Links(2, 2), "----");
  EXPECT_EQ(map_max_x, 7) << "the map in play keeps its size";
  RepairBombDamage();
  EXPECT_EQ(ShownBoxes().size(), 1u);
  EXPECT_LE(Damage(2, 2), 18);
}

TEST_F(BombDamageRepair, RestoreHexLinksReopensOnlyCutRoads) {
  RepairBombDamage();  // fills original_terrain_map from the file
  terrain_map.Cell(2, 2, 1) = 0;
  terrain_map.Cell(2, 2, 2) = 2;  // a link of another kind where the file has a road stays as it is
  terrain_map.Cell(2, 2, 4) = 0;
  int16_t count = -1;
  RestoreHexLinks(2, 2, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(terrain_map(2, 2, 1), 1);
  EXPECT_EQ(terrain_map(2, 2, 2), 2);
  EXPECT_EQ(terrain_map(2, 2, 4), 0) << "a railroad is never rebuilt here";
  RestoreHexLinks(20, 2, count);
  EXPECT_EQ(count, 0) << "a hex off the map has nothing to reopen";
}

}  // namespace
