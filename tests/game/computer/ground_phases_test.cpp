// The computer's ground phases on the small turn world: the order of the attack passes, who attacks in
// the second attack phase, seizing the best enemy hex, grabbing empty enemy hexes, and the moving
// phase's edge cases.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_phases.h"
#include "tests/support/kept_map_size.h"
#include "tests/support/turn_world.h"

namespace {

class GroundPhases : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    ResetComputerNationValues();
    RecordAiSteps(true);
  }
  void TearDown() override {
    RecordAiSteps(false);
    ResetComputerNationValues();
    own_objective_count = hostile_objective_count = 0;
    ai_phase = 0;
    TurnWorld::TearDown();
  }
  // Belmark (nation 3, side 2) moves, played by the computer.
  void Belmark() {
    turn = 3;
    current_side = 2;
    current_nation = 3;
    computer_busy = -1;
  }
  static void Field(int u, int field, int value) { unit_table(u, field) = static_cast<int16_t>(value); }
  // A ground unit that can move `rate` hexes with a soft attack (a soft target unless `hard`).
  static void Mobile(int u, int rate, bool hard = false) {
    Field(u, UnitField::move_mode, 1);
    Field(u, UnitField::move_rate, rate);
    Field(u, UnitField::fuel, 99);
    Field(u, UnitField::max_fuel, 99);
    Field(u, UnitField::ammo, 5);
    unit_equipment(2, u) = 3;
    unit_equipment(9, u) = hard ? 1 : 0;
  }
  static std::vector<std::string> Fires() {
    std::vector<std::string> fires;
    for (const std::string& step : RecordedAiSteps())
      if (step.rfind("AiFireAtVisibleEnemy", 0) == 0) fires.push_back(step.substr(21));
    return fires;
  }
  static int Count(const std::string& name) {
    int n = 0;
    for (const std::string& step : RecordedAiSteps()) n += step == name ? 1 : 0;
    return n;
  }
};

// The second attack phase: units of the nation with strength, arrived before this turn, below class 16,
// with ammunition, neither fired nor moved. A unit of strength 0 does not attack.
TEST_F(GroundPhases, TheSecondAttackPhaseTakesOnlyUnitsThatCanAttack) {
  Make({{{0, 5, 3, 2, 0}, 1, 1}, {{0, 0, 3, 2, 0}, 2, 1}, {{0, 5, 3, 2, 0}, 3, 1}, {{0, 5, 3, 2, 16}, 4, 1},
        {{0, 5, 3, 2, 0}, 5, 1}});
  Belmark();
  for (int u = 1; u <= 5; ++u) Mobile(u, 3);
  Field(3, UnitField::EnterTurn, 3);
  Field(5, UnitField::ammo, 0);
  AiAttackPhaseTwo();
  EXPECT_EQ(Count("AttackChosenTarget"), 1) << "only unit 1";
  EXPECT_EQ(ai_phase, 2);
  EXPECT_EQ(Form1->Label3->Caption(), "-");
}

// Seizing: the empty enemy hex of the highest objective kind within reach, over a nearer ordinary one;
// a soft target looks no further than the nearest enemy; nothing when every enemy hex in reach is
// occupied.
TEST_F(GroundPhases, SeizingTakesTheBestEmptyEnemyHexInReach) {
  struct Case {
    const char* what;
    int enemy_x, enemy_y;
    bool hard, occupied;
    int x, y;
  } cases[] = {
      {"the primary objective two hexes off", 7, 5, false, false, 4, 3},
      {"a soft unit beside an enemy: the ordinary hex", 1, 3, false, false, 3, 3},
      {"a hard unit beside an enemy: the objective", 1, 3, true, false, 4, 3},
      {"both enemy hexes occupied", 7, 5, false, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make({{{0, 5, 3, 2, 0}, 2, 3}, {{0, 5, 1, 1, 0}, c.enemy_x, c.enemy_y}, {{0, 5, 1, 1, 0}, -1, -1},
          {{0, 5, 1, 1, 0}, -1, -1}});
    Belmark();
    Mobile(1, 3, c.hard);
    Mobile(2, 0);
    control_map.Cell(3, 3, 0) = control_map.Cell(4, 3, 0) = 1;
    control_map.Cell(4, 3, 1) = 2;
    if (c.occupied) {
      PlaceUnitInHex(3, 3, 3);
      PlaceUnitInHex(4, 3, 4);
    }
    cur_unit = 1;
    SeizeBestEnemyHexInReach();
    EXPECT_EQ(unit_table(1, UnitField::mapx), c.x);
    EXPECT_EQ(unit_table(1, UnitField::mapy), c.y);
  }
}

// A move rate or moves used of any size the equipment and the rules can give seizes and grabs as a rate
// just across the map does: the same hex, the walks stopping at the map's edge. Ordinary enemy hexes lie
// along the map's edges, where a walk wider than the map comes to rest, and a better one in the middle.
TEST_F(GroundPhases, AReachOfAnySizeSeizesAndGrabsAsOneAcrossTheMap) {
  struct Reach {
    int rate, moves_used;
  };
  const Reach across{40, 0};
  const Reach reaches[] = {across, {30000, 0}, {6, -30000}, {32767, -32768}};
  auto seized = [&](const Reach& r, bool grab) {
    Make({{{0, 5, 3, 2, 0}, 2, 3}, {{0, 5, 1, 1, 0}, 7, 5}});
    Belmark();
    Mobile(1, r.rate, true);  // a hard target: its seizing looks as far as it reaches
    Field(1, UnitField::moves_used, r.moves_used);
    Field(1, UnitField::fuel, 32767);  // the fuel of such a unit: three times its rate, at most 32767
    Mobile(2, 0);
    for (int x = 0; x <= map_max_x; ++x) control_map.Cell(x, 0, 0) = control_map.Cell(x, map_max_y, 0) = 1;
    for (int y = 0; y <= map_max_y; ++y) control_map.Cell(0, y, 0) = control_map.Cell(map_max_x, y, 0) = 1;
    control_map.Cell(4, 2, 0) = 1;
    control_map.Cell(4, 2, 1) = grab ? 0 : 2;
    terrain_map.Cell(4, 2, 2) = 1;  // a road end: a linked hex for the grab
    cur_unit = 1;
    if (grab) GrabObjectivesPhase();
    else SeizeBestEnemyHexInReach();
    return std::make_pair(unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy));
  };
  for (bool grab : {false, true}) {
    SCOPED_TRACE(grab ? "grabbing" : "seizing");
    const auto expected = seized(across, grab);
    EXPECT_NE(expected, std::make_pair(int16_t{2}, int16_t{3})) << "the unit moves";
    for (const Reach& r : reaches)
      EXPECT_EQ(seized(r, grab), expected) << "move rate " << r.rate << ", moves used " << r.moves_used;
  }
}

// Every ring of the seizing walk from the widest that meets anything new out meets first the hexes that
// ring meets, in the same order, on maps of every small size and from every hex; the seizing may start
// its walk there whatever the unit's reach (a hex met again never changes its choice).
TEST_F(GroundPhases, SeizingRingsPastTheWidestMeetNothingNew) {
  using Hex = std::pair<int, int>;
  auto first_met = [](int cx, int cy, int k) {
    std::vector<Hex> order;
    std::set<Hex> met;
    WalkSeizingRing(cx, cy, k, [&](int16_t x, int16_t y) {
      if (met.insert({x, y}).second) order.push_back({x, y});
    });
    return order;
  };
  const KeptMapSize kept;
  for (int columns = 1; columns <= 7; ++columns)
    for (int rows = 1; rows <= 6; ++rows) {
      map_max_x = static_cast<int16_t>(columns - 1);
      map_max_y = static_cast<int16_t>(rows - 1);
      for (int cx = 0; cx < columns; ++cx)
        for (int cy = 0; cy < rows; ++cy) {
          const int widest = WidestSeizingRing(cy);
          const std::vector<Hex> met = first_met(cx, cy, widest);
          for (int k = widest + 1; k <= widest + 30; ++k)
            ASSERT_EQ(first_met(cx, cy, k), met)
                << columns << " x " << rows << " from " << cx << "," << cy << " ring " << k;
        }
    }
}

// The moving phase does nothing for a nation without objectives; with one, a target's guns beside the
// map's edge and other sides' units lined up to the edge stop the stepping there (no move off the map).
TEST_F(GroundPhases, TheMovingPhaseStopsAtTheMapsEdge) {
  Make({{{0, 5, 3, 2, 0}, 4, 3}, {{0, 5, 1, 1, 4}, 0, 3}, {{0, 5, 1, 1, 0}, 0, 4}, {{0, 5, 1, 1, 0}, 0, 5}});
  Belmark();
  Mobile(1, 4);
  for (int u = 2; u <= 4; ++u) Field(u, UnitField::weapon_range, 0);
  own_objective_count = 0;
  AiMovingPhase();
  EXPECT_EQ(unit_table(1, UnitField::mapx), 4) << "no objective: nothing moves";
  own_objective_count = 1;
  AiMovingPhase();
  const int x = unit_table(1, UnitField::mapx), y = unit_table(1, UnitField::mapy);
  EXPECT_TRUE(x >= 0 && x <= map_max_x && y >= 0 && y <= map_max_y);
  EXPECT_NE(ground_stack(x, y), 0);
}

// Grabbing objectives: a unit moves onto an empty enemy hex at its full move rate; the marks of units
// held for the phase are cleared at its end.
TEST_F(GroundPhases, GrabbingMovesOntoEmptyEnemyHexesAndClearsTheHolds) {
  Make({{{0, 5, 3, 2, 0}, 1, 3}, {{0, 5, 3, 2, 0}, 7, 0}});
  Belmark();
  Mobile(1, 2);
  Mobile(2, 1);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = 3;
  control_map.Cell(3, 3, 0) = 1;
  terrain_map.Cell(3, 3, 2) = 1;  // a road end: a linked hex
  GrabObjectivesPhase();
  EXPECT_EQ(unit_table(1, UnitField::mapx), 3);
  EXPECT_EQ(unit_table(1, UnitField::mapy), 3);
  EXPECT_EQ(unit_table(2, UnitField::moved), 0) << "held for the phase, then freed";
  EXPECT_EQ(Form1->Label3->Caption(), "-");
  EXPECT_EQ(ai_phase, 0);
}

// A unit not on the map, carried aboard a vehicle (status -1) or waiting to come on (-2), takes no
// part in the ground phases, though its record names a hex: it does not attack in the second attack
// phase and grabs no hex, where the same unit on the map does both.
TEST_F(GroundPhases, UnitsNotOnTheMapTakeNoPartInTheGroundPhases) {
  for (const int status : {0, -1, -2}) {
    SCOPED_TRACE(status);
    const int takes_part = status == 0 ? 1 : 0;
    auto off_the_map = [status] {
      if (status == 0) return;
      UnlinkUnitFromHex(1);
      Field(1, UnitField::status, status);
    };
    Make({{{0, 5, 3, 2, 0}, 1, 1}});
    Belmark();
    Mobile(1, 3);
    off_the_map();
    RecordAiSteps(true);
    AiAttackPhaseTwo();
    EXPECT_EQ(Count("AttackChosenTarget"), takes_part) << "Attack Phase II";

    Make({{{0, 5, 3, 2, 0}, 1, 3}});
    Belmark();
    Mobile(1, 2);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = 3;
    control_map.Cell(3, 3, 0) = 1;
    terrain_map.Cell(3, 3, 2) = 1;
    off_the_map();
    GrabObjectivesPhase();
    EXPECT_EQ(unit_table(1, UnitField::mapx), status == 0 ? 3 : 1) << "Grabbing Objectives";
    EXPECT_EQ(ground_stack(3, 3), status == 0 ? 1 : 0);
  }
}

}  // namespace
