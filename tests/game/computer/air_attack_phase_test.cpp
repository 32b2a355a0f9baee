// The computer's air attack phase on a strip of clear land: which airfields are numbered how far from
// the front, where fighters rebase and land, who takes part, and the stale targets that are no move.

#include "game/computer/air_attack_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/orders_world.h"

namespace {

constexpr int16_t kAirfield = 6, kFighter = 8, kAirTransport = 16, kAntiAircraft = 5;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
Hex Neighbour(Hex h, int16_t direction) {
  int16_t x = static_cast<int16_t>(h.x), y = static_cast<int16_t>(h.y);
  StepToNeighbourHex(x, y, direction);
  return {x, y};
}

class AirAttackPhase : public testing::Test {
 protected:
  void TearDown() override { ClearComputerMoveWorld(); }

  // 20 x 12 clear land; `units` (nation 1 ours on side 1, nation 2 the enemy) stay off the map.
  static void Make(const std::vector<WorldUnit>& units) { MakeComputerMoveWorld(20, 12, units); }
  // An own airfield objective on (x, y): terrain, objective and airfield rows.
  static int Airfield(int x, int y, int owner = 1) {
    terrain_map.Cell(x, y, 0) = kAirfield;
    if (owner == 1) AddOwnAirfield(x, y);
    return AddObjective(x, y, owner);
  }
  // Puts aircraft u on (x, y) with its fuel now and its type's maximum fuel.
  static void Fly(int u, int x, int y, int fuel, int max_fuel) {
    PutComputerUnit(u, x, y, MoveMode::air, 20, 2, fuel);
    unit_table(u, UnitField::max_fuel) = static_cast<int16_t>(max_fuel);
  }
  static void Ground(int u, int x, int y) { PutComputerUnit(u, x, y, MoveMode::wheeled, 3); }
};

// Airfields on row 5 at columns 6, 10 and 14 and an enemy one at 18; the enemy unit stands d columns
// west of the first airfield. A fighter type numbers an airfield 1 only when the enemy lies within half
// its maximum fuel (5 gives 2, 7 gives 4), and the others by flights of that fuel from the front.
TEST(AirbaseHopMap, FrontAirfieldsAndFlightsFromThem) {
  struct Case {
    int max_fuel, enemy_distance;
    std::vector<int16_t> hops;  // objectives 1..4
  } cases[] = {
      {5, 2, {1, 2, 3, 0}},
      {5, 3, {0, 0, 0, 0}},
      {7, 4, {1, 2, 3, 0}},
      {7, 5, {0, 0, 0, 0}},
      {9, 4, {1, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "max fuel " << c.max_fuel << ", enemy at " << c.enemy_distance);
    MakeComputerMoveWorld(20, 12, {{1, 10, 1, 1, kFighter}, {0, 5, 2, 2, 0}});
    for (const int x : {6, 10, 14}) {
      terrain_map.Cell(x, 5, 0) = kAirfield;
      AddObjective(x, 5, 1);
    }
    terrain_map.Cell(18, 5, 0) = kAirfield;
    AddObjective(18, 5, 2);
    PutComputerUnit(1, 10, 5, MoveMode::air, 20, 2, c.max_fuel);
    PutComputerUnit(2, 6 - c.enemy_distance, 5, MoveMode::wheeled, 3);
    cur_unit = 1;
    AirbaseHopMap hops;
    BuildAirbaseHopMap(hops);
    ASSERT_EQ(hops.size(), 5u);
    EXPECT_EQ(std::vector<int16_t>(hops.begin() + 1, hops.end()), c.hops);
    ClearComputerMoveWorld();
  }
}

// A fighter at an airfield numbered 3 flies to the nearest-numbered airfield within its fuel; it takes
// part only at full strength, and the phase leaves no mark 7, ai_phase 0 and the debug mode as it was.
TEST_F(AirAttackPhase, FightersRebaseToTheLowestNumberInReach) {
  struct Case {
    int fuel;
    Hex lands;
  } cases[] = {{10, {4, 5}}, {5, {8, 5}}, {3, {12, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fuel " << c.fuel);
    // 1 the fighter, 2 the enemy, 3 a damaged fighter beside it.
    Make({{1, 10, 1, 1, kFighter}, {0, 5, 2, 2, 0}, {1, 10, 1, 1, kFighter}});
    Airfield(4, 5);
    Airfield(8, 5);
    Airfield(12, 5);
    Fly(1, 12, 5, c.fuel, 5);
    Ground(2, 2, 5);
    Fly(3, 12, 5, 10, 5);
    unit_table(3, UnitField::strength) = 9;
    debug_mode = 13;
    AiAirAttackPhase();
    EXPECT_EQ(Where(1), c.lands);
    EXPECT_EQ(Where(3), (Hex{12, 5})) << "a damaged fighter stays out";
    for (int u = 1; u <= unit_count; ++u) EXPECT_NE(unit_table(u, UnitField::moved), 7) << u;
    EXPECT_EQ(ai_phase, 0);
    EXPECT_EQ(debug_mode, 13);
    ClearComputerMoveWorld();
  }
}

// A crowded airfield on the west edge: the landing neighbours are tried SE, S, SW, NW, N, NE; those off
// the map are never looked at, so with SE and S taken the fighter lands north of the field.
TEST_F(AirAttackPhase, ALandingOnACrowdedFieldSkipsNeighboursOffTheMap) {
  Make({{1, 10, 1, 1, kFighter}, {0, 5, 2, 2, 0}, {1, 2, 1, 1, kAirTransport}, {1, 2, 1, 1, kAirTransport},
        {1, 2, 1, 1, kAirTransport}});
  Airfield(0, 5);
  Airfield(5, 5);
  Fly(1, 5, 5, 10, 5);
  Ground(2, 2, 5);
  const Hex field{0, 5};
  int u = 3;
  for (const Hex h : {field, Neighbour(field, 1), Neighbour(field, 2)}) {
    Fly(u, h.x, h.y, 10, 10);
    unit_table(u++, UnitField::moved) = 1;
  }
  AiAirAttackPhase();
  EXPECT_EQ(Where(1), Neighbour(field, 5));
}

// The flak's target finder names no hex: the anti-aircraft gun does not set off for hex (0, 0), whether
// the remembered target is alive, dead or not at war.
TEST_F(AirAttackPhase, TheFlakMovesToNoHexTheFinderDidNotSet) {
  for (const int target_strength : {5, 0}) {
    Make({{0, 5, 1, 1, kAntiAircraft}, {1, 5, 2, 2, kFighter}});
    Ground(1, 6, 6);
    Fly(2, 9, 6, 10, 10);
    unit_table(2, UnitField::strength) = static_cast<int16_t>(target_strength);
    target_unit = 2;
    AiAirAttackPhase();
    EXPECT_EQ(Where(1), (Hex{6, 6}));
    ClearComputerMoveWorld();
  }
}

// Toward an adjacent hex whose stack would pass 10 factors with the mover, the mover is marked moved and
// stays; stack_limit is back afterwards.
TEST_F(AirAttackPhase, AMoveOntoAFullNeighbourMarksTheMoverInstead) {
  for (const int other : {5, 6}) {
    Make({{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}});
    Ground(1, 6, 6);
    const Hex next = Neighbour({6, 6}, 2);
    Ground(2, next.x, next.y);
    unit_table(2, UnitField::strength) = static_cast<int16_t>(other);
    stack_limit = 30;
    cur_unit = 1;
    AiAirAttackMove(static_cast<int16_t>(next.x), static_cast<int16_t>(next.y));
    EXPECT_EQ(stack_limit, 30);
    if (other == 6) {
      EXPECT_EQ(Where(1), (Hex{6, 6}));
      EXPECT_EQ(unit_table(1, UnitField::moved), 1);
    } else {
      EXPECT_EQ(Where(1), next);
    }
    ClearComputerMoveWorld();
  }
}

}  // namespace

namespace {

using namespace OrdersUnit;

// Our fighter on its front airfield on (2, 2), with current fuel 16 and a type's maximum of 30: the enemy
// infantry 8 hexes off (half the fuel) is weighed and attacked: the fighter stops in contact beside it
// and fires (a round spent, fired 1); 9 hexes off it is not considered, and nothing flies or fires.
TEST(AirAttackFromTheFront, TheNearestEnemyWithinHalfTheFuelIsWeighedAndAttacked) {
  for (const int distance : {8, 9}) {
    SCOPED_TRACE(testing::Message() << "enemy at " << distance);
    MakeOrdersWorld();
    SetOrdersObjectives({{kOrdersAirfieldX, kOrdersAirfieldY, 1, 1}});
    NationRecord.ai_posture(1) = 11;
    computer_busy = -1;
    PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY, {{UnitField::fuel, 16}, {UnitField::max_fuel, 30}});
    PlaceTestUnit(enemy_infantry, kOrdersAirfieldX + distance, kOrdersAirfieldY);
    // The enemies left off the map are out of the fight (the finder counts them at their stored hex).
    for (const int u : {enemy_fighter, enemy_tank, enemy_flak}) unit_table(u, UnitField::strength) = 0;
    AiAirAttackPhase();
    const Hex stop = distance == 8 ? Hex{kOrdersAirfieldX + 7, kOrdersAirfieldY} : Hex{kOrdersAirfieldX, kOrdersAirfieldY};
    EXPECT_EQ(Where(fighter), stop);
    EXPECT_EQ(unit_table(fighter, UnitField::fired), distance == 8 ? 1 : 0);
    EXPECT_EQ(unit_table(fighter, UnitField::ammo), distance == 8 ? 4 : 5);
    computer_busy = 0;
    EndOrdersWorld();
  }
}

}  // namespace

namespace {

constexpr int16_t kPortTerrain = 14, kNavalTransport = 17;

// A coast for the fighters that go by sea: 24 x 12 hexes, land to column 11 and sea from column 12 on,
// our ports on (11, 3) and (11, 7), and the front airfield on (4, 10) with an enemy 2 hexes north of it
// (a fighter type of maximum fuel 6 makes it a front airfield). The port nearest the front airfield is
// the one on (11, 7) (7 hexes from it, the northern one 11). An airfield of the side that is no objective
// lies on (10, 8), 2 hexes from the southern port: a base to come home to, but never a rebasing target.
// Units: 1 our fighter, 2 the enemy, 3 our naval transport.
class AirAttackBySea : public testing::Test {
 protected:
  static constexpr Hex kNorthPort{11, 3}, kSouthPort{11, 7}, kFront{4, 10};

  static void Build() {
    MakeComputerMoveWorld(24, 12, {{1, 10, 1, 1, kFighter}, {0, 5, 2, 2, 0}, {0, 5, 1, 1, kNavalTransport}});
    ResetTestHooks();
    for (int x = 12; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
        land_mass(x, y) = 2;
        control_map.Cell(x, y, 0) = 0;
      }
    for (const Hex port : {kNorthPort, kSouthPort}) {
      terrain_map.Cell(port.x, port.y, 0) = kPortTerrain;
      AddObjective(port.x, port.y, 1);
    }
    terrain_map.Cell(kFront.x, kFront.y, 0) = kAirfield;
    AddOwnAirfield(kFront.x, kFront.y);
    AddObjective(kFront.x, kFront.y, 1);
    terrain_map.Cell(10, 8, 0) = kAirfield;
    AddOwnAirfield(10, 8);
    PutComputerUnit(2, kFront.x, kFront.y - 2, MoveMode::wheeled, 3);
  }
  void TearDown() override { ClearComputerMoveWorld(); }

  // The fighter on (x, y) with 5 fuel left of its type's 6: the front airfield lies beyond its reach.
  static void Fighter(Hex h) {
    PutComputerUnit(1, h.x, h.y, MoveMode::air, 20, 2, 5);
    unit_table(1, UnitField::max_fuel) = 6;
  }
  static void Transport(Hex h) { PutComputerUnit(3, h.x, h.y, MoveMode::naval, 20, 3, 99); }
  static std::vector<std::string> Boxes() {
    std::vector<std::string> prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }
};

// A fighter that cannot reach an airfield nearer the front than its own place: on a port its ship sails
// for the port nearest the front airfield (the fighter stays; that leg is unfinished and says so); on
// that port already nothing sails; in the field (on (9, 5), 8 hexes from the front airfield and 4 from
// the other one) it flies to the own port within its fuel nearest the front airfield: the southern one,
// though the northern one is as near (3 hexes), and from there 3 fuel points take it home.
TEST_F(AirAttackBySea, AFighterOffTheFrontGoesByThePortNearestIt) {
  struct Case {
    const char* what;
    Hex fighter;
    Hex fighter_after, ship_after;
    std::vector<std::string> boxes;
  } cases[] = {
      {"on the northern port", kNorthPort, kNorthPort, kSouthPort, {"code not written"}},
      {"on the southern port", kSouthPort, kSouthPort, kNorthPort, {"code not written", "No Code yet."}},
      {"in the field", {9, 5}, kSouthPort, kNorthPort, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Fighter(c.fighter);
    Transport(kNorthPort);
    unit_table(1, UnitField::carrier) = 3;
    current_side = current_nation = 1;
    AiAirAttackPhase();
    EXPECT_EQ(Where(1), c.fighter_after);
    EXPECT_EQ(Where(3), c.ship_after);
    EXPECT_EQ(Boxes(), c.boxes);
    TearDown();
  }
}

// A fighter carried by a naval transport: at sea the transport sails for the port nearest the front
// airfield; already there it stays and the unfinished leg says so; a fighter of a nation a person plays,
// or one carried by a ship that is no transport, is left alone.
TEST_F(AirAttackBySea, ACarriedFighterIsShippedToThePortNearestTheFront) {
  struct Case {
    const char* what;
    Hex ship;
    int16_t posture, ship_class;
    Hex ship_after;
    std::vector<std::string> boxes;
  } cases[] = {
      {"at sea", {16, 2}, 11, kNavalTransport, kSouthPort, {}},
      {"in the port", kSouthPort, 11, kNavalTransport, kSouthPort, {"No Code yet."}},
      {"a person's fighter", {16, 2}, 0, kNavalTransport, {16, 2}, {}},
      {"on a warship", {16, 2}, 11, 12, {16, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Transport(c.ship);
    unit_table(3, UnitField::clss) = c.ship_class;
    // The fighter aboard: off the stacks, at its ship's hex.
    unit_table(1, UnitField::max_fuel) = 6;
    unit_table(1, UnitField::mapx) = static_cast<int16_t>(c.ship.x);
    unit_table(1, UnitField::mapy) = static_cast<int16_t>(c.ship.y);
    unit_table(1, UnitField::status) = -1;
    unit_table(1, UnitField::carrier) = 3;
    NationRecord.ai_posture(1) = c.posture;
    AiAirAttackPhase();
    EXPECT_EQ(Where(3), c.ship_after);
    EXPECT_EQ(Boxes(), c.boxes);
    TearDown();
  }
}

}  // namespace
