// The computer's air strikes, escorts and fighter cover, and its air queries.

#include "game/computer/air_strikes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/computer/force_counts.h"
#include "game/computer/unit_finders.h"
#include "platform/runtime/random.h"
#include "tests/support/orders_world.h"

namespace {

using namespace OrdersUnit;

class AirStrikes : public ::testing::Test {
 protected:
  void SetUp() override { MakeOrdersWorld(); }
  void TearDown() override { EndOrdersWorld(); }
  static int X(int u) { return unit_table(u, UnitField::mapx); }
  static int Y(int u) { return unit_table(u, UnitField::mapy); }
};

// The enemy's interceptors over a strike hex: the way home counts only when the enemy holds an airfield
// objective (none: no way to add), and a strike with no interceptor in range has no threat and looks for
// no escort.
TEST_F(AirStrikes, InterceptorsAndTheirWayHome) {
  struct Case {
    std::string why;
    std::function<void()> setup;
    int threat;
    int escort;
  } cases[] = {
      {"no enemy airfield: the interceptor's reach alone", nullptr, 14, 0},
      {"an enemy airfield far away: the way home is too long",
       [] {
         terrain_map.Cell(15, 11, 0) = Terrain::airfield;
         SetOrdersObjectives({{15, 11, 3, 3}});
       },
       0, 0},
      {"no interceptor with ammunition: no threat", [] { unit_table(enemy_fighter, UnitField::ammo) = 0; }, 0, 0},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    // The striker is unit 14 (after the interceptor, unit 6, so the test words weigh it).
    PlaceTestUnit(anti_tank, 5, 4);
    PlaceTestUnit(enemy_fighter, 10, 9, {{UnitField::fuel, 8}});
    SetOrdersObjectives({});
    if (c.setup) c.setup();
    int16_t threat = -1, escort = -1;
    CallAirStrikeOnHex(anti_tank, 10, 10, threat, escort);
    EXPECT_EQ(threat, c.threat) << c.why;
    EXPECT_EQ(escort, c.escort) << c.why;
  }
}

// The outbound leg is at least half the move rate, remainder dropped.
TEST_F(AirStrikes, StrikeRangeAndReturnToTheCarrier) {
  PlaceTestUnit(carrier, 5, 5);
  PlaceTestUnit(fighter, 5, 5, {{UnitField::move_rate, 9}, {UnitField::cmdr, carrier}});
  for (auto [fuel, answer] : {std::pair{5, 1}, std::pair{4, 0}}) {
    unit_table(fighter, UnitField::fuel) = static_cast<int16_t>(fuel);
    CheckStrikeRangeAndReturn(fighter, 5, 6);  // one hex out, one back: 4 + 1 against the fuel
    EXPECT_EQ(dialog_answer, answer) << fuel;
  }
}

// The escort search: the neighbour walk of a strike hex on row 0 tests the strike hex itself first, and
// the last fallback takes a fighter exactly one hex beyond its move rate.
TEST_F(AirStrikes, EscortSearch) {
  struct Case {
    std::string why;
    std::function<void()> setup;
    int16_t x, y;
    int escort;
  } cases[] = {
      {"a fighter over the strike hex on row 0 is found by the neighbour walk",
       [] { PlaceTestUnit(fighter, 3, 0); }, 3, 0, fighter},
      {"one hex beyond the move rate",
       [] { PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY, {{UnitField::move_rate, 4}}); }, 2, 7, fighter},
      {"two hexes beyond", [] { PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY, {{UnitField::move_rate, 3}}); },
       2, 7, 0},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    c.setup();
    cur_unit = bomber;
    int16_t striker = bomber, escort = -1;
    FindEscortFighter(c.x, c.y, striker, escort);
    EXPECT_EQ(escort, c.escort) << c.why;
  }
}

// Sending a fighter over a hex: with no aircraft counted on any side both answers are 1; a nation that
// buys no fighters answers 1 for the fighter, with its air defence beside the hex; otherwise the first
// own fighter of 10 or more that can strike the hex flies there.
TEST_F(AirStrikes, FighterSentOverAHex) {
  struct Case {
    std::string why;
    int tally, weight;
    int ad, fighter;
    bool flies;
  } cases[] = {
      {"no aircraft anywhere", 0, 1, 1, 1, false},
      {"no fighters to buy", 2, 0, 0, 1, false},
      {"a fighter flies", 2, 1, 0, fighter, true},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    ai_class_tally_a(8) = c.tally;
    purchase_weights(1, 8) = static_cast<int16_t>(c.weight);
    PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY);
    PlaceTestUnit(infantry, 5, 4);
    cur_unit = infantry;
    computer_busy = -1;
    int16_t ad = -1, sent = -1;
    AiSendFighterCover(5, 4, ad, sent);
    computer_busy = 0;
    EXPECT_EQ(ad, c.ad) << c.why;
    EXPECT_EQ(sent, c.fighter) << c.why;
    EXPECT_EQ(X(fighter) != kOrdersAirfieldX || Y(fighter) != kOrdersAirfieldY, c.flies) << c.why;
    EXPECT_EQ(cur_unit, infantry) << c.why;
  }
}

// The fighter cover flies to a tactical bomber that no fighter covers; a destroyed bomber needs none.
// A unit that is no fighter still has the field cleared and does nothing else.
TEST_F(AirStrikes, FighterCoverOnlyForBombersWithStrength) {
  for (int strength : {5, 0}) {
    MakeOrdersWorld();
    PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY);
    PlaceTestUnit(bomber, 5, 3, {{UnitField::strength, static_cast<int16_t>(strength)}});
    cur_unit = fighter;
    AiFlyFighterCover(0, 0);
    const bool flew = X(fighter) != kOrdersAirfieldX || Y(fighter) != kOrdersAirfieldY;
    EXPECT_EQ(flew, strength > 0) << strength;
  }
  MakeOrdersWorld();
  PlaceTestUnit(bomber, 5, 3);
  maze(4, 4) = 9;
  maze_kind = MazeKind::boxed_costs;
  cur_unit = infantry;
  AiFlyFighterCover(0, 0);
  EXPECT_EQ(maze(4, 4), 0);
  EXPECT_EQ(maze_kind, MazeKind::none);
}

// A covering fighter is never sent to hex (0, 0) for want of a found target: whatever `target_unit`
// holds, the hex stays the bomber's or becomes a safer neighbour of it.
TEST_F(AirStrikes, CoverIsNeverSentToAnUnsetHex) {
  for (int16_t stale : {int16_t{0}, int16_t{enemy_infantry}, int16_t{ally}}) {
    MakeOrdersWorld();
    PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY);
    PlaceTestUnit(enemy_infantry, 9, 9, {{UnitField::strength, 0}});
    target_unit = stale;
    cur_unit = fighter;
    int16_t x = 5, y = 3;
    AiSearchNeighboursForTarget(x, y, 0);
    EXPECT_LE(HexDistance(x, y, 5, 3), 1) << stale;
  }
}

// Near the map's edge the safer neighbour is always a hex of the map: beside the corner (0, 0), under
// the fire of flak at (0, 1), the fire-free hex north of the corner lies off the map and is passed
// over for the one north-east of it.
TEST_F(AirStrikes, ASaferNeighbourIsOnTheMap) {
  PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY);
  PlaceTestUnit(enemy_flak, 0, 1, {{UnitField::weapon_range, 1}});
  cur_unit = fighter;
  int16_t x = 0, y = 0, bx = 0, by = 0, fire = -1;
  AiFindSaferNeighbour(x, y, bx, by, fire);
  EXPECT_EQ(bx * 100 + by, 100);
  EXPECT_EQ(fire, 0);
  for (auto [x0, y0] : {std::pair{0, 5}, std::pair{15, 11}, std::pair{15, 0}}) {
    x = static_cast<int16_t>(x0);
    y = static_cast<int16_t>(y0);
    AiFindSaferNeighbour(x, y, bx, by, fire);
    EXPECT_TRUE((bx == -1 && by == -1) || OnMap(bx, by)) << x0 << "," << y0 << " -> " << bx << "," << by;
  }
}

// With enemy warships in the square the answer is 6 five times in six; without them the aircraft decide.
TEST_F(AirStrikes, OutnumberedInTheAir) {
  PlaceTestUnit(infantry, 5, 5);
  cur_unit = infantry;
  SeedRandom(3);
  int sixes = 0;
  for (int i = 0; i < 600; ++i) {
    unit_table(carrier, UnitField::nation) = 3;
    unit_table(carrier, UnitField::clss) = 12;
    unit_table(carrier, UnitField::full_strength) = 8;
    if (i == 0) PlaceTestUnit(carrier, 8, 8);
    int16_t flag = -1;
    IsOutnumberedInAir(flag);
    EXPECT_TRUE(flag == 6 || flag == 0 || flag == 1);
    sixes += flag == 6;
  }
  EXPECT_GT(sixes, 450);
  EXPECT_LT(sixes, 550);
  MakeOrdersWorld();
  // Aircraft off the map count too where their fuel reaches: ours have none until they are placed.
  for (int u : {fighter, bomber}) unit_table(u, UnitField::fuel) = 0;
  PlaceTestUnit(infantry, 5, 5);
  PlaceTestUnit(enemy_fighter, 7, 7);
  cur_unit = infantry;
  int16_t flag = -1;
  IsOutnumberedInAir(flag);
  EXPECT_EQ(flag, 1);
  PlaceTestUnit(fighter, 4, 4, {{UnitField::fuel, 20}});
  PlaceTestUnit(bomber, 4, 5, {{UnitField::fuel, 20}});
  IsOutnumberedInAir(flag);
  EXPECT_EQ(flag, 0);
}

// The nearest enemy aircraft; with none the distance is the map's width plus height, not -1.
TEST_F(AirStrikes, NearestEnemyAircraft) {
  int16_t distance = -5, unit = -5;
  FindNearestEnemyAirUnit(3, 3, distance, unit);
  EXPECT_EQ(distance, map_max_x + map_max_y);
  EXPECT_EQ(unit, -5);
  PlaceTestUnit(enemy_fighter, 6, 3);
  FindNearestEnemyAirUnit(3, 3, distance, unit);
  EXPECT_EQ(distance, 3);
  EXPECT_EQ(unit, enemy_fighter);
}

// The nearest enemy air attacker: for an aircraft the distance to the nearest enemy fighter in the air
// (32000 with none); for a ground unit the ring walk to a seen enemy, or an unseen enemy objective.
TEST_F(AirStrikes, NearestEnemyAirAttacker) {
  PlaceTestUnit(fighter, 3, 3);
  cur_unit = fighter;
  int16_t x = 3, y = 3, distance = 0, radius = 5;
  FindNearestEnemyAirAttacker(x, y, distance, radius);
  EXPECT_EQ(distance, 32000);
  PlaceTestUnit(enemy_fighter, 3, 7);
  FindNearestEnemyAirAttacker(x, y, distance, radius);
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(x, 3);
  PlaceTestUnit(infantry, 3, 3);
  cur_unit = infantry;
  FindNearestEnemyAirAttacker(x, y, distance, radius);
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(y, 7);
  SetOrdersObjectives({{5, 3, 3, 2}});
  recon_map(1, 5, 3) = 0;
  x = 3;
  y = 3;
  FindNearestEnemyAirAttacker(x, y, distance, radius);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(x, 5);
}

}  // namespace

namespace {

using namespace OrdersUnit;

// A flight to attack lifts the "moved, fires no more" mark only while the step's own shot is made, and
// only for an aircraft that had not fired before it flew; a flight whose shot is not made keeps the mark.
TEST(AiFlyToAttack, TheMarkIsLiftedForTheShotOfAnAircraftThatHadNotFired) {
  struct Case {
    const char* why;
    int16_t fired_before;
    bool fires;
    int seen_during_attack, after;
  } cases[] = {
      {"no shot: the mark comes back", 0, false, 0, 9},
      {"a shot: its own mark stays", 0, true, 0, 1},
      {"it had fired before the flight: nothing lifted", 1, true, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MakeOrdersWorld();
    PlaceTestUnit(fighter, 3, 3, {{UnitField::fired, c.fired_before}, {UnitField::fuel, 20}});
    int seen = -1;
    AiFlyToAttack(fighter, 5, 3, [&] {
      seen = unit_table(fighter, UnitField::fired);
      if (c.fires && seen == 0) unit_table(fighter, UnitField::fired) = 1;
    });
    ASSERT_NE(unit_table(fighter, UnitField::mapx), 3) << "the fighter flew";
    EXPECT_EQ(seen, c.seen_during_attack);
    EXPECT_EQ(unit_table(fighter, UnitField::fired), c.after);
    EndOrdersWorld();
  }
}

}  // namespace
