#include "game/turns/leader_check.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "tests/support/fire_world.h"

namespace {

class LeaderCheck : public FireWorld {};

// The roll's modifier: nation, side, experience, morale state and the equipment's animation word.
TEST_F(LeaderCheck, TheModifierOfTheRoll) {
  struct Case {
    int16_t nation;
    const char* side_name;
    int16_t exp, state, animation;
    int modifier;
  };
  const Case cases[] = {
      {1, "North", 100, 0, 0, 0},  {1, "North", 99, 0, 0, 1},  {1, "North", 100, 2, 0, 1},
      {1, "North", 100, 3, 0, 0},  {1, "North", 100, 0, 5, -1}, {1, "North", 100, 0, 8, 1},
      {23, "Allies", 100, 0, 0, -1}, {6, "Axis", 100, 0, 0, -1}, {7, "Allies", 100, 0, 0, 1},
      {20, "Allies", 100, 0, 0, 2}, {10, "Allies", 100, 0, 0, 0}, {2, "Allies", 100, 0, 0, 2},
      {13, "Axis", 100, 0, 0, 3},  {8, "Axis", 100, 0, 0, 0},   {3, "Axis", 100, 0, 0, 3},
      {53, "North", 100, 0, 0, 4}, {53, "Axis", 50, 2, 8, 10},
  };
  for (const Case& c : cases) {
    MakeSmallWorld(6, 6, {{0, 1, c.nation, 1, 0}}, 60, 2);
    SideRecord.name(1) = c.side_name;
    NationRecord.side(c.nation) = 1;
    unit_table(1, UnitField::exp) = c.exp;
    unit_table(1, UnitField::morale_state) = c.state;
    unit_equipment(25, 1) = c.animation;
    EXPECT_EQ(HeatOfBattleModifier(1), c.modifier) << "nation " << c.nation << " of " << c.side_name;
  }
}

TEST(LeaderRating, WritesMoraleAndLeadership) {
  EXPECT_EQ(LeaderRating(9, -2), "9-2");
  EXPECT_EQ(LeaderRating(6, 1), "6+1");
  EXPECT_EQ(LeaderRating(8, 0), "8-0");
}

// Battle Hardened: each rung of the ladder, from a roll of 7 (Fanatic).
TEST_F(LeaderCheck, BattleHardenedLeadersClimbTheLadder) {
  struct Case {
    int16_t morale, leadership, morale_after, leadership_after;
  };
  const Case cases[] = {{6, 1, 7, 0},   {7, -1, 8, -1}, {8, 0, 8, -1},  {8, -1, 9, -1}, {9, -1, 9, -2},
                        {9, 0, 10, 0},  {9, -2, 10, -2}, {10, -2, 10, -3}, {10, -3, 10, -3}};
  for (const Case& c : cases) {
    Make({{.clss = 20}});
    unit_table(1, UnitField::exp) = 100;
    unit_equipment(10, 1) = c.morale;
    unit_table(1, UnitField::leadership) = c.leadership;
    SeedForDice({3, 4});
    CheckLeaderAfterBattle(1);
    EXPECT_EQ(unit_table(1, UnitField::mission), 200);
    EXPECT_EQ(unit_equipment(10, 1), c.morale_after) << LeaderRating(c.morale, c.leadership);
    EXPECT_EQ(unit_table(1, UnitField::leadership), c.leadership_after) << LeaderRating(c.morale, c.leadership);
  }
  EXPECT_TRUE(ShownBoxes().empty());
}

// A leader's morale outside the ladder is reported and left alone.
TEST_F(LeaderCheck, ALeaderOffTheLadderIsReported) {
  Make({{.clss = 20}});
  unit_equipment(10, 1) = 5;
  SeedForDice({3, 4});
  CheckLeaderAfterBattle(1);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "leader heat of battle");
  EXPECT_EQ(unit_equipment(10, 1), 5);
}

// The outcomes by roll: 4 Heroic (leader) or a hero in the hex (unit); 5 both that and Fanatic; 8
// Fanatic; 9 nothing. The current unit stays the caller's.
TEST_F(LeaderCheck, OutcomesByRoll) {
  struct Case {
    int16_t clss;
    std::vector<int> dice;
    int16_t mission, morale, leadership, units;
  };
  const Case cases[] = {
      {20, {1, 3}, 201, 9, -1, 1},  // Heroic: morale to 9, leadership to -1
      {20, {2, 3}, 200, 9, -2, 1},   // Heroic, then Battle Hardened from 9-1: 9-2
      {20, {4, 4}, 200, 8, 0, 1},    // Battle Hardened from 7-0
      {20, {4, 5}, 0, 7, 0, 1},
      {0, {1, 3}, 0, 7, 0, 2},  // a hero in the hex, the unit itself unchanged
      {0, {2, 3}, 200, 8, 0, 2},
      {0, {6, 2}, 200, 8, 0, 1},
      {0, {6, 3}, 0, 7, 0, 1},
  };
  for (const Case& c : cases) {
    Make({{.clss = c.clss}});
    unit_table(1, UnitField::exp) = 100;
    cur_unit = 1;
    SeedForDice(c.dice);
    CheckLeaderAfterBattle(1);
    const std::string label = "class " + std::to_string(c.clss) + " roll " + std::to_string(c.dice[0] + c.dice[1]);
    EXPECT_EQ(unit_table(1, UnitField::mission), c.mission) << label;
    EXPECT_EQ(unit_equipment(10, 1), c.morale) << label;
    EXPECT_EQ(unit_table(1, UnitField::leadership), c.leadership) << label;
    EXPECT_EQ(unit_count, c.units) << label;
    EXPECT_EQ(cur_unit, 1) << label;
  }
}

// The hero: a one-factor infantry unit of its own in the unit's hex, soft attack 1 at range 1, morale 9.
TEST_F(LeaderCheck, TheHeroStandsInTheUnitsHex) {
  Make({{.x = 4, .y = 1, .strength = 5, .side = 1, .nation = 1}});
  unit_table(1, UnitField::exp) = 100;
  SeedForDice({2, 3});
  CheckLeaderAfterBattle(1);
  ASSERT_EQ(unit_count, 2);
  EXPECT_EQ(Hex(4, 1), (std::vector<int>{2, 1}));
  EXPECT_EQ(Strength(2), 1);
  EXPECT_EQ(unit_table(2, UnitField::clss), 0);
  EXPECT_EQ(unit_table(2, UnitField::side), 1);
  EXPECT_EQ(unit_table(2, UnitField::nation), 1);
  EXPECT_EQ(unit_equipment(2, 2), 1);
  EXPECT_EQ(unit_equipment(13, 2), 1);
  EXPECT_EQ(unit_table(2, UnitField::weapon_range), 1);
  EXPECT_EQ(unit_equipment(10, 2), 9);
  EXPECT_EQ(unit_table(1, UnitField::mission), 200) << "a roll of 5: the hero and Fanatic";
}

}  // namespace
