// The war turn's own passes over the ground units, on a small strip of clear land: headquarters groups,
// riders, holding the cities, local attacks, leaders, empty transports, engaging the enemy and the final
// fire pass.

#include "game/computer/war_turn_ground_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_move_world.h"

namespace {

using ComputerMove::kLegMode;
using ComputerMove::kMoveModeWord;

struct Hex {
  int x, y;
  // The defaulted comparison also supplies the != that the movement checks use, and EXPECT_EQ
  // needs it to compare two positions.
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
// GoogleTest finds this overload through the type of its argument, so a failed position check
// shows coordinates instead of raw bytes.
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

// Each test loops over a table of cases and calls SetUp and TearDown itself, so that no case
// inherits the units, terrain or marks of the one before. GoogleTest also calls both around the
// whole test. SetUp therefore runs twice before the first case and TearDown twice after the last,
// and both must tolerate being repeated.
class GroundSteps : public testing::Test {
 protected:
  // 30 x 16 clear land; units 1..5 of nation 1 (side 1), units 6 and 7 of nation 2 (side 2), off the map.
  void SetUp() override {
    MakeComputerMoveWorld(30, 16, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0},
                                   {0, 5, 2, 2, 0}, {0, 5, 2, 2, 0}});
    ResetComputerNationValues();
    RecordAiSteps(true);
  }
  void TearDown() override {
    RecordAiSteps(false);
    ResetComputerNationValues();
    ClearComputerMoveWorld();
  }
  // The leg mode goes both to the placement helper and into the equipment word under the unit's
  // own number. The default rate of 30 lets a unit cover the distances of these tests in one go,
  // while callers pass 0 for pieces that must stay where they are put.
  static void Put(int u, int x, int y, int move_rate = 30) {
    PutComputerUnit(u, x, y, kLegMode, move_rate);
    unit_equipment(kMoveModeWord, u) = kLegMode;
  }
  static int Moved(int u) { return unit_table(u, UnitField::moved); }
  // Counts exact matches of the name in the recorded steps, so a step that ran twice gives 2
  // rather than a plain yes. It depends on the recording that SetUp turns on.
  static int Ran(const std::string& step) {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

// ---- Headquarters groups ---------------------------------------------------------------------------------

// Headquarters 1 at (5, 5); unit 2 (4 hexes away) and unit 3 (10 hexes away) under it.
TEST_F(GroundSteps, HeadquartersGroups) {
  struct Case {
    std::string name;
    std::function<void()> change;
    // Expected values of the moved field after the step: 3 is held, 9 is finished and 0 is
    // untouched.
    int hq_mark, near_mark;
    bool far_rejoins;
  } cases[] = {
      {"a depot in the group holds it; the near unit is finished, the far one rejoins",
       [] { SetUnitFields(4, {{UnitField::cmdr, 1}, {UnitField::clss, 18}}); }, 3, 9, true},
      {"a supply source holds it too", [] { SetUnitFields(4, {{UnitField::cmdr, 1}, {UnitField::clss, 19}}); }, 3, 9, true},
      {"a dead depot holds nothing, and with no objective the step still ends",
       [] { SetUnitFields(4, {{UnitField::cmdr, 1}, {UnitField::clss, 18}, {UnitField::strength, 0}}); }, 0, 0, false},
      {"a broken near unit is not finished",
       [] {
         SetUnitFields(4, {{UnitField::cmdr, 1}, {UnitField::clss, 18}});
         // Only the morale differs from the first case. The headquarters is still held with 3, but
         // the near unit keeps its 0 instead of getting 9.
         unit_table(2, UnitField::morale_state) = 2;
       },
       3, 0, true},
      {"a headquarters of command level 2 is not a group's", [] {
         SetUnitFields(4, {{UnitField::cmdr, 1}, {UnitField::clss, 18}});
         unit_table(1, UnitField::command_level) = 2;
       }, 0, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    Put(2, 9, 5);
    Put(3, 15, 5);
    // Unit 4 stands next to the headquarters with move rate 0. It becomes a depot or supply source
    // under this headquarters only through the case's change.
    Put(4, 5, 6, 0);
    unit_table(1, UnitField::command_level) = 1;
    unit_table(2, UnitField::cmdr) = unit_table(3, UnitField::cmdr) = 1;
    // The change comes after the common setup because some cases overwrite it: the last one
    // replaces command level 1 with 2.
    c.change();
    AiHeadquartersGroups();
    EXPECT_EQ(Moved(1), c.hq_mark) << c.name;
    EXPECT_EQ(Moved(2), c.near_mark) << c.name;
    // Unit 3 starts exactly 10 hexes away, (15, 5) to (5, 5), so anything below 10 means it has
    // come closer. The check does not ask that it arrives.
    EXPECT_EQ(HexDistance(Where(3).x, Where(3).y, 5, 5) < 10, c.far_rejoins) << c.name;
    EXPECT_EQ(Where(1), (Hex{5, 5})) << c.name;
    TearDown();
  }
}

// ---- Riders ------------------------------------------------------------------------------------------------

// Truck 1 at (5, 5) carries rider 2; an enemy stands at (8, 5) in plain sight.
TEST_F(GroundSteps, RidersGetOffWhenAnEnemyIsInRange) {
  struct Case {
    std::string name;
    // The weapon range of the rider, not of the truck. The enemy is 3 hexes away, from x 5 to x 8,
    // so a range of 4 covers it.
    int range;
    bool riders_off;
  } cases[] = {{"riders with range 4 see the enemy and get off", 4, true}, {"riders with range 0 are not handled", 0, false}};
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    Put(6, 8, 5);
    unit_table(2, UnitField::weapon_range) = static_cast<int16_t>(c.range);
    unit_equipment(kMoveModeWord, 2) = kLegMode;
    // The ride is built by hand and needs both links: trans2 on the truck names the rider, and
    // mounted_on on the rider names the truck. The rider has status -1, off the map, but carries
    // the truck's coordinates.
    SetUnitFields(1, {{UnitField::trans2, 2}});
    SetUnitFields(2, {{UnitField::status, -1}, {UnitField::mounted_on, 1}, {UnitField::mapx, 5}, {UnitField::mapy, 5}});
    AiRiderVehicles();
    // A trans2 of 0 means an empty truck, so the link itself shows whether the rider got off.
    EXPECT_EQ(unit_table(1, UnitField::trans2) == 0, c.riders_off) << c.name;
    EXPECT_EQ(Where(1), (Hex{5, 5})) << c.name;
    TearDown();
  }
}

// ---- Holding the cities ------------------------------------------------------------------------------------------

TEST_F(GroundSteps, UnderStrategySevenUnitsStayInTheirCities) {
  struct Case {
    std::string name;
    // The target type is 0 for a soft unit and 1 for a hard one. It matters only once the unit has
    // moved: with moved 1 and fired 0, a soft unit in a city still gets 9, while a hard one keeps
    // its 1.
    int terrain, moved, fired, target_type;
    int mark;
  } cases[] = {
      {"an unmoved unit in a city", 5, 0, 0, 1, 9},
      {"a soft unit that has moved but not fired", 5, 1, 0, 0, 9},
      {"a hard unit that has moved", 5, 1, 0, 1, 1},
      {"a soft unit that has fired and moved", 5, 1, 1, 0, 1},
      {"a fortification holds too", 9, 0, 0, 1, 9},
      {"open ground does not", 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    terrain_map.Cell(5, 5, 0) = static_cast<uint8_t>(c.terrain);
    SetUnitFields(1, {{UnitField::moved, c.moved}, {UnitField::fired, c.fired}});
    unit_equipment(ComputerMove::kTargetTypeWord, 1) = static_cast<int16_t>(c.target_type);
    AiHoldTheCities();
    // Where the step does not hold the unit, the expected mark is simply the moved value the case
    // put in: 1 for the units that had moved, 0 on open ground.
    EXPECT_EQ(Moved(1), c.mark) << c.name;
    TearDown();
  }
}

// ---- Local attacks ------------------------------------------------------------------------------------------------

// An own objective at (10, 5) with an enemy 5 hexes off gets the nearest idle infantry within 6 hexes.
TEST_F(GroundSteps, AThreatenedOwnObjectiveGetsIdleInfantry) {
  struct Case {
    std::string name;
    // Columns on row 5, with the objective at x 10. Infantry at 6 is 4 hexes off and at 2 is 8
    // off; an enemy at 15 is 5 off and at 20 is 10 off. The second and third cases each break just
    // one of the two limits.
    int infantry_x, enemy_x;
    bool sent;
  } cases[] = {
      {"enemy 5 hexes off, infantry 4 hexes off", 6, 15, true},
      {"enemy beyond 8 hexes", 6, 20, false},
      {"infantry beyond 6 hexes", 2, 15, false},
  };
  for (const Case& c : cases) {
    SetUp();
    AddObjective(10, 5, 1, 1);
    Put(1, c.infantry_x, 5);
    Put(6, c.enemy_x, 5, 0);
    AiLocalAttacks(0);
    // The infantry must stand on the objective itself; coming closer is not enough.
    EXPECT_EQ(Where(1) == (Hex{10, 5}), c.sent) << c.name;
    TearDown();
  }
}

// An empty enemy objective at (12, 5): the own and enemy attackers within its field are weighed.
TEST_F(GroundSteps, AnEmptyEnemyObjectiveIsAttackedWhenOwnUnitsOutnumber) {
  struct Case {
    std::string name;
    int own_units, enemy_units;
    bool attacked;
  } cases[] = {{"two own against one enemy", 2, 1, true}, {"one own against two enemies", 1, 2, false},
               {"one against one", 1, 1, false}};
  for (const Case& c : cases) {
    SetUp();
    AddObjective(12, 5, 2, 1);
    // A road west of the objective for the own units, one east of it for the enemy's.
    std::vector<Hex> west, east;
    // Two cursors start on the objective. StepToNeighbourHex changes its coordinates in place, so
    // each loop below walks outward along its road and notes every hex it reaches.
    int16_t wx = 12, wy = 5, ex = 12, ey = 5;
    LayRoad(12, 5, {4, 3, 4, 3, 4, 3});
    LayRoad(12, 5, {1, 6, 1, 6, 1, 6});
    for (int16_t d : {4, 3, 4, 3, 4, 3}) {
      StepToNeighbourHex(wx, wy, d);
      west.push_back({wx, wy});
    }
    for (int16_t d : {1, 6, 1, 6, 1, 6}) {
      StepToNeighbourHex(ex, ey, d);
      east.push_back({ex, ey});
    }
    // Entry k of a road list lies k + 1 steps from the objective. Index 2 * u puts unit 1 on entry
    // 2, three steps out, and unit 2 on entry 4, five steps out. The lists hold six entries, so u
    // may not go above 2.
    for (int u = 1; u <= c.own_units; ++u) {
      Put(u, west[static_cast<size_t>(2 * u)].x, west[static_cast<size_t>(2 * u)].y);
      unit_equipment(2, u) = 4;
    }
    // The index uses u - 5, so enemies 6 and 7 take entries 2 and 4 of their own road, mirroring
    // own units 1 and 2. With the same equipment value of 4 on both sides, the cases differ in the
    // number of units.
    for (int u = 6; u < 6 + c.enemy_units; ++u) {
      Put(u, east[static_cast<size_t>(2 * (u - 5))].x, east[static_cast<size_t>(2 * (u - 5))].y, 0);
      unit_equipment(2, u) = 4;
    }
    const Hex start = Where(1);
    AiLocalAttacks(0);
    // Only unit 1 is watched, and leaving its starting hex counts as attacking. Even numbers, one
    // against one, must leave it in place.
    EXPECT_EQ(Where(1) != start, c.attacked) << c.name;
    TearDown();
  }
}

// ---- Leaders and transports ---------------------------------------------------------------------------------------

TEST_F(GroundSteps, LeadersGoToBrokenUnits) {
  struct Case {
    std::string name;
    std::function<void()> build;
    bool moves;
  } cases[] = {
      {"a leader alone goes to a broken unit", [] {}, true},
      {"a leader sharing its hex with a unit and no leader stays", [] { Put(3, 5, 5); }, false},
      {"two leaders in a hex: one goes",
       [] {
         Put(3, 5, 5);
         unit_table(3, UnitField::clss) = 20;
       },
       true},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    unit_table(1, UnitField::clss) = 20;
    Put(2, 12, 5);
    unit_table(2, UnitField::morale_state) = 2;
    unit_equipment(kMoveModeWord, 2) = 1;
    c.build();
    AiLeaders();
    // With two leaders in the hex, either may be the one that goes, so both positions are checked.
    // Unit 3 counts only when it is on the map; in the first case it was never placed, and its
    // coordinates would otherwise pass for a move.
    const bool moved = Where(1) != Hex{5, 5} || (unit_table(3, UnitField::status) >= 0 && Where(3) != Hex{5, 5});
    EXPECT_EQ(moved, c.moves) << c.name;
    TearDown();
  }
}

TEST_F(GroundSteps, EmptyTransportsGoToTheUnitsTheyServe) {
  struct Case {
    std::string name;
    // The truck goes when its strength is at least that of the unit it serves: 5 for 5 and 8 for 5
    // go, 3 for 5 stays.
    int truck_strength, served_strength;
    std::function<void()> change;
    bool goes;
  } cases[] = {
      {"a truck as large as its unit goes", 5, 5, [] {}, true},
      {"a larger truck goes", 8, 5, [] {}, true},
      {"a smaller truck stays", 3, 5, [] {}, false},
      {"a truck with a load stays", 5, 5, [] { unit_table(1, UnitField::trans2) = 3; }, false},
      {"a truck whose unit has fired stays", 5, 5, [] { unit_table(2, UnitField::fired) = 1; }, false},
      {"a truck serving an enemy stays", 5, 5, [] { unit_table(2, UnitField::side) = 2; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    Put(2, 12, 5, 0);
    // The commander field of a transport names the unit it serves, here unit 2. The change runs
    // after this, so a case can still spoil the load, the fired mark or the side.
    SetUnitFields(1, {{UnitField::clss, 15}, {UnitField::cmdr, 2}, {UnitField::strength, c.truck_strength}});
    unit_table(2, UnitField::strength) = static_cast<int16_t>(c.served_strength);
    c.change();
    AiEmptyTransports();
    // The truck starts 7 hexes away, and ending on the unit's hex or next to it both count as
    // having gone.
    EXPECT_EQ(HexDistance(Where(1).x, Where(1).y, 12, 5) <= 1, c.goes) << c.name;
    TearDown();
  }
}

// ---- Engaging the enemy ---------------------------------------------------------------------------------------

// Unit 1 at (6, 6) under the guns of enemy 6 two hexes east (far more fire than half its strength); the
// forest south of it gives cover 4. The engagement moves the unit itself: the hex it hands back, (0, 0),
// gets no second move, so a unit that holds its ground stays where it is.
TEST_F(GroundSteps, UnitsUnderHeavyFireEngageOnceFromCover) {
  struct Case {
    std::string name;
    std::function<void()> change;
    // Where the unit ends, its moved field afterwards, and how many times AiMoveUnitTo ran.
    Hex at;
    int mark, moves;
  } cases[] = {
      {"the unit moves once, to the forest", [] {}, {6, 7}, 1, 1},
      {"cover worth holding: done where it stands, no move toward (0, 0)",
       [] { terrain_values(MoveTerrain::clear, 1) = 7; }, {6, 6}, 9, 0},
      {"light fire (the enemy out of its reach) is no reason", [] { unit_table(6, UnitField::ammo) = 0; }, {6, 6}, 0, 0},
      {"a unit on an objective hex stays", [] { control_map.Cell(6, 6, 1) = 1; }, {6, 6}, 0, 0},
      {"a unit that has moved stays", [] { unit_table(1, UnitField::moved) = 3; }, {6, 6}, 3, 0},
      {"a unit that cannot move stays", [] { unit_table(1, UnitField::move_rate) = 0; }, {6, 6}, 0, 0},
      {"only in battle scenarios", [] { scenario_type = 1; }, {6, 6}, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 6, 6, 4);
    Put(6, 8, 6, 0);
    unit_equipment(2, 6) = 20;
    // The enemy is two hexes off, from x 6 to x 8, so a range of 3 reaches unit 1. The case of
    // light fire takes away its ammunition instead of its range.
    unit_table(6, UnitField::weapon_range) = 3;
    class_ranges.Redim(20, 20);
    terrain_values(MoveTerrain::forest, 1) = 4;
    terrain_map.Cell(6, 7, 0) = MoveTerrain::forest;
    c.change();
    RecordAiSteps(true);
    AiEngageTheEnemy();
    EXPECT_EQ(Where(1), c.at) << c.name;
    EXPECT_EQ(Moved(1), c.mark) << c.name;
    // The count catches what the position may hide: a second order toward (0, 0) could fail and
    // leave the unit in the forest, but it would make the count 2.
    EXPECT_EQ(Ran("AiMoveUnitTo"), c.moves) << c.name;
    TearDown();
  }
}

// ---- The final fire pass ---------------------------------------------------------------------------------------

// Unit 1 at (5, 5) beside enemy 6, seen; the pass fires only units that moved this turn and have not fired.
TEST_F(GroundSteps, TheFinalFirePassFiresUnitsThatMovedAndHaveNotFired) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool fires;
  } cases[] = {
      {"a unit that moved fires", [] {}, true},
      {"a unit held back (3) fires too", [] { unit_table(1, UnitField::moved) = 3; }, true},
      {"a unit that has not moved does not", [] { unit_table(1, UnitField::moved) = 0; }, false},
      {"a unit that has fired does not", [] { unit_table(1, UnitField::fired) = 9; }, false},
      {"artillery never fires in the pass", [] { unit_table(1, UnitField::clss) = 4; }, false},
      {"air defence never fires in the pass", [] { unit_table(1, UnitField::clss) = 6; }, false},
      {"a unit without ammunition does not", [] { unit_table(1, UnitField::ammo) = 0; }, false},
      {"a unit of another nation does not", [] { unit_table(1, UnitField::nation) = 3; }, false},
      {"a unit off the map does not", [] { unit_table(1, UnitField::status) = -1; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 5, 5);
    Put(6, 6, 5, 0);
    SetUnitFields(6, {{UnitField::spotted, 1}});
    // The starting state meets the conditions for firing: moved, not fired, and range 1 to a
    // spotted enemy next door. Each later case changes one field, so a wrong result points to that
    // condition.
    SetUnitFields(1, {{UnitField::moved, 1}, {UnitField::weapon_range, 1}});
    unit_equipment(2, 1) = 6;
    c.change();
    // Read after the change, because one case sets the ammunition to 0. The shot is then judged
    // against what the unit really had.
    const int ammo = unit_table(1, UnitField::ammo);
    AiFinalFirePass();
    EXPECT_EQ(unit_table(1, UnitField::ammo) < ammo, c.fires) << c.name;
    // The comparison is with exactly 1, the mark this pass leaves. The unit that had fired before
    // carries 9, which must not be taken for a new shot.
    EXPECT_EQ(unit_table(1, UnitField::fired) == 1, c.fires) << c.name;
    TearDown();
  }
}

}  // namespace
