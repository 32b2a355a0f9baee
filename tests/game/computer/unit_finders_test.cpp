// The computer's target and force queries on one small world: who is nearest, which hex of the rings
// passes, and how strong both sides stand around a hex.

#include "game/computer/unit_finders.h"

#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_core_world.h"

namespace {

class UnitFinders : public ComputerCoreWorld {
 protected:
  // Ours at (5, 5); enemies north (2) and south (3) two hexes away, an enemy fighter above (5, 4), an
  // enemy off the map recorded at (6, 5), the ally's artillery at (5, 6), our artillery at (5, 9), an
  // enemy battery at (5, 8) reaching 3 hexes, an enemy tank at (9, 5).
  void MakeCrowd() {
    Make({{5, 5, 1, 0},
          {5, 3, 3, 0},
          {5, 7, 3, 0},
          {5, 4, 3, 8, 4, 1, 2, 5},
          {-1, -1, 3, 0},
          {5, 6, 2, 4},
          {5, 9, 1, 4},
          {5, 8, 3, 4},
          {9, 5, 3, 1, 5, 0, 1, 2}});
    SetUnitFields(5, {{UnitField::mapx, 6}, {UnitField::mapy, 5}, {UnitField::weapon_range, 1}});
    SetUnitFields(8, {{UnitField::weapon_range, 3}});
    SetUnitFields(2, {{UnitField::weapon_range, 1}});
  }
};

TEST_F(UnitFinders, NearestUnitQueriesTakeTheHighestIndexOfEquallyNearUnitsAndAcceptTheLimit) {
  MakeCrowd();
  ASSERT_EQ(HexDistance(5, 5, 6, 5), 1);
  struct Case {
    int limit, enemy, enemy_distance, ground_distance;
  } cases[] = {
      {-1, 0, -1, -1},
      {0, 0, -1, -1},
      {1, 5, 1, -1},  // the fighter (4) and the unit off the map (5) are both 1 away: the later wins
      {2, 5, 1, 2},   // the surface layer on the map only: the two at 2, no unit returned
      {9, 5, 1, 2},
  };
  for (const Case& c : cases) {
    int16_t distance = 7, unit = 7;
    FindNearestEnemyUnit(5, 5, distance, static_cast<int16_t>(c.limit), unit);
    EXPECT_EQ(unit, c.enemy) << c.limit;
    EXPECT_EQ(distance, c.enemy_distance) << c.limit;
    FindNearestEnemyGroundLayerUnit(5, 5, distance, static_cast<int16_t>(c.limit));
    EXPECT_EQ(distance, c.ground_distance) << c.limit;
  }
}

TEST_F(UnitFinders, TheFriendOfAClassIsNeverTheCurrentUnitAndTheEnemyOfAClassStaysOnItsLandMass) {
  MakeCrowd();
  struct Case {
    int current, limit, unit, distance;
  } friends[] = {{0, 9, 6, 1}, {6, 9, 7, 4}, {6, 3, 0, -1}, {6, 4, 7, 4}, {7, 9, 6, 1}};
  for (const Case& c : friends) {
    cur_unit = static_cast<int16_t>(c.current);
    int16_t distance = 0, limit = static_cast<int16_t>(c.limit), clss = 4, unit = 0;
    FindNearestFriendOfClass(5, 5, distance, limit, clss, unit);
    EXPECT_EQ(unit, c.unit) << c.current << " " << c.limit;
    EXPECT_EQ(distance, c.distance) << c.current << " " << c.limit;
  }
  cur_unit = 0;
  int16_t distance = 0, unit = 0;
  land_mass(9, 5) = 2;  // the tank stands across the water
  FindNearestEnemyOfClassInRegion(5, 5, distance, 10, 1, unit);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(distance, -1);
  land_mass(9, 5) = 1;
  FindNearestEnemyOfClassInRegion(5, 5, distance, 10, 1, unit);
  EXPECT_EQ(unit, 9);
  EXPECT_EQ(distance, 4);
}

TEST_F(UnitFinders, TheNearestEnemyLandUnitGivesItsHexAndJudgesWarForTheSideWhenNoNationIsCurrent) {
  MakeCrowd();
  for (int nation : {1, 9}) {
    current_nation = static_cast<int16_t>(nation);
    int16_t x = 5, y = 5, distance = 0;
    FindNearestEnemyLandUnit(x, y, distance, 9);
    EXPECT_EQ(distance, 2) << nation;
    EXPECT_EQ(x, 5) << nation;  // the fighter above is no land unit; of the two at 2 the later (3)
    EXPECT_EQ(y, 7) << nation;
    EXPECT_EQ(current_nation, nation);
    x = 5;
    y = 5;
    FindNearestEnemyLandUnit(x, y, distance, 1);
    EXPECT_EQ(distance, -1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
  }
  // A side without a nation has nobody to be at war with.
  current_side = 2;
  NationRecord.side(3) = 1;
  current_nation = 9;
  int16_t x = 5, y = 5, distance = 0;
  FindNearestEnemyLandUnit(x, y, distance, 9);
  EXPECT_EQ(distance, -1);
  EXPECT_EQ(current_nation, 9);
}

TEST_F(UnitFinders, EnemyGunsCoverAHexUpToTheirRangeWhereverTheirRecordStands) {
  MakeCrowd();
  int16_t count = 0;
  CountEnemyGunsCovering(5, 5, 0, count);
  EXPECT_EQ(count, 2);  // the battery exactly at its range and the unit off the map; not unit 2 (range 1)
  unit_table(8, UnitField::weapon_range) = 2;
  CountEnemyGunsCovering(5, 5, 0, count);
  EXPECT_EQ(count, 1);
}

TEST_F(UnitFinders, TheEnemyAtOrNearAHexIsTheCentresEnemyTheFirstInRingOrderOrAnEnemyHexWithoutAUnit) {
  MakeCrowd();
  struct Case {
    int x, y, radius, distance, unit, found_x, found_y;
  } cases[] = {
      {5, 3, 0, 0, 2, 5, 3},    // the centre: no ring needed
      {5, 5, 1, -1, 0, 5, 5},   // only the fighter (air) and the ally next to it
      {5, 5, 2, 2, 3, 5, 7},    // ring 2 reaches the south point before its north point (unit 2)
      {5, 5, 0, -1, 0, 5, 5},
  };
  for (const Case& c : cases) {
    int16_t x = static_cast<int16_t>(c.x), y = static_cast<int16_t>(c.y), distance = 9,
            radius = static_cast<int16_t>(c.radius), unit = 9;
    FindEnemyAtOrNearHex(x, y, distance, radius, unit);
    EXPECT_EQ(distance, c.distance) << c.x << "," << c.y << " r" << c.radius;
    EXPECT_EQ(unit, c.unit) << c.x << "," << c.y << " r" << c.radius;
    EXPECT_EQ(x, c.found_x);
    EXPECT_EQ(y, c.found_y);
  }
  // An enemy leader (one factor) on an enemy-held, linked hex: the hex is found without a unit.
  Make({{2, 2, 1, 0}, {2, 4, 3, 20, 1}});
  control_map.Cell(2, 4, 0) = 3;
  LinkHexes(2, 4, HexDirection::south);
  int16_t x = 2, y = 2, distance = 0, radius = 3, unit = 0;
  FindEnemyAtOrNearHex(x, y, distance, radius, unit);
  EXPECT_EQ(unit, -1);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 4);
}

TEST_F(UnitFinders, AnEmptyEnemyHexInTheOutermostRingMustBeWithinReachElseTheSecondWalkDropsTheZones) {
  struct Case {
    int move_rate;
    bool near_hex;
    int ring, x, y;
  } cases[] = {
      {3, true, 3, 2, 8},   // reachable in ring 3: it stands
      {2, true, 1, 2, 4},   // out of reach: the second walk takes the ring-1 hex despite its zone
      {2, false, -1, 2, 8}, // nothing reachable: ring -1, the hex of the first walk's hit
  };
  for (const Case& c : cases) {
    Make({{2, 5, 1, 0}});
    unit_table(1, UnitField::move_rate) = static_cast<int16_t>(c.move_rate);
    cur_unit = 1;
    control_map.Cell(2, 8, 0) = 3;
    LinkHexes(2, 8, HexDirection::south);
    if (c.near_hex) {
      control_map.Cell(2, 4, 0) = 3;
      LinkHexes(2, 4, HexDirection::north);
      zoc_map(0, 2, 4) = 1;
    }
    int16_t x = 2, y = 5, ring = 0;
    FindEmptyHexNearEnemy(x, y, ring, 3);
    EXPECT_EQ(ring, c.ring) << c.move_rate << c.near_hex;
    EXPECT_EQ(x, c.x) << c.move_rate << c.near_hex;
    EXPECT_EQ(y, c.y) << c.move_rate << c.near_hex;
  }
  // A hit inside the outermost ring needs no reach.
  Make({{2, 5, 1, 0}});
  unit_table(1, UnitField::move_rate) = 0;
  cur_unit = 1;
  control_map.Cell(2, 7, 0) = 3;
  LinkHexes(2, 7, HexDirection::south);
  int16_t x = 2, y = 5, ring = 0;
  FindEmptyHexNearEnemy(x, y, ring, 3);
  EXPECT_EQ(ring, 2);
  EXPECT_EQ(y, 7);
  x = 2, y = 5;
  FindEmptyHexNearEnemy(x, y, ring, 0);
  EXPECT_EQ(ring, -1);
  EXPECT_EQ(y, 5);
}

TEST_F(UnitFinders, OwnedHexesInRingsPassByMode) {
  Make({{5, 5, 1, 0}, {5, 8, 3, 0}});
  cur_unit = 1;
  control_map.Cell(5, 4, 0) = 1;
  terrain_map.Cell(5, 4, 0) = Terrain::river_c;  // ours but a river
  control_map.Cell(5, 7, 0) = 1;                 // ours, ring 2
  control_map.Cell(5, 3, 0) = 2;                 // the ally's, linked, in a hostile zone
  LinkHexes(5, 3, HexDirection::north);
  zoc_map(0, 5, 3) = 1;
  struct Case {
    int mode, radius, distance, x, y;
  } cases[] = {{0, 3, 2, 5, 7}, {0, 1, -1, 5, 5}, {1, 3, 2, 5, 3}, {2, 3, 3, 5, 8}, {3, 3, -1, 5, 5}};
  for (const Case& c : cases) {
    int16_t x = 5, y = 5, distance = 0;
    FindOwnedHexInRings(x, y, distance, static_cast<int16_t>(c.radius), static_cast<int16_t>(c.mode));
    EXPECT_EQ(distance, c.distance) << c.mode << " r" << c.radius;
    EXPECT_EQ(x, c.x) << c.mode;
    EXPECT_EQ(y, c.y) << c.mode;
  }
  land_mass(5, 8) = 2;
  int16_t x = 5, y = 5, distance = 0;
  FindOwnedHexInRings(x, y, distance, 3, 2);
  EXPECT_EQ(distance, -1);
}

TEST_F(UnitFinders, ForcesAroundAHexCountByClassAddPowerAndMoveTheHexToTheEnemyGroundCentroid) {
  // Ours: infantry, a one-factor leader; the ally's fighter above; enemies: two tanks, an enemy
  // fighter above and an enemy battery outside the box.
  Make({{5, 5, 1, 0, 4},
        {5, 6, 1, 20, 1},
        {5, 5, 2, 8, 3, 1},
        {4, 4, 3, 1, 2},
        {7, 8, 3, 1, 3},
        {6, 5, 3, 8, 2, 1},
        {11, 11, 3, 4, 6}});
  for (int u = 1; u <= unit_count; ++u) SetUnitFields(u, {{UnitField::soft_attack, 4}, {UnitField::morale_state, 1}});
  struct Case {
    int mode, enemy_selection, own_selection;
  } cases[] = {{0, 2, 1}, {2, 0, 0}, {6, 0, 0}};
  for (const Case& c : cases) {
    int16_t x = 5, y = 5, enemies = 0, own = 0;
    int32_t enemy_power = 0, own_power = 0;
    VbTable<int16_t> enemy_by_class, own_by_class;
    AssessForcesAround(x, y, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 3,
                       static_cast<int16_t>(c.mode));
    EXPECT_EQ(enemies, c.enemy_selection) << c.mode;
    EXPECT_EQ(own, c.own_selection) << c.mode;
    EXPECT_EQ(enemy_by_class(1), 2);
    EXPECT_EQ(enemy_by_class(8), 1);  // the fighter counts but moves no centroid
    EXPECT_EQ(enemy_by_class(4), 0);  // outside the box
    EXPECT_EQ(own_by_class(0), 1);
    EXPECT_EQ(own_by_class(20), 0);   // the leader (one factor) is not counted
    EXPECT_EQ(own_by_class(8), 1);    // the ally in the air is
    EXPECT_EQ(enemy_power, (2 + 3 + 2) * 2);  // (4 + 1) \ 2 = 2 per factor
    EXPECT_EQ(own_power, (4 + 3) * 2);
    EXPECT_EQ(x, (4 + 7) / 2);
    EXPECT_EQ(y, (4 + 8) / 2);
  }
  int16_t x = 5, y = 5, enemies = 0, own = 0;
  int32_t enemy_power = 0, own_power = 0;
  VbTable<int16_t> enemy_by_class, own_by_class;
  AssessForcesAround(x, y, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 0, 0);
  EXPECT_EQ(x, 5);  // no enemy on the ground in the box: the hex stays
  EXPECT_EQ(y, 5);
  EXPECT_EQ(own, 1);
}

TEST_F(UnitFinders, TheForceAssessmentMoveChoosesAnObjectiveByTheStrategySwitch) {
  Make({{5, 5, 1, 0}});
  SetObjectives({{5, 2, 3}, {5, 7, 1}});
  terrain_map.Cell(5, 7, 0) = Terrain::city;
  LinkHexes(5, 7, HexDirection::south);
  own_objectives.Redim(1);
  own_objectives(1) = 2;
  own_objective_count = 1;
  hostile_objectives.Redim(1);
  hostile_objectives(1) = 1;
  hostile_objective_count = 1;
  struct Case {
    int16_t strategy_switch;
    int order, target;
  } cases[] = {{-1, 3, 2}, {1, 0, 1}, {2, 0, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SetUnitFields(1, {{UnitField::order, 0}, {UnitField::order_target, 0}});
    cur_unit = 1;
    ai_strategy_switch = c.strategy_switch;
    ai_phase = 0;
    AiMoveByForceAssessment();
    EXPECT_EQ(ai_phase, 4);
    EXPECT_EQ(F(1, UnitField::order), c.order) << c.strategy_switch;
    EXPECT_EQ(F(1, UnitField::order_target), c.target) << c.strategy_switch;
  }
}

}  // namespace
