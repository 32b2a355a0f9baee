// The computer's landings from the sea beside a strip of land: the landing roll by distance and target,
// the sure landing beside an enemy objective, guns kept aboard under enemy guns, and the amphibious
// moves of transports whose load answers to a commander.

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

constexpr int kFreighter = 1, kLoad = 2, kOther = 3;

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

class Landings : public testing::Test {
 protected:
  // 40 x 14, columns 0..9 sea. Unit 1 our loaded transport at (9, 6) beside the shore, unit 2 its load
  // (infantry, carried), unit 3 spare of ours.
  void SetUp() override {
    MakeNavalWorld(40, 14, 10, {{0, 4, 1, 1, kTransport}, {0, 3, 1, 1, 0}, {0, 3, 1, 1, 0}});
    PutShip(kFreighter, 9, 6, kTransport, 6);
    unit_table(kFreighter, UnitField::trans2) = kLoad;
    SetUnitFields(kLoad, {{UnitField::status, -1}, {UnitField::carrier, kFreighter}, {UnitField::mapx, 9}, {UnitField::mapy, 6}});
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
         control_map(10, 5, 0) = 2;
         control_map(10, 5, 1) = 1;
         control_map(10, 6, 0) = 2;
         control_map(10, 6, 1) = 1;
       },
       1},
      {"order 6: a fixed chance, the distance still counts", {22, 6},
       [] { unit_table(kFreighter, UnitField::order) = 6; }, 0},
      {"no landing hex beside it", {21, 6},
       [] {
         for (int y = 0; y <= map_max_y; ++y) terrain_map(10, y, 0) = MoveTerrain::mountain;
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
    EXPECT_EQ(PlaceholderCount(), c.landings);
    EXPECT_EQ(unit_table(kFreighter, UnitField::order_target), o);
    EXPECT_EQ(Where(kFreighter), (Hex{9, 6}));
  }
}

// A landing that cannot fail is made once and the phase ends, going on with the next transport.
TEST_F(Landings, ASureLandingEndsThePhase) {
  AddObjective(20, 6, 2);
  control_map(10, 5, 0) = control_map(10, 6, 0) = 2;
  control_map(10, 5, 1) = control_map(10, 6, 1) = 1;
  PutShip(kOther, 9, 2, kTransport, 6);
  unit_table(kOther, UnitField::trans2) = kLoad;
  control_map(10, 1, 0) = control_map(10, 2, 0) = 2;
  control_map(10, 1, 1) = control_map(10, 2, 1) = 1;
  AiNavalLandingPhase();
  EXPECT_EQ(PlaceholderCount(), 2) << "each transport lands once";
}

// Guns are not put ashore under the enemy's guns: no landing, and the transport is not sent to (0, 0).
TEST_F(Landings, ArtilleryStaysAboardInAnEnemyZone) {
  unit_table(kLoad, UnitField::clss) = kArtillery;
  AddObjective(14, 6, 2);
  for (int y = 0; y <= map_max_y; ++y) zoc_map(0, 10, y) = 1;
  AiNavalLandingPhase();
  EXPECT_EQ(PlaceholderCount(), 0);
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
      if (port) terrain_map(21, 6, 0) = MoveTerrain::port;
      AddObjective(21, 6, 2);
      SeedRandom(seed);
      int landing_roll = 0;
      for (int pass = 2; pass <= 6 && landing_roll == 0; ++pass) {
        const int roll = static_cast<int>(Int(Rnd() * 100 + 1));
        if (roll + (port ? 25 : -50) <= 88) landing_roll = pass;
      }
      SeedRandom(seed);
      AiNavalLandingPhase();
      EXPECT_EQ(PlaceholderCount(), landing_roll > 0 ? 1 : 0) << (port ? "at a port" : "on a shore");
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
