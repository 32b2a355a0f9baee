// The computer's blockades on a small sea beside a strip of land: mines that stay put, the submarine
// hunt and its target hexes, the port blockade and the warships' firing positions.

#include "game/computer/blockades.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kSub = 1, kPrey = 2, kThird = 3;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
int Dist(Hex a, Hex b) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
                  static_cast<int16_t>(b.y), d);
  return d;
}

class Blockades : public testing::Test {
 protected:
  // 24 x 14, columns 0..15 sea. Unit 1 our submarine (20 factors), 2 an enemy ship, 3 spare of ours.
  void SetUp() override {
    MakeNavalWorld(24, 14, 16, {{0, 20, 1, 1, kSubmarine}, {0, 4, 2, 2, 1}, {0, 6, 1, 1, 1}});
    PutShip(kSub, 3, 3, kSubmarine, 8);
    SetUnitFields(kSub, {{UnitField::fuel, 50}, {UnitField::max_fuel, 50}});
    PutShip(kPrey, 9, 9, 1, 4);
    unit_table(kPrey, UnitField::spotted) = 1;
  }
  void TearDown() override { ClearNavalWorld(); }
};

TEST_F(Blockades, MinesNeverMoveAndAreMarkedMoved) {
  // Also when no submarine of the side is left to hunt.
  unit_table(kSub, UnitField::side) = 2;
  unit_table(kSub, UnitField::nation) = 2;
  PutShip(kThird, 5, 5, kSubmarine, 4);
  unit_table(kThird, UnitField::uRec) = kMineRecord;
  BlockadePhase();
  EXPECT_EQ(unit_table(kThird, UnitField::moved), 1);
  EXPECT_EQ(Where(kThird), (Hex{5, 5}));
  EXPECT_EQ(ai_phase, 0);
}

// The hunt: who goes, which ship it picks, and where it aims.
TEST_F(Blockades, SubmarineHunt) {
  struct Case {
    std::string name;
    std::function<void()> build;
    bool hunts;          // the prey was chosen (its times_targeted grew)
    bool sub_moves;
  };
  const std::vector<Case> cases = {
      {"a full submarine that its orders have finished does not hunt", [] {}, false, false},
      {"below full strength it is left alone", [] { unit_table(kSub, UnitField::strength) = 19; }, false, false},
      {"under 10 factors it does not hunt",
       [] { SetUnitFields(kSub, {{UnitField::strength, 9}, {UnitField::full_strength, 9}}); }, false, false},
      {"a ship chosen three times is left to others", [] { unit_table(kPrey, UnitField::times_targeted) = 3; },
       false, false},
      {"a ship on another water body is not hunted",
       [] { land_mass(9, 9) = 7; }, false, false},
      {"a nation a person plays does not hunt", [] { NationRecord.ai_posture(1) = 0; }, false, false},
      {"only the side's first nation hunts", [] { side_phases_done = 1; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.build();
    const int before = unit_table(kPrey, UnitField::times_targeted);
    BlockadePhase();
    EXPECT_EQ(unit_table(kPrey, UnitField::times_targeted) == before + 1, c.hunts);
    EXPECT_EQ(Where(kSub) != (Hex{3, 3}), c.sub_moves) << "at " << Where(kSub).x << "," << Where(kSub).y;
  }
}

TEST_F(Blockades, PortBlockade) {
  // An enemy port on the coast; the hunt is out of the way (no prey).
  unit_table(kPrey, UnitField::status) = -2;
  UnlinkUnitFromHex(kPrey);
  terrain_map(16, 10, 0) = MoveTerrain::port;
  land_mass(16, 10) = kLandMass;
  AddObjective(16, 10, 2);
  SetUnitFields(kSub, {{UnitField::strength, 8}, {UnitField::full_strength, 8}});  // too weak to hunt
  BlockadePhase();
  EXPECT_LT(Dist(Where(kSub), Hex{16, 10}), Dist(Hex{3, 3}, Hex{16, 10})) << "sails for the port";
}

// A warship within reach of its occupied target objective takes a hex at exactly that reach; one on
// the objective itself, or with an empty objective, stays.
TEST_F(Blockades, FiringPositions) {
  struct Case {
    std::string name;
    Hex ship;
    int weapon_range;
    bool occupied;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"closer than its weapon range", {14, 7}, 4, true, true},
      {"reach is the move rate under weapon range 2", {14, 7}, 1, true, true},
      {"already at reach: it keeps to a hex at that reach", {12, 7}, 4, true, true},
      {"empty objective", {14, 7}, 4, false, false},
      {"beyond reach", {6, 7}, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    unit_table(kSub, UnitField::status) = -2;
    UnlinkUnitFromHex(kSub);
    unit_table(kPrey, UnitField::status) = -2;
    UnlinkUnitFromHex(kPrey);
    const int o = AddObjective(16, 7, 2);
    if (c.occupied) {
      PutComputerUnit(kPrey, 16, 7, 1, 4);
      unit_table(kPrey, UnitField::status) = 0;
    }
    PutShip(kThird, c.ship.x, c.ship.y, 1, 5, c.weapon_range);
    unit_table(kThird, UnitField::order_target) = static_cast<int16_t>(o);
    BlockadePhase();
    const int reach = c.weapon_range >= 2 ? c.weapon_range : 5;
    if (c.moves) {
      EXPECT_EQ(Dist(Where(kThird), Hex{16, 7}), reach);
    } else {
      EXPECT_EQ(Where(kThird), c.ship);
    }
  }
}

}  // namespace
