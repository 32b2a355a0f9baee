// The computer's holding phases on a small strip of clear land: which units the home hexes, the
// garrisons of conquered objectives, the port rings and the regroups send where, and which units each
// step of the refit takes and what happens to the budgets.

#include "game/computer/garrison_regroup_refit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/purchase_weights.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_move_world.h"

namespace {

using ComputerMove::kLegMode;
constexpr int kAnimationWord = 25;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

class Holding : public testing::Test {
 protected:
  // 30 x 20 clear land; units 1..4 infantry of nation 1 (side 1), unit 5 an enemy (nation 2), all off map.
  void SetUp() override {
    MakeComputerMoveWorld(30, 20, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}});
    ResetComputerNationValues();
    RecordAiSteps(true);
  }
  void TearDown() override {
    RecordAiSteps(false);
    ResetComputerNationValues();
    dialog_kind = 0;
    Partisans = 0;
    purchase_weights.Erase();
    ClearComputerMoveWorld();
  }
  // Puts unit u down as leg infantry (soft, drawn as foot troops) with move rate 30.
  static void Infantry(int u, int x, int y) {
    PutComputerUnit(u, x, y, kLegMode, 30);
    unit_equipment(kAnimationWord, u) = 2;
  }
  static int Moved(int u) { return unit_table(u, UnitField::moved); }
  // The steps noted whose record begins with `step`.
  static int Ran(const std::string& step) {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [&](const std::string& s) { return s.rfind(step, 0) == 0; }));
  }
};

// ---- Home nation hexes --------------------------------------------------------------------------------

// An empty city at (10, 5) takes the nearest fitting unit of the side; units 1 (at 4, 5) and 2 (at 20, 5)
// stand by, and each case spoils unit 1 in one way.
TEST_F(Holding, TheHomeHexesTakeTheNearestFootUnit) {
  struct Case {
    std::string name;
    std::function<void()> spoil;
    int mover;  // the unit that goes to the city, 0 none
  } cases[] = {
      {"the nearer unit goes", [] {}, 1},
      {"a hard unit is not sent", [] { unit_equipment(ComputerMove::kTargetTypeWord, 1) = 1; }, 2},
      {"a unit drawn as a vehicle is not sent", [] { unit_equipment(kAnimationWord, 1) = 5; }, 2},
      {"a unit drawn as nothing is not sent", [] { unit_equipment(kAnimationWord, 1) = 0; }, 2},
      {"a unit that has moved is not sent", [] { unit_table(1, UnitField::moved) = 1; }, 2},
      {"a unit yet to arrive is not sent", [] { unit_table(1, UnitField::EnterTurn) = 5; }, 2},
      {"a unit already on a city stays", [] { terrain_map.Cell(4, 5, 0) = MoveTerrain::city; }, 2},
      {"only the first computer nation of the side runs it", [] { side_phases_done = 1; }, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Infantry(1, 4, 5);
    Infantry(2, 20, 5);
    terrain_map.Cell(10, 5, 0) = MoveTerrain::city;
    c.spoil();
    AiHomeNationHexes();
    const Hex city{10, 5};
    EXPECT_EQ(Where(1) == city, c.mover == 1) << c.name;
    EXPECT_EQ(Where(2) == city, c.mover == 2) << c.name;
    TearDown();
  }
}

// Fortification hexes (kind 9) are filled before cities, and a full hex is left alone.
TEST_F(Holding, FortificationsComeFirstAndFullHexesAreSkipped) {
  Infantry(1, 10, 8);
  Infantry(3, 16, 5);
  terrain_map.Cell(10, 5, 0) = MoveTerrain::city;
  terrain_map.Cell(10, 11, 0) = 9;
  terrain_map.Cell(16, 5, 0) = MoveTerrain::city;  // held by unit 3 already
  AiHomeNationHexes();
  EXPECT_EQ(Where(1), (Hex{10, 11})) << "the fortification took the only free unit";
  EXPECT_EQ(Where(3), (Hex{16, 5}));
}

// ---- Garrisons of conquered objectives ------------------------------------------------------------------

// A conquered objective (home nation 2, now nation 1's) at (10, 5) with a road; unit 1 idle at (4, 5).
TEST_F(Holding, ConqueredObjectivesGetAGarrison) {
  struct Case {
    std::string name;
    int partisans, kind, home;
    bool road;
    bool guard_next_door;
    bool garrisoned;  // unit 1 is sent
    int purchases;
  } cases[] = {
      {"a conquered primary objective on a road", 1, 2, 2, true, false, true, 0},
      {"an oil objective counts too", 1, 3, 2, true, false, true, 0},
      {"without the Partisans option nothing happens", 0, 2, 2, true, false, false, 0},
      {"a secondary objective is never garrisoned", 1, 1, 2, true, false, false, 0},
      {"an objective of the nation's own home", 1, 2, 1, true, false, false, 0},
      {"no road and no port: a unit is bought at the nearest base", 1, 2, 2, false, false, false, 1},
      {"a guard next door: bought, not moved", 1, 2, 2, true, true, false, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Partisans = static_cast<int16_t>(c.partisans);
    NationRecord.production_points(1) = 500;
    NationRecord.strategic_commander(1) = 1;
    purchase_weights.Redim(3, 20);
    purchase_weights(1, 0) = 1;  // the nation's list has infantry
    cur_unit = 99;  // left past the table's end by an earlier loop
    const int o = AddObjective(10, 5, 1, c.kind);
    objectives(o, ObjectiveField::home_nation) = static_cast<int16_t>(c.home);
    AddObjective(2, 2, 1, 2);
    terrain_map.Cell(2, 2, 0) = MoveTerrain::city;
    if (c.road) LayRoad(10, 5, {HexDirection::north, HexDirection::north});
    Infantry(1, 4, 5);
    if (c.guard_next_door) Infantry(2, 11, 5);
    ai_submode = 2;
    AiGarrisonConqueredHexes();
    // The garrison heads for the objective by the road net, so it need not stand on it yet.
    EXPECT_EQ(Where(1) != (Hex{4, 5}), c.garrisoned) << c.name;
    EXPECT_EQ(Ran("AiBuyAndPlaceUnit"), c.purchases) << c.name;
    EXPECT_EQ(ai_submode, 2) << c.name << ": the purchase mix is put back";
    TearDown();
  }
}

// ---- Phase E ----------------------------------------------------------------------------------------------

// The port rings around (14, 14) of radius 10: a ring is tried after the one before it sent a unit.
TEST_F(Holding, PhaseERingsStopAfterARingThatSendsNobody) {
  struct Case {
    std::string name;
    bool idle_unit;   // an idle infantry unit at the port
    int ring7_moved;  // the mark of the own unit on the north point of ring 7 afterwards
  } cases[] = {
      {"ring 10 sends a unit: ring 7 is looked at", true, 1},
      {"ring 10 sends nobody: ring 7 is never looked at", false, 0},
  };
  for (const Case& c : cases) {
    MakeComputerMoveWorld(30, 30, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}});
    Infantry(2, 14, 7);  // on the north point of ring 7
    unit_table(2, UnitField::move_rate) = 0;
    if (c.idle_unit) Infantry(1, 14, 14);
    AiPlacementPhaseE(14, 14, 10);
    EXPECT_EQ(Moved(2), c.ring7_moved) << c.name;
    if (c.idle_unit) {
      EXPECT_EQ(HexDistance(Where(1).x, Where(1).y, 14, 14), 10) << c.name;
    }
    ClearComputerMoveWorld();
  }
}

// dialog_kind n examines only the steps that are multiples of n; below 1 (a peace turn sets none) every
// step, where dividing by it would fail.
TEST_F(Holding, PhaseEStepFilter) {
  struct Case {
    int dialog;
    int north_marked, second_marked;
  } cases[] = {{0, 1, 1}, {-3, 1, 1}, {1, 1, 1}, {2, 0, 1}};
  for (const Case& c : cases) {
    SetUp();
    dialog_kind = static_cast<int16_t>(c.dialog);
    // Own units on the first two hexes of ring 8 around (14, 10): its north point and the next.
    int16_t nx = 14, ny = 2;
    Infantry(1, nx, ny);
    StepToNeighbourHex(nx, ny, 1);
    Infantry(2, nx, ny);
    unit_table(1, UnitField::move_rate) = unit_table(2, UnitField::move_rate) = 0;  // not idle: only marked
    AiPlacementPhaseE(14, 10, 8);
    EXPECT_EQ(Moved(1), c.north_marked) << "dialog_kind " << c.dialog;
    EXPECT_EQ(Moved(2), c.second_marked) << "dialog_kind " << c.dialog;
    TearDown();
  }
}

// ---- Regroups ------------------------------------------------------------------------------------------------

// The division of headquarters 4 gathers at (12, 5): not its leader, nor its trucks, nor another's unit.
TEST_F(Holding, ADivisionGathersAtItsHex) {
  Infantry(1, 4, 5);
  Infantry(2, 4, 9);
  Infantry(3, 4, 12);
  Infantry(4, 6, 5);
  SetUnitFields(1, {{UnitField::cmdr, 4}});
  SetUnitFields(2, {{UnitField::cmdr, 4}, {UnitField::clss, 15}});
  SetUnitFields(3, {{UnitField::cmdr, 2}});
  SetUnitFields(4, {{UnitField::cmdr, 4}, {UnitField::clss, 20}});
  cur_unit = 3;
  RegroupDivisionPhase(4, 12, 5);
  EXPECT_EQ(Where(1), (Hex{12, 5}));
  EXPECT_EQ(Where(2), (Hex{4, 9})) << "a truck stays";
  EXPECT_EQ(Where(3), (Hex{4, 12})) << "another commander's unit stays";
  EXPECT_EQ(Where(4), (Hex{6, 5})) << "the leader stays";
  EXPECT_EQ(cur_unit, 3);
}

// Units of current_nation in Good Order rejoin their commander; a carried unit whose record names no
// carrier is left alone (it would move unit record 0).
TEST_F(Holding, UnitsRejoinTheirCommanders) {
  struct Case {
    std::string name;
    std::function<void()> spoil;
    bool rejoins;
  } cases[] = {
      {"a unit far from its commander goes to it", [] {}, true},
      {"a broken unit stays", [] { unit_table(1, UnitField::morale_state) = 2; }, false},
      {"a unit of another nation stays", [] { unit_table(1, UnitField::nation) = 3; }, false},
      {"a unit that has moved stays", [] { unit_table(1, UnitField::moved) = 1; }, false},
      {"an air unit (target type 2) stays", [] { unit_equipment(ComputerMove::kTargetTypeWord, 1) = 2; }, false},
      {"a unit that is its own commander stays", [] { unit_table(1, UnitField::cmdr) = 1; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Infantry(1, 4, 5);
    Infantry(4, 14, 5);
    unit_table(1, UnitField::cmdr) = 4;
    c.spoil();
    RegroupPhase();
    EXPECT_EQ(HexDistance(Where(1).x, Where(1).y, 14, 5) <= 1, c.rejoins) << c.name;
    TearDown();
  }
  // The carried unit without a carrier.
  SetUp();
  Infantry(4, 14, 5);
  SetUnitFields(1, {{UnitField::status, -1}, {UnitField::carrier, 0}, {UnitField::cmdr, 4}, {UnitField::mapx, 4},
                    {UnitField::mapy, 5}});
  const int16_t row0_x = unit_table(0, UnitField::mapx);
  RegroupPhase();
  EXPECT_EQ(unit_table(0, UnitField::mapx), row0_x);
  EXPECT_EQ(unit_table(0, UnitField::moved), 0);
  EXPECT_EQ(Moved(1), 0);
}

// A unit whose commander is off the map measures no distance to it, so it does not borrow the distance
// an earlier unit measured and go to a neighbour of the hex the commander left.
TEST_F(Holding, ARegroupUsesOnlyItsOwnDistance) {
  Infantry(1, 4, 5);
  Infantry(4, 14, 5);
  unit_table(1, UnitField::cmdr) = 4;
  Infantry(2, 4, 12);
  SetUnitFields(3, {{UnitField::status, -2}, {UnitField::mapx, 20}, {UnitField::mapy, 12}});
  unit_table(2, UnitField::cmdr) = 3;
  RegroupPhase();
  EXPECT_NE(Where(1), (Hex{4, 5})) << "the first unit rejoins its commander";
  EXPECT_EQ(Where(2), (Hex{4, 12}));
  EXPECT_EQ(Moved(2), 0);
}

// ---- Refit ------------------------------------------------------------------------------------------------------

// Which step takes a damaged unit: a tank of 12 of 20 in the tanks' step, an infantry unit of 12 of 20
// only in the last; small units (below 10) in the general step.
TEST_F(Holding, EachRefitStepTakesItsUnits) {
  struct Case {
    std::string name;
    int clss, strength, full, target_type;
    std::vector<int> steps;  // the steps that take it
  } cases[] = {
      {"tank 12 of 20", 1, 12, 20, 1, {4, 7}},
      {"fighter 12 of 20", 8, 12, 20, 2, {4}},
      {"infantry 12 of 20", 0, 12, 20, 0, {7}},
      {"infantry 8 of 20", 0, 8, 20, 0, {6, 7}},
      {"artillery 8 of 20", 4, 8, 20, 1, {3, 6, 7}},
      {"artillery 12 of 20", 4, 12, 20, 1, {7}},
      {"destroyer 3 of 5 with supply", 12, 3, 5, 3, {2, 6}},
      {"infantry at full strength", 0, 20, 20, 0, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Infantry(1, 5, 5);
    SetUnitFields(1, {{UnitField::clss, c.clss}, {UnitField::strength, c.strength}, {UnitField::full_strength, c.full},
                      {UnitField::supply, 1}});
    unit_equipment(ComputerMove::kTargetTypeWord, 1) = static_cast<int16_t>(c.target_type);
    std::vector<int> taken;
    for (int step : {1, 2, 3, 4, 6, 7})
      if (RefitStepTakes(step, 1)) taken.push_back(step);
    EXPECT_EQ(taken, c.steps) << c.name;
    TearDown();
  }
}

// A carrier short of fuel refits only with an own aircraft over it; a ship without supply or not in
// Good Order is not refitted; a unit of another nation never.
TEST_F(Holding, RefitFiltersCarriersShipsAndNations) {
  Infantry(1, 5, 5);
  SetUnitFields(1, {{UnitField::clss, 14}, {UnitField::fuel, 0}, {UnitField::move_rate, 10}});
  EXPECT_FALSE(RefitStepTakes(1, 1)) << "no aircraft over the carrier";
  unit_table(2, UnitField::surface_or_air) = 1;
  PlaceMover(2, 5, 5, 10, 99, MoveMode::air);
  EXPECT_TRUE(RefitStepTakes(1, 1));
  unit_table(2, UnitField::nation) = 3;
  EXPECT_FALSE(RefitStepTakes(1, 1)) << "an ally's aircraft does not count";

  Infantry(3, 8, 8);
  SetUnitFields(3, {{UnitField::clss, 11}, {UnitField::strength, 2}, {UnitField::supply, 0}});
  EXPECT_FALSE(RefitStepTakes(2, 3));
  SetUnitFields(3, {{UnitField::supply, 1}, {UnitField::morale_state, 1}});
  EXPECT_FALSE(RefitStepTakes(2, 3));
  SetUnitFields(3, {{UnitField::morale_state, 0}, {UnitField::nation, 3}});
  EXPECT_FALSE(RefitStepTakes(2, 3));
}

// The budgets: ships spend only the naval budget and what they leave stays in it; the reserve lent to
// the land refit comes back; the production points end where they began.
TEST_F(Holding, RefitKeepsTheBudgetsApart) {
  NationRecord.production_points(1) = 120;
  NationRecord.naval_budget(1) = 40;
  NationRecord.reserve_budget(1) = 30;
  RefitPhase();
  EXPECT_EQ(NationRecord.production_points(1), 120);
  EXPECT_EQ(NationRecord.naval_budget(1), 40);
  EXPECT_EQ(NationRecord.reserve_budget(1), 30);
}

// A damaged truck carrying its load (mounted_on 1) sets it down before its refit.
TEST_F(Holding, ADamagedTruckUnloadsFirst) {
  Infantry(1, 5, 5);
  SetUnitFields(1, {{UnitField::clss, 15}, {UnitField::strength, 3}, {UnitField::mounted_on, 1}, {UnitField::trans2, 2}});
  SetUnitFields(2, {{UnitField::status, -1}, {UnitField::mounted_on, 1}, {UnitField::mapx, 5}, {UnitField::mapy, 5}});
  RefitPhase();
  EXPECT_EQ(unit_table(1, UnitField::trans2), 0);
  EXPECT_EQ(unit_table(2, UnitField::status), 0) << "the load stands on the truck's hex";
}

}  // namespace
