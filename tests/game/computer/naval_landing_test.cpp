// The computer's landings from the sea beside a strip of land: the landing roll by distance and target,
// the load put ashore, the sure landing beside an enemy objective, guns kept aboard under enemy guns,
// and the amphibious moves of transports whose load answers to a commander.

#include "game/computer/naval_landing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/movement/hex_queries.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kFreighter = 1, kLoad = 2, kOther = 3, kSecondLoad = 4;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

int PlaceholderCount() {
  int n = 0;
  for (const ShownBox& box : ShownBoxes()) n += box.prompt == "No Code yet." ? 1 : 0;
  return n;
}

// 1 when the load went ashore (it stands on the map), 0 while it is aboard.
int Landed(int load) { return unit_table(load, UnitField::status) == 0 ? 1 : 0; }

// Puts `load` aboard transport t at t's hex, ahead of what t carries already.
void Embark(int load, int t) {
  SetUnitFields(load, {{UnitField::status, -1}, {UnitField::carrier, t}, {UnitField::mapx, unit_table(t, UnitField::mapx)},
                       {UnitField::mapy, unit_table(t, UnitField::mapy)}, {UnitField::next_unit, unit_table(t, UnitField::trans2)}});
  unit_table(t, UnitField::trans2) = static_cast<int16_t>(load);
}

// The hex on which transport t would put its load ashore.
Hex LandingHex(int t) {
  int16_t x = unit_table(t, UnitField::mapx), y = unit_table(t, UnitField::mapy), value = 0, found = 0;
  FindHexByCondition(x, y, 1, 55, value, found);
  return found > 0 ? Hex{x, y} : Hex{-1, -1};
}

class Landings : public testing::Test {
 protected:
  // 40 x 14, columns 0..9 sea. Unit 1 our loaded transport at (9, 6) beside the shore, unit 2 its load
  // (infantry, carried), units 3 and 4 spare infantry of ours, off the map.
  void SetUp() override {
    MakeNavalWorld(40, 14, 10, {{0, 4, 1, 1, kTransport}, {0, 3, 1, 1, 0}, {0, 3, 1, 1, 0}, {0, 3, 1, 1, 0}});
    PutShip(kFreighter, 9, 6, kTransport, 6);
    Embark(kLoad, kFreighter);
    ResetTestHooks();
  }
  void TearDown() override { ClearNavalWorld(); }
};

TEST_F(Landings, TheLandingRoll) {
  struct Case {
    std::string name;
    Hex objective;
    std::function<void()> build;
    int landings;
  };
  const std::vector<Case> cases = {
      {"12 hexes from a shore target lands (chance 88, bonus -50)", {21, 6}, [] {}, 1},
      {"13 hexes away does not", {22, 6}, [] {}, 0},
      {"beside an enemy-held objective hex it lands whatever the distance",
       {35, 6},
       [] {
         control_map.Cell(10, 5, 0) = 2;
         control_map.Cell(10, 5, 1) = 1;
         control_map.Cell(10, 6, 0) = 2;
         control_map.Cell(10, 6, 1) = 1;
       },
       1},
      {"order 6: a fixed chance, the distance still counts", {22, 6},
       [] { unit_table(kFreighter, UnitField::order) = 6; }, 0},
      {"no landing hex beside it", {21, 6},
       [] {
         for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(10, y, 0) = MoveTerrain::mountain;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const int o = AddObjective(c.objective.x, c.objective.y, 2);
    c.build();
    AiNavalLandingPhase();
    EXPECT_EQ(Landed(kLoad), c.landings);
    EXPECT_EQ(unit_table(kFreighter, UnitField::order_target), o);
    EXPECT_EQ(Where(kFreighter), (Hex{9, 6}));
  }
}

// A transport that lands puts its whole load ashore on the landing hex beside it, by the unload of the
// mount command: first to last into the hex's stack, on the map, riding nothing, seen as the ship is,
// and done moving for the turn. The transport is empty and is not taken again, so the phase ends.
TEST_F(Landings, TheLoadGoesAshoreAndTheEmptyTransportIsNotTakenAgain) {
  Embark(kSecondLoad, kFreighter);  // the load: unit 4, then unit 2
  unit_table(kFreighter, UnitField::spotted) = 1;
  AddObjective(21, 6, 2);  // 12 hexes off on a shore: every roll lands
  const Hex shore = LandingHex(kFreighter);
  ASSERT_EQ(terrain_map(shore.x, shore.y, 0), MoveTerrain::clear);
  AiNavalLandingPhase();
  EXPECT_EQ(unit_table(kFreighter, UnitField::trans2), 0);
  EXPECT_EQ(Where(kFreighter), (Hex{9, 6})) << "the ship stays off the shore";
  EXPECT_EQ(ChainFrom(ground_stack(shore.x, shore.y)), (std::vector<int>{kLoad, kSecondLoad}));
  for (int u : {kLoad, kSecondLoad}) {
    SCOPED_TRACE(u);
    EXPECT_EQ(Where(u), shore);
    EXPECT_EQ(unit_table(u, UnitField::status), 0);
    EXPECT_EQ(unit_table(u, UnitField::carrier), 0);
    EXPECT_EQ(unit_table(u, UnitField::mounted_on), 0);
    EXPECT_EQ(unit_table(u, UnitField::moved), 1);
    EXPECT_EQ(unit_table(u, UnitField::spotted), 1);
  }
  EXPECT_EQ(PlaceholderCount(), 0) << "the landing is no placeholder any more";
}

// A landing that cannot fail is made once by each transport and the phase ends: the empty transport is
// not taken again when the passes start over after a landing.
TEST_F(Landings, ASureLandingEndsThePhase) {
  AddObjective(20, 6, 2);
  control_map.Cell(10, 5, 0) = control_map.Cell(10, 6, 0) = 2;
  control_map.Cell(10, 5, 1) = control_map.Cell(10, 6, 1) = 1;
  PutShip(kOther, 9, 2, kTransport, 6);
  Embark(kSecondLoad, kOther);
  control_map.Cell(10, 1, 0) = control_map.Cell(10, 2, 0) = 2;
  control_map.Cell(10, 1, 1) = control_map.Cell(10, 2, 1) = 1;
  const Hex first = LandingHex(kFreighter), second = LandingHex(kOther);
  AiNavalLandingPhase();
  EXPECT_EQ(Where(kLoad), first);
  EXPECT_EQ(Where(kSecondLoad), second);
  EXPECT_EQ(Landed(kLoad) + Landed(kSecondLoad), 2) << "each transport lands once";
  EXPECT_EQ(unit_table(kFreighter, UnitField::trans2) + unit_table(kOther, UnitField::trans2), 0);
}

// Lying in a port taken from its home nation (with the new placement rule), a transport's unloading is
// still the placeholder: "No Code yet." and nothing goes ashore.
TEST_F(Landings, InAPortTakenFromItsHomeNationTheUnloadingIsAPlaceholder) {
  AddObjective(21, 6, 2);
  terrain_map.Cell(9, 6, 0) = MoveTerrain::port;
  const int port = AddObjective(9, 6, 1);
  objectives(port, ObjectiveField::home_nation) = 2;
  New_Unit_Placement = 1;
  AiNavalLandingPhase();
  New_Unit_Placement = 0;
  EXPECT_EQ(PlaceholderCount(), 1);
  EXPECT_EQ(Landed(kLoad), 0);
}

// A load link to a unit that stands on the map is no load: nothing is put ashore, nothing is unlinked
// from its hex, and the phase ends.
TEST_F(Landings, ALinkToAUnitOnTheMapLandsNothing) {
  AddObjective(21, 6, 2);
  unit_table(kFreighter, UnitField::trans2) = kOther;
  PlaceUnitInHex(20, 3, kOther);
  AiNavalLandingPhase();
  EXPECT_EQ(Where(kOther), (Hex{20, 3}));
  EXPECT_EQ(ground_stack(20, 3), kOther);
  EXPECT_EQ(unit_table(kFreighter, UnitField::trans2), kOther);
}

// Guns are not put ashore under the enemy's guns: no landing, and the transport is not sent to (0, 0).
TEST_F(Landings, ArtilleryStaysAboardInAnEnemyZone) {
  unit_table(kLoad, UnitField::clss) = kArtillery;
  AddObjective(14, 6, 2);
  for (int y = 0; y <= map_max_y; ++y) zoc_map(0, 10, y) = 1;
  AiNavalLandingPhase();
  EXPECT_EQ(Landed(kLoad), 0);
  EXPECT_EQ(unit_table(kFreighter, UnitField::trans2), kLoad);
  EXPECT_NE(Where(kFreighter), (Hex{0, 0}));
}

TEST_F(Landings, AmphibiousMovesFollowTheCommander) {
  // Without a commander the transport stays; with one ashore it heads for the commander.
  AiAmphibiousAssault();
  EXPECT_EQ(Where(kFreighter), (Hex{9, 6}));
  EXPECT_EQ(ai_phase, 0);

  PutShip(kOther, 2, 12, kTransport, 6);
  SetUnitFields(kOther, {{UnitField::clss, 20}, {UnitField::move_mode, MoveMode::naval}});
  unit_table(kLoad, UnitField::cmdr) = kOther;
  AiAmphibiousAssault();
  EXPECT_GT(Where(kFreighter).y, 6) << "heads south toward its commander";
}

}  // namespace

namespace {

// A landing goes ahead when Int(Rnd * 100 + 1) plus the bonus is not above the chance: a port target adds
// 25, so 12 hexes from a port (chance 88) a roll must be 63 or less, while 12 hexes from a shore target
// (bonus -50) every roll lands. The transport, with two landing hexes, rolls once in each of passes 2 to 6
// until it lands; nothing else in the phase draws, so seeded alike the test draws the same rolls.
TEST_F(Landings, APortTargetMakesTheRollHarder) {
  int16_t hx = 9, hy = 6, value = 0, count = 0;
  FindHexByCondition(hx, hy, 1, 64, value, count);
  ASSERT_EQ(count, 2);
  int first_roll_lands = 0, later_roll_lands = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    for (const bool port : {true, false}) {
      TearDown();
      SetUp();
      if (port) terrain_map.Cell(21, 6, 0) = MoveTerrain::port;
      AddObjective(21, 6, 2);
      SeedRandom(seed);
      int landing_roll = 0;
      for (int pass = 2; pass <= 6 && landing_roll == 0; ++pass) {
        const int roll = static_cast<int>(Int(Rnd() * 100 + 1));
        if (roll + (port ? 25 : -50) <= 88) landing_roll = pass;
      }
      SeedRandom(seed);
      AiNavalLandingPhase();
      EXPECT_EQ(Landed(kLoad), landing_roll > 0 ? 1 : 0) << (port ? "at a port" : "on a shore");
      if (!port) {
        EXPECT_EQ(landing_roll, 2) << "a shore target lands at the first roll";
      }
      if (port && landing_roll == 2) ++first_roll_lands;
      if (port && landing_roll > 2) ++later_roll_lands;
    }
  }
  // Some port landings fail their first roll (64 to 88 would land without the bonus) and land later.
  EXPECT_GT(first_roll_lands, 0);
  EXPECT_GT(later_roll_lands, 0);
}

}  // namespace
