// The computer's recon phase, SP phase and air-layer moves on a strip of clear land: who is spotted for,
// which aircraft spots, what the SP phase leaves in the move marks, and when crowded airfields empty.

#include "game/computer/recon_and_air_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/computer/ai_phase.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_move_world.h"

namespace {

constexpr int16_t kAirfield = 6, kArtillery = 4, kFighter = 8, kLevelBomber = 10;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }

class ReconAndAirLayer : public testing::Test {
 protected:
  void TearDown() override {
    Show_unspotted = 0;
    generic_build1 = 0;
    ClearComputerMoveWorld();
  }
  static void Airfield(int x, int y) {
    terrain_map.Cell(x, y, 0) = kAirfield;
    AddOwnAirfield(x, y);
  }
  static void Fly(int u, int x, int y, int fuel) { PutComputerUnit(u, x, y, MoveMode::air, 20, 2, fuel); }
};

// The artillery on (2, 5) has range 3 and the enemy tank range 1: a tank 4 hexes away is spotted for, 5
// away it is not. The level bomber far off is sent before the fighter beside the gun.
TEST_F(ReconAndAirLayer, ASpotterFliesOverAnUnseenTankInReachOfTheGuns) {
  for (const int distance : {4, 5}) {
    SCOPED_TRACE(testing::Message() << "tank at " << distance);
    MakeComputerMoveWorld(20, 12, {{0, 5, 1, 1, kArtillery}, {0, 5, 2, 2, 1}, {1, 10, 1, 1, kFighter},
                                   {1, 10, 1, 1, kLevelBomber}});
    PutComputerUnit(1, 2, 5, MoveMode::wheeled, 3);
    unit_table(1, UnitField::weapon_range) = 3;
    PutComputerUnit(2, 2 + distance, 5, MoveMode::wheeled, 3, 1);
    unit_table(2, UnitField::weapon_range) = 1;
    unit_table(2, UnitField::spotted) = 0;
    Airfield(3, 5);
    Airfield(12, 5);
    Fly(3, 3, 5, 30);
    Fly(4, 12, 5, 30);
    AiReconPhase();
    // The level bomber goes first and ends over or beside the tank (a newly seen enemy stops a move).
    int16_t left = 0;
    DistanceInHexes(static_cast<int16_t>(Where(4).x), static_cast<int16_t>(Where(4).y), 6, 5, left);
    if (distance == 4) {
      EXPECT_LE(left, 1);
    } else {
      EXPECT_EQ(Where(4), (Hex{12, 5}));
      EXPECT_EQ(Where(3), (Hex{3, 5}));
    }
    EXPECT_EQ(ai_phase, 0);
    ClearComputerMoveWorld();
  }
}

// A tank in the map's corner with an aircraft already over it: the spotting hex is the first free
// neighbour on the map (those off it are not looked at), and the spotter heads there.
TEST_F(ReconAndAirLayer, TheSpottingHexBesideACornerLiesOnTheMap) {
  MakeComputerMoveWorld(20, 12, {{0, 5, 1, 1, kArtillery}, {0, 5, 2, 2, 1}, {1, 10, 2, 2, kFighter},
                                 {1, 10, 1, 1, kLevelBomber}});
  PutComputerUnit(1, 3, 1, MoveMode::wheeled, 3);
  unit_table(1, UnitField::weapon_range) = 3;
  PutComputerUnit(2, 0, 0, MoveMode::wheeled, 3, 1);
  unit_table(2, UnitField::spotted) = 0;
  PutComputerUnit(3, 0, 0, MoveMode::air, 20, 2, 30);
  Airfield(12, 1);
  Fly(4, 12, 1, 30);
  Hex spot{-1, -1};
  for (int16_t dir = 1; dir <= 6 && spot.x < 0; ++dir) {
    int16_t x = 0, y = 0;
    StepToNeighbourHex(x, y, dir);
    if (x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y) spot = {x, y};
  }
  AiReconPhase();
  int16_t left = 0;
  DistanceInHexes(static_cast<int16_t>(Where(4).x), static_cast<int16_t>(Where(4).y), static_cast<int16_t>(spot.x),
                  static_cast<int16_t>(spot.y), left);
  EXPECT_LE(left, 2);
  EXPECT_NE(Where(4), (Hex{12, 1}));
}

// With unspotted units shown, every unit of both sides is spotted and no aircraft flies.
TEST_F(ReconAndAirLayer, ShowingUnspottedUnitsRevealsAllAndFliesNothing) {
  MakeComputerMoveWorld(20, 12, {{0, 5, 1, 1, kArtillery}, {0, 5, 2, 2, 1}, {1, 10, 1, 1, kLevelBomber}});
  PutComputerUnit(1, 2, 5, MoveMode::wheeled, 3);
  unit_table(1, UnitField::weapon_range) = 3;
  PutComputerUnit(2, 5, 5, MoveMode::wheeled, 3, 1);
  Airfield(12, 5);
  Fly(3, 12, 5, 30);
  for (int u = 1; u <= 3; ++u) unit_table(u, UnitField::spotted) = 0;
  recon_map(1, 7, 7) = 0;
  Show_unspotted = 1;
  AiReconPhase();
  for (int u = 1; u <= 3; ++u) EXPECT_EQ(unit_table(u, UnitField::spotted), 1) << u;
  EXPECT_EQ(recon_map(1, 7, 7), 1);
  EXPECT_EQ(Where(3), (Hex{12, 5}));
}

// The SP phase hands a held unit that nothing moved its hold back; a unit that entered this turn is not
// touched by the all-units step, and the engineering objects become one-factor units.
TEST_F(ReconAndAirLayer, TheSpPhaseKeepsHoldsAndSkipsNewcomers) {
  MakeComputerMoveWorld(20, 12, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}});
  for (int u = 1; u <= 3; ++u) {
    PutComputerUnit(u, 2 + 2 * u, 5, MoveMode::wheeled, 3);
    unit_table(u, UnitField::moved) = 3;
  }
  turn = 2;
  // Only generic_build1 names an object here: the others at 0 name none, so unit 1 (record 0) is none.
  generic_build1 = 90;
  unit_table(2, UnitField::uRec) = unit_table(3, UnitField::uRec) = 90;
  unit_table(3, UnitField::EnterTurn) = 2;
  AiSpPhase();
  EXPECT_EQ(unit_table(1, UnitField::moved), 3);
  EXPECT_EQ(unit_table(2, UnitField::full_strength), 1);
  EXPECT_EQ(unit_table(2, UnitField::moved), 0) << "a one-factor object is let go";
  EXPECT_EQ(unit_table(3, UnitField::full_strength), 5);
  EXPECT_EQ(unit_table(3, UnitField::moved), 3);
}

// An airfield with 50 aircraft keeps them; with 51 one leaves, for the first on-map neighbour of another
// own airfield in directions 2 to 6 (the airfield stands on the bottom row, so some lie off the map).
TEST_F(ReconAndAirLayer, OnlyAnAirStackAboveFiftyIsThinnedOut) {
  for (const int crowd : {50, 51}) {
    SCOPED_TRACE(testing::Message() << crowd << " aircraft");
    std::vector<WorldUnit> units(static_cast<size_t>(crowd), WorldUnit{1, 1, 1, 1, kFighter});
    MakeComputerMoveWorld(20, 12, units);
    Airfield(4, 5);
    Airfield(10, 11);
    AddObjective(10, 11, 1);
    for (int u = 1; u <= crowd; ++u) Fly(u, 4, 5, 20);
    AiMoveAirLayerUnits();
    EXPECT_EQ(cur_unit, unit_count + 1);
    Hex expected{-1, -1};
    for (int16_t dir = 2; dir <= 6 && expected.x < 0; ++dir) {
      int16_t x = 10, y = 11;
      StepToNeighbourHex(x, y, dir);
      if (x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y) expected = {x, y};
    }
    int left = 0;
    for (int u = 1; u <= crowd; ++u)
      if (!(Where(u) == Hex{4, 5})) {
        ++left;
        EXPECT_EQ(Where(u), expected);
      }
    EXPECT_EQ(left, crowd == 51 ? 1 : 0);
    ClearComputerMoveWorld();
  }
}

}  // namespace

namespace {

// The SP phase on turn 2 serves the aircraft that have arrived, those of this very turn included: a
// fighter low on fuel 3 hexes from an own airfield flies there to refuel (and is done, 1); one that
// arrives only next turn, or one already full, is not touched.
TEST_F(ReconAndAirLayer, TheSpPhaseServesTheAircraftArrivingThisTurn) {
  struct Case {
    const char* what;
    int enter_turn, fuel;
    Hex after;
    int16_t moved;
  } cases[] = {
      {"arrived last turn", 1, 3, {5, 5}, 1},
      {"arriving this turn", 2, 3, {5, 5}, 1},
      {"arriving next turn", 3, 3, {8, 5}, 0},
      {"full", 2, 20, {8, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeComputerMoveWorld(20, 12, {{1, 10, 1, 1, kFighter}});
    Airfield(5, 5);
    Fly(1, 8, 5, c.fuel);
    unit_table(1, UnitField::max_fuel) = 20;
    unit_table(1, UnitField::EnterTurn) = static_cast<int16_t>(c.enter_turn);
    turn = 2;
    AiSpPhase();
    EXPECT_EQ(Where(1), c.after);
    EXPECT_EQ(unit_table(1, UnitField::moved), c.moved);
    ClearComputerMoveWorld();
  }
}

}  // namespace
