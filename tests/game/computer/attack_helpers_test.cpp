// The computer's unit tasks and attack helpers, seeded: who fires at whom, which task a class takes,
// the choice of a firer, and the targets and hexes that are no task at all.

#include "game/computer/attack_helpers.h"

#include "game/data/hex_info_file.h"
#include "game/data/reference_files.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/route_field.h"
#include "platform/runtime/random.h"
#include "tests/support/computer_core_world.h"
#include "tests/support/fire_world.h"

namespace {

class AttackHelpers : public ComputerCoreWorld {
 protected:
  void SetUp() override {
    ComputerCoreWorld::SetUp();
    hex_width = 60;
    hex_height = 50;
    column_step = 45;
    row_step = 50;
    sa_table.Redim(10, 15);
    terrain_values.Redim(19, 1);
    weapons_table.Redim(12, 3);
    ap_tk_table.Redim(2, 15);
  }
  void TearDown() override {
    for (VbTable<int16_t>* table : {&sa_table, &weapons_table, &ap_tk_table}) table->Erase();
    terrain_values.Erase();
    hex_width = hex_height = column_step = row_step = 0;
    tohit_vehicle = tohit_infantry = tohit_area = 0;
    los_hindrance = 0;
    computer_busy = 0;
    maze_kind = MazeKind::none;
    ComputerCoreWorld::TearDown();
  }
  // The world with fire: each unit armed (small arms 4), classes that may all fire at each other, the
  // computer playing nations 1 and 3, and the computer at play.
  void MakeBattle(const std::vector<CoreUnit>& units) {
    Make(units);
    class_ranges.Redim(20, 20);
    for (int u = 1; u <= unit_count; ++u) SetEquipmentWords(u, {{2, 4}, {10, 7}});
    NationRecord.ai_posture(1) = NationRecord.ai_posture(3) = 20;
    computer_busy = -1;
  }
  static bool Fired(int u) { return F(u, UnitField::fired) > 0; }
  static int Aim(int u) { return F(u, UnitField::acquired_target); }
};

TEST_F(AttackHelpers, AUnitFiresAtOnceAtAnAdjacentEnemyItSeesAndSparesTheHiddenAndTheRiding) {
  struct Case {
    const char* what;
    int spotted, seen, mounted;
    bool fires;
  } cases[] = {
      {"spotted and seen", 1, 1, 0, true},
      {"not spotted", 0, 1, 0, false},
      {"on a hex the side does not see", 1, 0, 0, false},
      {"riding a vehicle", 1, 1, 4, false},
  };
  for (const Case& c : cases) {
    MakeBattle({{3, 3, 1, 0}, {3, 4, 3, 0}});
    SetUnitFields(2, {{UnitField::spotted, c.spotted}, {UnitField::mounted_on, c.mounted}});
    recon_map(0, 3, 4) = static_cast<uint8_t>(c.seen);
    // Dice that no to-hit number allows: only the shot that needs no roll can be fired.
    tohit_infantry = tohit_vehicle = tohit_area = 0;
    cur_unit = 1;
    AiFireAtVisibleEnemy();
    EXPECT_EQ(Fired(1), c.fires) << c.what;
    if (c.fires) {
      EXPECT_EQ(Aim(1), 2) << c.what;
    }
  }
  // Without ammunition nothing fires.
  MakeBattle({{3, 3, 1, 0}, {3, 4, 3, 0}});
  unit_table(1, UnitField::ammo) = 0;
  cur_unit = 1;
  AiFireAtVisibleEnemy();
  EXPECT_FALSE(Fired(1));
}

TEST_F(AttackHelpers, BeyondTheNextHexAUnitFiresOnlyWhenTheRollBeatsTheEstimate) {
  // The firer's main gun (weapons row 2) gives the estimate its to-hit numbers.
  for (const auto& [column, value] : std::vector<std::pair<int, int>>{
           {1, 75}, {2, 75}, {4, 1}, {5, 2}, {6, 11}, {8, 6}, {10, 8}, {12, 13}})
    weapons_table(column, 2) = static_cast<int16_t>(value);
  const std::vector<CoreUnit> duel = {{3, 2, 1, 0}, {3, 5, 3, 1, 5, 0, 1, Mode::tracked}};
  MakeBattle(duel);
  unit_table(1, UnitField::weapon_range) = 3;
  SetEquipmentWords(1, {{2, 0}, {3, 2}});
  cur_unit = 1;
  // Find the to-hit number the estimate gives, then roll above and below it.
  int16_t firer = 1, target = 2, mode = FireMode::assess_artillery;
  SeedRandom(1);
  ResolveFire(firer, target, mode);
  const int needed = tohit_vehicle;
  ASSERT_GE(needed, 2);
  ASSERT_LE(needed, 12);
  for (bool hit : {false, true}) {
    MakeBattle(duel);
    unit_table(1, UnitField::weapon_range) = 3;
    SetEquipmentWords(1, {{2, 0}, {3, 2}});
    cur_unit = 1;
    // The estimate draws the range's random part; then the roll Int(Rnd * 12 + 1), below the number to
    // fire at a vehicle.
    const int r = hit ? needed - 1 : needed;
    const double roll = (r - 0.5) / 12.0;
    SeedForDraws({AnyDraw(), {roll - 0.01, roll + 0.01}});
    AiFireAtVisibleEnemy();
    EXPECT_EQ(Fired(1), hit) << needed;
  }
}

TEST_F(AttackHelpers, TheFirerChosenIsTheLastQualifyingOneAndAQueryChangesNoUnit) {
  struct Case {
    const char* what;
    int scenario;
    int armed_first, armed_second;
    int target_type, second_type, second_class;
    int firer;
  } cases[] = {
      {"the last of two armed units", 1, 1, 1, 0, 0, 0, 3},
      {"elsewhere an unarmed unit is never enough", 1, 0, 0, 0, 0, 0, 0},
      {"in a battle the first with a zero result may be chosen", 0, 0, 0, 0, 0, 0, 2},
      {"a ship fires at no land target", 1, 1, 1, 0, 3, 12, 0},
      {"a land unit fires at no ship", 1, 1, 1, 3, 0, 0, 0},
      {"a level bomber may strike a ship", 1, 1, 1, 3, 2, 10, 3},
  };
  for (const Case& c : cases) {
    MakeBattle({{3, 5, 3, 0}, {3, 2, 1, 0}, {5, 2, 1, static_cast<int16_t>(c.second_class)}, {4, 2, 1, 15},
                {4, 2, 1, 0}});
    UnlinkUnitFromHex(5);
    SetUnitFields(5, {{UnitField::status, -1}, {UnitField::mounted_on, 4}, {UnitField::fired, 1}});
    scenario_type = static_cast<int16_t>(c.scenario);
    SetEquipmentWords(1, {{9, c.target_type}});
    SetEquipmentWords(2, {{2, 4 * c.armed_first}});
    SetEquipmentWords(3, {{2, 4 * c.armed_second}, {9, c.second_type}});
    SetEquipmentWords(4, {{2, 0}});
    // A loaded ground transport among the candidates is weighed as it stands: nobody gets off.
    SetUnitFields(4, {{UnitField::mounted_on, 1}, {UnitField::trans2, 5}});
    unit_table(1, UnitField::times_targeted) = 0;
    cur_unit = 2;
    int16_t firer = 9, a = 11, b = 12, firer_value = 9, result = 9;
    ChooseBestFirerAgainst(1, firer, a, b, firer_value, result);
    EXPECT_EQ(firer, c.firer) << c.what;
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(cur_unit, 2);
    EXPECT_EQ(F(4, UnitField::mounted_on), 1) << c.what;
    EXPECT_EQ(F(4, UnitField::trans2), 5) << c.what;
    EXPECT_EQ(F(5, UnitField::status), -1) << c.what;
    EXPECT_EQ(F(1, UnitField::times_targeted), c.firer == 0 ? 1 : 0) << c.what;
  }
  // A candidate that fired, or one behind a class that cannot fire at the target's, is passed over.
  MakeBattle({{3, 5, 3, 0}, {3, 2, 1, 0}});
  scenario_type = 1;
  class_ranges(0, 0) = 255;
  int16_t firer = 0, a = 0, b = 0, firer_value = 0, result = 0;
  ChooseBestFirerAgainst(1, firer, a, b, firer_value, result);
  EXPECT_EQ(firer, 0);
}

TEST_F(AttackHelpers, ArtilleryBombardsAnEnemyTargetAndAFriendlyTargetOnAMoveOnlyTaskMovesOn) {
  MakeBattle({{3, 2, 1, 4}, {3, 6, 3, 0}});
  unit_table(1, UnitField::weapon_range) = 6;
  cur_unit = 1;
  SeedRandom(5);
  RunUnitAiTask(2, 3, 6, 0, 0, 0, 0);
  EXPECT_TRUE(Fired(1));
  EXPECT_EQ(Aim(1), 2);
  EXPECT_EQ(cur_unit, 1);
  // A target hex off the map, or a fallen target, is no task.
  for (int16_t x : {int16_t{-1}, int16_t{40}}) {
    MakeBattle({{3, 2, 1, 4}, {3, 6, 3, 0}});
    cur_unit = 1;
    RunUnitAiTask(2, x, 6, 0, 0, 0, 0);
    EXPECT_FALSE(Fired(1)) << x;
  }
  MakeBattle({{3, 2, 1, 4}, {3, 6, 3, 0, 0}});
  cur_unit = 1;
  RunUnitAiTask(2, 3, 6, 0, 0, 0, 0);
  EXPECT_FALSE(Fired(1));
}

TEST_F(AttackHelpers, AFighterFliesToTheTargetHexAndAGroundUnitWithoutArtilleryBesideItClosesIn) {
  struct Case {
    const char* what;
    CoreUnit unit;
    int16_t rate;
  } cases[] = {
      {"a fighter", {3, 2, 1, 8, 4, 1, 2, Mode::air}, 10},
      {"infantry", {3, 2, 1, 0}, 3},
  };
  for (const Case& c : cases) {
    MakeBattle({c.unit, {3, 9, 3, 0}});
    scenario_type = 1;
    SetUnitFields(1, {{UnitField::fuel, 20}, {UnitField::max_fuel, 20}, {UnitField::move_rate, c.rate}});
    cur_unit = 1;
    ai_phase = 13;  // free step moves: an aircraft need not reach a base afterwards
    RunUnitAiTask(2, 3, 6, 0, 9, 0, 0);
    EXPECT_GT(F(1, UnitField::mapy), 2) << c.what;
    EXPECT_LE(F(1, UnitField::mapy), 6) << c.what;
    EXPECT_EQ(cur_unit, 1);
  }
}

TEST_F(AttackHelpers, BesideFriendlyArtilleryAGroundUnitAdvancesOnlyWhenItsSideOutgunsTheEnemyAround) {
  for (bool enemy_guns : {false, true}) {
    MakeBattle({{3, 2, 1, 0}, {3, 1, 1, 4}, {3, 10, 3, 0}, {6, 6, 3, 4}});
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::soft_attack) = 4;
    if (!enemy_guns) {
      UnlinkUnitFromHex(4);
      SetUnitFields(4, {{UnitField::status, -2}, {UnitField::mapx, -1}});
    }
    cur_unit = 1;
    RunUnitAiTask(3, 3, 7, 0, 9, 0, 0);
    EXPECT_EQ(Aim(1), 0) << "no enemy in reach to fire at first";
    EXPECT_EQ(F(1, UnitField::mapy) > 2, !enemy_guns) << "enemy artillery near: " << enemy_guns;
  }
}

TEST_F(AttackHelpers, ADamagedFighterTakesOnNothingStrongerThanItsSecondMeasure) {
  MakeBattle({{3, 2, 1, 8, 4, 1, 2, 5}, {3, 6, 3, 0, 6}});
  scenario_type = 1;
  SetUnitFields(1, {{UnitField::full_strength, 6}, {UnitField::fuel, 20}, {UnitField::max_fuel, 20},
                    {UnitField::move_rate, 10}});
  cur_unit = 1;
  RunUnitAiTask(2, 3, 6, 0, 5, 0, 0);
  EXPECT_EQ(F(1, UnitField::mapy), 2) << "the second measure 5 is below the target's 6 factors";
}

TEST_F(AttackHelpers, AnObjectiveHolderOfAPoorNationDropsItsTargetOnHalfTheRolls) {
  for (bool drops : {true, false}) {
    MakeBattle({{3, 3, 1, 0}, {3, 4, 3, 0, 2}});
    SetObjectives({{3, 3, 1}});
    NationRecord.production_points(1) = 10;
    SetUnitFields(1, {{UnitField::order, 5}, {UnitField::order_target, 1}});
    cur_unit = 1;
    // r = Int(Rnd * 6 + 1) below 4 drops the target; the rest of the draws are the fire's.
    SeedForDraws({drops ? Draw{0.0, 0.5} : Draw{0.5, 1.0}});
    RunUnitAiTask(2, 3, 8, 0, 0, 0, 0);
    EXPECT_EQ(Fired(1), !drops) << "the holder stays on its objective and fires at its neighbour";
    EXPECT_EQ(F(1, UnitField::mapy), 3);
  }
}

TEST_F(AttackHelpers, AStaleOrUnnamedTargetIsNoTaskAndNoUnitHeadsForTheMapsCorner) {
  struct Case {
    const char* what;
    int target, target_strength, at_war;
    bool fires;
  } cases[] = {
      {"no target", 0, 5, 1, false},
      {"a fallen target", 2, 0, 1, false},
      {"a target no longer at war", 2, 5, 0, false},
      {"a live enemy: no hex was named, so it fires where it stands", 2, 5, 1, true},
  };
  for (const Case& c : cases) {
    MakeBattle({{3, 3, 1, 0}, {3, 4, 3, 0, static_cast<int16_t>(c.target_strength)}});
    if (!c.at_war) war_matrix(1, 3) = war_matrix(3, 1) = 0;
    target_unit = static_cast<int16_t>(c.target);
    cur_unit = 1;
    AttackChosenTarget();
    EXPECT_EQ(F(1, UnitField::mapx), 3) << c.what;
    EXPECT_EQ(F(1, UnitField::mapy), 3) << c.what;
    EXPECT_EQ(Fired(1), c.fires) << c.what;
  }
  // A friendly target without a free hex next to it gets the engage step, not a move to hex (0, 0).
  MakeBattle({{3, 3, 1, 0}, {5, 5, 1, 0}, {9, 9, 3, 0}});
  cur_unit = 1;
  RunUnitAiTask(2, 5, 5, 0, 0, 0, 0);
  EXPECT_EQ(F(2, UnitField::mapx), 5);
  EXPECT_EQ(F(2, UnitField::mapy), 5);
  EXPECT_EQ(cur_unit, 1);
  EXPECT_EQ(ai_phase, 0);
}

}  // namespace
