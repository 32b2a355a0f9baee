// The war turn's own air steps: which airfields are safe, the return of aircraft to their base, and the
// escape from an enemy air zone of control that ends at the edge of the map.

#include "game/computer/war_turn_air_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/data/carrier_lists.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/orders_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int16_t kAirfield = 6, kFighter = 8, kAirCarrier = 14, kAirTransport = 16;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }

class WarTurnAirSteps : public testing::Test {
 protected:
  void TearDown() override {
    CloseAllFiles();
    friendly_carriers.Erase();
    ClearComputerMoveWorld();
  }
  static void Airfield(int x, int y) {
    terrain_map.Cell(x, y, 0) = kAirfield;
    AddOwnAirfield(x, y);
  }
  static std::vector<int> SafeList() {
    std::vector<int> list;
    for (int i = 1; i <= side_airfields(0); ++i) list.push_back(side_airfields(i));
    return list;
  }
  TempGameFolder folder_;
};

// The airfield on (10, 5) beside a safe, held one on (25, 5): an enemy land unit within 8 hexes makes
// an empty airfield unsafe but not a held one; bomb damage above 200 and an enemy ground zone make any
// unsafe. With no safe airfield the old list is emptied.
TEST_F(WarTurnAirSteps, SafeAirfieldsLeaveOutThreatenedAndBombedOnes) {
  struct Case {
    const char* what;
    int enemy_distance, bomb;
    bool held, zone;
    std::vector<int> safe;
  } cases[] = {
      {"enemy at 8", 8, 0, false, false, {2}},
      {"enemy at 9", 9, 0, false, false, {1, 2}},
      {"enemy at 8, held", 8, 0, true, false, {1, 2}},
      {"bomb damage 200", 0, 200, false, false, {1, 2}},
      {"bomb damage 201", 0, 201, true, false, {2}},
      {"enemy zone", 0, 0, true, true, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 1 the enemy, 2 a unit of ours for the first field, 3 the holder of the second.
    MakeComputerMoveWorld(30, 12, {{0, 5, 2, 2, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}});
    CreateBombDamageFile();
    Airfield(10, 5);
    Airfield(25, 5);
    // Without a distance the enemy stands far off in a corner.
    if (c.enemy_distance > 0)
      PutComputerUnit(1, 10 - c.enemy_distance, 5, MoveMode::wheeled, 3);
    else
      PutComputerUnit(1, 0, 11, MoveMode::wheeled, 3);
    if (c.held) PutComputerUnit(2, 10, 5, MoveMode::wheeled, 3);
    PutComputerUnit(3, 25, 5, MoveMode::wheeled, 3);
    if (c.zone) zoc_map(0, 10, 5) = 1;
    WriteBombDamage(10, 5, static_cast<uint8_t>(c.bomb));
    AiListSafeAirfields();
    EXPECT_EQ(SafeList(), c.safe);
    CloseAllFiles();
    ClearComputerMoveWorld();
  }
  // No safe airfield: a list left by another side is not kept.
  MakeComputerMoveWorld(30, 12, {{0, 5, 2, 2, 0}});
  CreateBombDamageFile();
  Airfield(5, 5);
  WriteBombDamage(5, 5, 255);
  side_airfields.Redim(2);
  side_airfields(0) = 2;
  side_airfields(1) = side_airfields(2) = 7;
  AiListSafeAirfields();
  EXPECT_EQ(side_airfields(0), 0);
  EXPECT_TRUE(SafeList().empty());
}

// An aircraft over its carrier with fuel below 0 gets fuel 0; one that cannot reach its base tries the
// side's airfields in table order and stops at the first it gets within a hex of.
TEST_F(WarTurnAirSteps, AircraftReturnToTheirCarrierOrTheFirstAirfieldInReach) {
  MakeComputerMoveWorld(30, 12, {{0, 10, 1, 1, kAirCarrier}, {1, 10, 1, 1, kFighter}, {1, 10, 1, 1, kFighter}});
  CreateBombDamageFile();
  PutComputerUnit(1, 20, 5, MoveMode::naval, 3, 3, 50);
  PutComputerUnit(2, 20, 5, MoveMode::air, 20, 2, 10);
  unit_table(2, UnitField::cmdr) = 1;
  unit_table(2, UnitField::fuel) = -3;
  // No maximum to top up: the resupply of the pass stays out of the picture.
  unit_table(2, UnitField::max_fuel) = 0;
  Airfield(2, 8);
  Airfield(9, 5);
  Airfield(12, 5);
  PutComputerUnit(3, 14, 5, MoveMode::air, 20, 2, 20);
  unit_table(3, UnitField::max_fuel) = 0;
  side_airfields.Redim(0);
  side_airfields(0) = 0;
  unit_table(3, UnitField::fuel) = 6;
  AiReturnAndResupplyAircraft();
  EXPECT_EQ(unit_table(2, UnitField::fuel), 0);
  EXPECT_EQ(Where(3), (Hex{9, 5})) << "the first airfield in table order within its fuel";
}

// An aircraft in an enemy air zone with no base in reach walks toward its airfield to the first hex
// outside the zone; a walk that reaches the edge of the map ends there and the aircraft stays.
TEST_F(WarTurnAirSteps, TheEscapeFromAnAirZoneStopsAtTheMapEdge) {
  for (const bool zone_to_edge : {false, true}) {
    SCOPED_TRACE(zone_to_edge ? "zone to the edge" : "free hex on the way");
    MakeComputerMoveWorld(30, 12, {{1, 10, 1, 1, kFighter}, {0, 10, 1, 1, kAirCarrier}});
    Airfield(0, 5);
    PutComputerUnit(1, 3, 5, MoveMode::air, 20, 2, 2);
    PutComputerUnit(2, 28, 5, MoveMode::naval, 3, 3, 50);
    friendly_carriers.Redim(1);
    friendly_carriers(0) = 1;
    friendly_carriers(1) = 2;
    zoc_map.Fill(0);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) zoc_map(1, x, y) = 1;
    int16_t dir = 0;
    GetHexDirection(3, 5, 0, 5, dir);
    int16_t x = 3, y = 5;
    StepToNeighbourHex(x, y, dir);
    if (!zone_to_edge) zoc_map(1, x, y) = 0;
    AiFighterCoverAndEscape();
    EXPECT_EQ(Where(1), zone_to_edge ? (Hex{3, 5}) : (Hex{x, y}));
    friendly_carriers.Erase();
    ClearComputerMoveWorld();
  }
}

}  // namespace

namespace {

using namespace OrdersUnit;

// The bombers and air transports step in the orders world: our tactical bomber on our airfield (2, 2),
// full in strength, fuel and ammunition; the enemy fighter on (2, 5) reaches it there unless a case takes
// it off the map.
class BombersAndTransports : public testing::Test {
 protected:
  void SetUp() override {
    MakeOrdersWorld();
    NationRecord.ai_posture(1) = 11;
    PlaceTestUnit(bomber, kOrdersAirfieldX, kOrdersAirfieldY);
    PlaceTestUnit(enemy_fighter, 2, 5, {{UnitField::fuel, 8}});
    PlaceTestUnit(enemy_infantry, 10, 8);
  }
  void TearDown() override { EndOrdersWorld(); }
};

// A bomber in the enemy fighters' reach joins an own fighter it can fly to and back from, or waits beside
// it, held with 3. With none it keeps to its field: the remembered target, alive or not, names no hex, so
// the bomber flies neither to (0, 0) nor anywhere else. A damaged bomber on its field takes replacements
// and is done (1). An air transport weighs its escort the same way.
TEST_F(BombersAndTransports, ThreatenedBombersJoinAFighterOrKeepToTheirField) {
  struct Case {
    const char* what;
    Hex fighter;  // off the map with x -1
    int strength;
    int16_t clss;
    Hex after;
    int16_t moved;
  } cases[] = {
      {"a fighter 4 hexes east", {6, 2}, 5, 9, {6, 2}, 3},
      {"a fighter alongside", {3, 2}, 5, 9, {2, 2}, 3},
      {"no fighter: the remembered target is no destination", {-1, -1}, 5, 9, {2, 2}, 0},
      {"damaged on its field", {6, 2}, 4, 9, {2, 2}, 1},
      {"an air transport", {6, 2}, 5, kAirTransport, {6, 2}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    unit_table(bomber, UnitField::strength) = static_cast<int16_t>(c.strength);
    unit_table(bomber, UnitField::clss) = c.clss;
    if (c.fighter.x >= 0) PlaceTestUnit(fighter, c.fighter.x, c.fighter.y);
    target_unit = enemy_infantry;
    AiFighterCoverAndEscape();
    EXPECT_EQ(Where(bomber), c.after);
    EXPECT_EQ(unit_table(bomber, UnitField::moved), c.moved);
    EXPECT_EQ(ai_phase, 0);
    TearDown();
  }
}

// Out of the enemy fighters' reach the bomber gets its ordinary orders instead: it sets off against the
// enemy infantry on (10, 8), coming to stand in contact beside it, rather than wait by the fighter.
TEST_F(BombersAndTransports, AnUnthreatenedBomberTakesItsOrdinaryOrders) {
  unit_table(enemy_fighter, UnitField::strength) = 0;
  PlaceTestUnit(fighter, 3, 2);
  AiFighterCoverAndEscape();
  EXPECT_EQ(HexDistance(Where(bomber).x, Where(bomber).y, 10, 8), 1);
  EXPECT_EQ(unit_table(bomber, UnitField::moved), 1);
}

}  // namespace
