// The computer's retreat to safety: the naval transport's hex, the aircraft's airfield, the rail escape
// and the engage step, with what a stale target or an unset hex may no longer do.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/computer/unit_tasks.h"
#include "tests/support/orders_world.h"

namespace {

using namespace OrdersUnit;

class Retreat : public ::testing::Test {
 protected:
  void SetUp() override { MakeOrdersWorld(); }
  void TearDown() override { EndOrdersWorld(); }
  static void Run(int16_t u) {
    cur_unit = u;
    RetreatUnitToSafety();
  }
  static int X(int u) { return unit_table(u, UnitField::mapx); }
  static int Y(int u) { return unit_table(u, UnitField::mapy); }
};

// A naval transport chooses among the hexes under no enemy fire and never column or row 0; with every
// reachable hex under fire it goes on as a surface unit and stays.
TEST_F(Retreat, ANavalTransportTakesASafeHexInsideTheRim) {
  struct Case {
    std::string why;
    std::function<void()> setup;
    bool moves;
  } cases[] = {
      {"from the corner, a hex of column and row 1 or more", nullptr, true},
      {"every reachable hex under fire: no move",
       [] {
         PlaceTestUnit(enemy_tank, 3, 3);
         unit_table(enemy_tank, UnitField::weapon_range) = 12;
         class_ranges(1, 17) = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) terrain_map.Cell(x, y, 0) = x <= 4 ? Terrain::sea : Terrain::clear;
    PlaceTestUnit(naval_transport, 0, 0);
    if (c.setup) c.setup();
    Run(naval_transport);
    if (c.moves) {
      EXPECT_GE(X(naval_transport), 1) << c.why;
      EXPECT_GE(Y(naval_transport), 1) << c.why;
    } else {
      EXPECT_EQ(X(naval_transport), 0) << c.why;
      EXPECT_EQ(Y(naval_transport), 0) << c.why;
    }
  }
}

// An aircraft flies to the side's airfield within its fuel; without the fuel it stays.
TEST_F(Retreat, AnAircraftFliesHomeOnlyWithTheFuel) {
  for (int fuel : {20, 3}) {
    MakeOrdersWorld();
    SetOrdersObjectives({{kOrdersAirfieldX, kOrdersAirfieldY, 1, 3}});
    PlaceTestUnit(fighter, 9, 8, {{UnitField::fuel, fuel}});
    Run(fighter);
    const bool home = X(fighter) == kOrdersAirfieldX && Y(fighter) == kOrdersAirfieldY;
    EXPECT_EQ(home, fuel == 20) << fuel;
  }
}

// The rail escape beside friendly guns: tried under rail points only, and never from a hostile zone of
// control.
TEST_F(Retreat, TheRailEscapeNeedsRailPointsAndNoHostileZone) {
  struct Case {
    std::string why;
    int rule, zone;
    bool escapes;
  } cases[] = {{"rail points, free hex", 0, 0, true}, {"rail units", 1, 0, false}, {"in a hostile zone", 0, 1, false}};
  for (const Case& c : cases) {
    MakeOrdersWorld();
    Rail_Movement_Rule = static_cast<int16_t>(c.rule);
    for (int x = 2; x <= 12; ++x) control_map.Cell(x, 5, 0) = 1;
    // A railway along row 5.
    for (int x = 2; x < 12; ++x)
      for (int d = 1; d <= 6; ++d) {
        int16_t nx = static_cast<int16_t>(x), ny = 5;
        StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
        if (nx == x + 1) LinkHexes(static_cast<int16_t>(x), 5, static_cast<int16_t>(d), 2);
      }
    NationRecord.rail_points(1) = 3;
    zoc_map(0, 2, 5) = static_cast<uint8_t>(c.zone);
    PlaceTestUnit(infantry, 2, 5);
    PlaceTestUnit(artillery, 12, 5);
    computer_busy = -1;
    Run(infantry);
    computer_busy = 0;
    EXPECT_EQ(HexDistance(X(infantry), Y(infantry), 12, 5) == 1, c.escapes) << c.why;
  }
}

// The engage step hands back no hex: the unit does not head for hex (0, 0), and the target that
// `target_unit` last held is fired at only while it is a live enemy.
TEST_F(Retreat, NoMoveToAnUnsetHexAndNoFireAtAStaleTarget) {
  struct Case {
    std::string why;
    int16_t target;
    std::function<void()> setup;
    bool fires;
  } cases[] = {
      {"a live enemy in range", enemy_infantry, nullptr, true},
      {"an ally", ally, nullptr, false},
      {"a destroyed enemy", enemy_infantry, [] { unit_table(enemy_infantry, UnitField::strength) = 0; }, false},
      {"an enemy now at peace", enemy_infantry,
       [] { war_matrix(1, 3) = war_matrix(3, 1) = 0; }, false},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    PlaceTestUnit(artillery, 6, 6);
    PlaceTestUnit(enemy_infantry, 6, 8);
    PlaceTestUnit(ally, 7, 6);
    class_ranges.Fill(1);
    if (c.setup) c.setup();
    target_unit = c.target;
    const int ally_strength = unit_table(ally, UnitField::strength);
    Run(artillery);
    EXPECT_EQ(X(artillery), 6) << c.why;
    EXPECT_EQ(Y(artillery), 6) << c.why;
    EXPECT_EQ(unit_table(artillery, UnitField::fired) > 0, c.fires) << c.why;
    EXPECT_EQ(unit_table(ally, UnitField::strength), ally_strength) << c.why;
  }
}

// An enemy next to the unit (the engage step's distance 1 is not 0) leaves it as it is; none within 16
// hexes leaves it unmarked too.
TEST_F(Retreat, TheEngageDistanceDecidesTheReservedMark) {
  PlaceTestUnit(infantry, 2, 2);
  Run(infantry);
  EXPECT_EQ(unit_table(infantry, UnitField::moved), 0);
  EXPECT_TRUE(message_text.empty());
}

}  // namespace
