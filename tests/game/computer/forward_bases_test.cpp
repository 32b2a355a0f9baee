// The forward bases the computer arranges for aircraft with nowhere to act from: the port detour, the
// walk toward the target, the carrier rendezvous and purchase, and the engineer summons.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/forward_bases.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/turn_resets.h"
#include "game/computer/ai_tallies.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kPlane = 1, kEngineer = 2, kShip = 3;
constexpr int kEngineerWord = 35;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

class ForwardBases : public testing::Test {
 protected:
  // 30 x 30 clear land, no sea. Unit 1 a fighter (fuel 6) at (15, 15); unit 2 an engineer of ours at
  // (15, 15)'s far west (0, 15); unit 3 spare.
  void SetUp() override {
    MakeNavalWorld(30, 30, 0, {{1, 4, 1, 1, 8}, {0, 3, 1, 1, 0}, {0, 5, 1, 1, 17}});
    PutComputerUnit(kPlane, 15, 15, MoveMode::air, 12, kAir, 6);
    PutComputerUnit(kEngineer, 0, 15, MoveMode::wheeled, 4);
    unit_equipment(kEngineerWord, kEngineer) = 1;
    cur_unit = kPlane;
  }
  void TearDown() override { ClearNavalWorld(); }
};

// The clear hex the summons goes to lies in the box between the aircraft and the target: below it for a
// target due south, above it for one due north; a hex in the aircraft's own column or row summons no one.
TEST_F(ForwardBases, EngineerSummonsFollowsTheTarget) {
  struct Case {
    std::string name;
    Hex target;
    std::function<void()> build;
    int row_change;  // -1 the engineer heads north, +1 south, 0 it stays
  };
  const std::vector<Case> cases = {
      {"target due south", {15, 25}, [] {}, +1},
      {"target due north", {15, 5}, [] {}, -1},
      {"the only clear hex shares the aircraft's column",
       {15, 25},
       [] {
         for (int x = 0; x <= map_max_x; ++x)
           for (int y = 0; y <= map_max_y; ++y)
             if (!(x == 0 && y == 15)) terrain_map.Cell(x, y, 0) = MoveTerrain::forest;
         terrain_map.Cell(15, 20, 0) = MoveTerrain::clear;
       },
       0},
      {"an own airfield near the target but no port: the aircraft stays", {15, 25}, [] {
         AddOwnAirfield(15, 22);
         UnlinkUnitFromHex(kEngineer);
         PlaceUnitInHex(12, 15, kEngineer);
       },
       +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.build();
    AiArrangeForwardBase(static_cast<int16_t>(c.target.x), static_cast<int16_t>(c.target.y));
    EXPECT_EQ(Where(kPlane), (Hex{15, 15}));
    EXPECT_EQ(cur_unit, kPlane);
    const int change = Where(kEngineer).y - 15;
    EXPECT_EQ((change > 0) - (change < 0), c.row_change) << "engineer at " << Where(kEngineer).y;
  }
}

// A carried engineer takes its ship's position and is summoned by moving the ship; a ship that has
// moved already keeps it where it is.
TEST_F(ForwardBases, CarriedEngineerMovesWithItsShip) {
  PutShip(kShip, 3, 3, kTransport, 6);
  unit_table(kShip, UnitField::moved) = 1;
  UnlinkUnitFromHex(kEngineer);
  SetUnitFields(kEngineer, {{UnitField::status, -1}, {UnitField::carrier, kShip}, {UnitField::mapx, 9}, {UnitField::mapy, 9}});
  int16_t x = 20, y = 20, unused = 6;
  AiSummonNearestEngineer(x, y, unused);
  EXPECT_EQ(Where(kEngineer), (Hex{3, 3}));
  EXPECT_EQ(Where(kShip), (Hex{3, 3}));
  EXPECT_EQ(cur_unit, kPlane);
}

// No engineer of the side: a request for an infantry unit is made under a mix that buys nothing, and
// whatever the points, nothing is bought; the mix and the current unit are given back.
TEST_F(ForwardBases, NoEngineerBuysNothing) {
  unit_equipment(kEngineerWord, kEngineer) = 0;
  AddObjective(20, 20, 1);
  terrain_map.Cell(20, 20, 0) = MoveTerrain::city;
  for (int points : {150, 500}) {
    SCOPED_TRACE(points);
    NationRecord.production_points(1) = points;
    ai_submode = 2;
    const int units = unit_count;
    int16_t x = 20, y = 21, unused = 6;
    AiSummonNearestEngineer(x, y, unused);
    EXPECT_EQ(unit_count, units);
    EXPECT_EQ(NationRecord.production_points(1), points);
    EXPECT_EQ(ai_submode, 2);
    EXPECT_EQ(cur_unit, kPlane);
  }
}

// With no carrier on the walker's sea, the carrier purchase lends the naval budget as production points
// and gives the points back on every way out, port found or not.
TEST_F(ForwardBases, CarrierPurchaseLendsTheNavalBudget) {
  for (int x = 16; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
      land_mass(x, y) = kSeaMass;
    }
  purchase_weights.Redim(nation_count, 20);
  purchase_weights(1, kCarrier) = 1;
  ai_class_tally_a.Redim(20);
  ai_class_tally_b.Redim(20);
  for (bool with_port : {false, true}) {
    SCOPED_TRACE(with_port);
    if (with_port) {
      terrain_map.Cell(15, 17, 0) = MoveTerrain::port;
      AddObjective(15, 17, 1);
    }
    NationRecord.production_points(1) = 40;
    NationRecord.naval_budget(1) = 300;
    AiArrangeForwardBase(22, 15);
    EXPECT_EQ(NationRecord.production_points(1), 40);
    EXPECT_EQ(NationRecord.naval_budget(1), 300) << "nothing was bought, nothing charged";
    EXPECT_EQ(cur_unit, kPlane);
  }
}

}  // namespace
