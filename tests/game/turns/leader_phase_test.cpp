// The leader phase: the turn-1 leaders a nation's infantry calls for and their ladder of qualities,
// their names and places, command ranges under command control, pinned units, rallies (with a leader,
// Broken DM, a lost factor), the movement bonus of foot units stacked with a leader.

#include "game/turns/leader_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/data/side_files.h"
#include "game/dialogs/debug_switches.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/leader_check.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/fire_world.h"
#include "tests/support/turn_world.h"

namespace {

constexpr int16_t kLeader = 20;
constexpr int kLegMode = 3;

// One unit of the phase's world: where it stands, its nation (side 1: 1 and 2, side 2: 3), class,
// strength, morale (equipment word 10), move mode (word 16) and rate.
struct LeaderWorldUnit {
  int x = 1, y = 1;
  int16_t nation = 1;
  int16_t clss = 0;
  int16_t strength = 5;
  int16_t morale = 7;
  int16_t move_mode = kLegMode;
  int16_t move_rate = 3;
};

class LeaderPhase : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    OpenUnitNameFile();
    ClearRecentGameMessages();
  }
  void TearDown() override {
    ClearRecentGameMessages();
    TurnWorld::TearDown();
  }
  void Build(const std::vector<LeaderWorldUnit>& units) {
    std::vector<Placed> placed;
    for (const LeaderWorldUnit& u : units)
      placed.push_back({{0, u.strength, u.nation, u.nation == 3 ? int16_t{2} : int16_t{1}, u.clss}, u.x, u.y});
    Make(placed);
    for (int u = 1; u <= unit_count; ++u) {
      const LeaderWorldUnit& w = units[static_cast<size_t>(u - 1)];
      SetUnitFields(u, {{UnitField::move_rate, w.move_rate}, {UnitField::move_mode, w.move_mode},
                        {UnitField::full_strength, w.strength}, {UnitField::exp, 100}, {UnitField::uRec, u}});
      SetEquipmentWords(u, {{10, w.morale}, {16, w.move_mode}, {17, w.move_rate}});
    }
    turn = 2;
    current_side = 1;
    current_nation = 1;
  }
  static int16_t F(int u, int field) { return unit_table(u, field); }
};

// Leaders by the ladder: rows over levels 1 to j, the first empty level takes one from level 1, and the
// roll lifts one (2 to level 6) or, on a 12, sends the lowest to level 7.
TEST_F(LeaderPhase, TheLadderOfNewLeaders) {
  const struct {
    int count, roll;
    LeaderLevels levels;
  } cases[] = {
      {3, 2, {0, 1, 1, 0, 0, 0, 1, 0}},   // 30 factors: 1, 1, 2, then 1, 2, 3, the roll of 2 lifts level 3
      {3, 7, {0, 1, 1, 1, 0, 0, 0, 0}},   // a roll that lifts to level 2 is no lift
      {3, 5, {0, 1, 1, 1, 0, 0, 0, 0}},   // level 3 is not above level 3
      {3, 4, {0, 1, 1, 0, 1, 0, 0, 0}},
      {3, 12, {0, 0, 1, 1, 0, 0, 0, 1}},  // a 6+1 Leader
      {1, 2, {0, 0, 0, 0, 0, 0, 1, 0}},   // one leader: from level 1 to 2, then to 6
      {1, 12, {0, 0, 0, 0, 0, 0, 0, 1}},
      {6, 9, {0, 2, 2, 1, 1, 0, 0, 0}},
      {21, 8, {0, 7, 5, 4, 3, 2, 1, 0}},  // every level filled: the roll adds a 22nd leader at level 1
      {25, 11, {0, 6, 5, 4, 3, 2, 1, 0}}, // no more than 21 fit
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpreadLeaderLevels(c.count, c.roll), c.levels) << c.count << " leaders, roll " << c.roll;
  EXPECT_EQ(LeaderQualityOfLevel(7).morale, 6);
  EXPECT_EQ(LeaderQualityOfLevel(7).leadership, 1);
  EXPECT_EQ(LeaderQualityOfLevel(6).leadership, -3);
}

// A nation needs leaders for its infantry factors beyond 12 for each of its foot leaders.
TEST_F(LeaderPhase, InfantryCallsForLeaders) {
  const struct {
    const char* label;
    std::vector<LeaderWorldUnit> units;
    int count;
  } cases[] = {
      {"30 factors, no leader", {{.strength = 10}, {.strength = 10}, {.strength = 10}}, 3},
      {"12 factors and a foot leader", {{.strength = 12}, {.clss = kLeader, .strength = 1}}, 0},
      {"13 factors and a foot leader", {{.strength = 13}, {.clss = kLeader, .strength = 1}}, 1},
      {"a leader in a car leads no foot", {{.strength = 12}, {.clss = kLeader, .strength = 1, .move_mode = 0}}, 2},
      {"tanks are no infantry", {{.clss = 1, .strength = 30}}, 0},
      {"another nation's infantry", {{.nation = 2, .strength = 30}}, 0},
      {"a destroyed company", {{.strength = 0}, {.strength = 11}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Build(c.units);
    EXPECT_EQ(NewLeaderCount(1), c.count);
    TearDown();
    SetUp();
  }
}

// The new leaders stand beside the nation's infantry, rated and named by their level, announced, free of
// charge; without infantry on the map a leader cannot be placed.
TEST_F(LeaderPhase, NewLeadersJoinTheInfantry) {
  Build({{.x = 5, .y = 3, .strength = 10}, {.x = 2, .y = 2, .nation = 3, .strength = 10}});
  // The set's leader type, record 29, costs 80 a factor were it bought; purchases are logged.
  std::vector<PairRecord> records(29, PairRecord{"Spare", {}});
  records.push_back({"Field Commander", {{9, 0}, {16, kLegMode}, {22, 80}}});
  folder.Write("default/equipment/dvteqp.eqp", EfileBytes(records));
  folder.Write("default/equipment/dvteqp.txt", NamesBytes(records));
  CreateFolder(GamePath("\\history"));
  const int16_t debug_before = debug_mode;
  debug_mode = 13;
  unit_table(0, UnitField::leadership) = 0;
  NationRecord.production_points(1) = 500;
  SideRecord.points(1) = 300;
  PlaceNewLeaders(1, 29, SpreadLeaderLevels(3, 12));
  ASSERT_EQ(unit_count, 5);
  const char* names[] = {"8-1 Leader", "9-1 Leader", "6+1 Leader"};
  std::vector<std::string> expected;
  for (int k = 0; k < 3; ++k) {
    const int leader = 3 + k;
    SCOPED_TRACE(names[k]);
    EXPECT_EQ(F(leader, UnitField::clss), kLeader);
    EXPECT_EQ(F(leader, UnitField::nation), 1);
    EXPECT_EQ(F(leader, UnitField::side), 1);
    EXPECT_EQ(F(leader, UnitField::strength), 1);
    EXPECT_EQ(F(leader, UnitField::mapx), 5);
    EXPECT_EQ(F(leader, UnitField::mapy), 3);
    EXPECT_EQ(F(leader, UnitField::moved), 0);
    std::string name = names[k];
    name.resize(20, ' ');
    EXPECT_EQ(ReadUnitName(static_cast<int16_t>(leader)), name);
    expected.push_back("Battle Field Promotion\r" + name);
  }
  EXPECT_EQ(unit_equipment(10, 5), 6);
  EXPECT_EQ(F(5, UnitField::leadership), 1);
  EXPECT_EQ(RecentGameMessages(), expected);
  EXPECT_EQ(NationRecord.production_points(1), 500) << "a leader the rules make costs nothing";
  EXPECT_EQ(SideRecord.points(1), 300);
  EXPECT_EQ(unit_made_by_rules, 0);
  EXPECT_FALSE(folder.Exists("history/newunits.log")) << "and is no purchase";
  debug_mode = debug_before;

  // A level-1 leader keeps the template's leadership.
  unit_table(0, UnitField::leadership) = 0;
  PlaceNewLeaders(1, 29, LeaderLevels{0, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadUnitName(6).substr(0, 10), "8-0 Leader");

  // Belmark's infantry is all gone: the error shows, and no leader is made.
  unit_table(2, UnitField::strength) = 0;
  current_side = 2;
  PlaceNewLeaders(3, 29, LeaderLevels{0, 1, 1, 0, 0, 0, 0, 0});
  EXPECT_EQ(unit_count, 6);
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Leader Generaation Error");
}

// On turn 1 the phase makes leaders only from leader equipment the nation can buy: a nation whose list
// offers none gets none.
TEST_F(LeaderPhase, NoLeaderEquipmentNoLeaders) {
  Build({{.strength = 30}});
  turn = 1;
  RunLeaderPhase();
  EXPECT_EQ(unit_count, 1);
  EXPECT_TRUE(RecentGameMessages().empty());
  EXPECT_EQ(current_nation, 1);
  EXPECT_EQ(computer_busy, 0);
  EXPECT_EQ(maze_kind, MazeKind::none);
}

// Under command control a unit farther from its commander than his range cannot move this turn; a unit
// whose commander is gone, or who has none, is in command; without command control nobody is held.
TEST_F(LeaderPhase, CommandRange) {
  const struct {
    const char* label;
    int unit_x;
    int commander;  // the unit's commander: 1 the leader, 0 none, 9 no such unit
    int leader_strength;
    int16_t control;
    bool beyond, out;
  } cases[] = {
      {"5 hexes from a range of 4", 6, 1, 1, 1, true, true},
      {"4 hexes from a range of 4", 5, 1, 1, 1, false, false},
      {"no commander", 6, 0, 1, 1, false, false},
      {"a commander that was destroyed", 6, 1, 0, 1, false, false},
      {"a commander beyond the units", 6, 9, 1, 1, false, false},
      {"command control off", 6, 1, 1, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Build({{.x = 1, .y = 2, .clss = kLeader, .strength = 1}, {.x = c.unit_x, .y = 2}});
    SetUnitFields(1, {{UnitField::weapon_range, 4}, {UnitField::strength, c.leader_strength}});
    SetUnitFields(2, {{UnitField::cmdr, c.commander}});
    Leader_Command_Control = c.control;
    RunLeaderPhase();
    EXPECT_EQ(UnitOutOfCommand(2), c.beyond);
    EXPECT_EQ(F(2, UnitField::moved), c.out ? 7 : 0);
    EXPECT_EQ(F(2, UnitField::moves_used), c.out ? 3 : 0);
    EXPECT_EQ(RecentGameMessages(), c.out ? std::vector<std::string>{"Unit # 2 is out of command."}
                                          : std::vector<std::string>{});
    TearDown();
    SetUp();
  }
}

// Broken units rally on two dice plus the leadership in their hex (2 without a leader), 4 more for
// Broken DM, not above their morale; a 12 costs a factor first. A unit still broken falls back.
TEST_F(LeaderPhase, BrokenUnitsRally) {
  const struct {
    const char* label;
    int16_t state, morale, leadership;  // leadership 9: no leader in the hex
    std::vector<int> dice;
    int16_t state_after, strength_after, moved_after, fired_after;
  } cases[] = {
      {"5 + 2 against morale 7", 2, 7, 9, {2, 3}, 0, 5, 0, 0},
      {"6 + 2 against morale 7", 2, 7, 9, {3, 3}, 2, 5, 1, 1},
      {"Broken DM: 3 + 2 + 4 against 9", 3, 9, 9, {1, 2}, 0, 5, 0, 0},
      {"Broken DM: 4 + 2 + 4 against 9", 3, 9, 9, {2, 2}, 2, 5, 1, 1},
      {"a leader of -1: 6 - 1 against 5", 2, 5, -1, {3, 3}, 0, 5, 0, 0},
      {"a 12 with a leader of -3 against 9", 2, 9, -3, {6, 6}, 0, 4, 0, 0},
      {"a 12 without a leader", 2, 9, 9, {6, 6}, 2, 4, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<LeaderWorldUnit> units{{.x = 3, .y = 2, .morale = c.morale}};
    if (c.leadership != 9) units.push_back({.x = 3, .y = 2, .clss = kLeader, .strength = 1, .morale = 9});
    Build(units);
    SetUnitFields(1, {{UnitField::morale_state, c.state}});
    if (c.leadership != 9) SetUnitFields(2, {{UnitField::leadership, c.leadership}});
    SeedForDice(c.dice);
    RunLeaderPhase();
    EXPECT_EQ(F(1, UnitField::morale_state), c.state_after);
    EXPECT_EQ(F(1, UnitField::strength), c.strength_after);
    EXPECT_EQ(F(1, UnitField::moved), c.moved_after);
    EXPECT_EQ(F(1, UnitField::fired), c.fired_after);
    const bool lost = c.dice[0] + c.dice[1] == 12;
    EXPECT_EQ(RecentGameMessages(), lost ? std::vector<std::string>{"Lose a factcor"} : std::vector<std::string>{});
    TearDown();
    SetUp();
  }
}

// A factor lost on a 12 may destroy the unit: it neither rallies nor falls back.
TEST_F(LeaderPhase, AUnitDestroyedByItsRallyRollStaysDown) {
  Build({{.x = 3, .y = 2, .strength = 1, .morale = 9}});
  SetUnitFields(1, {{UnitField::morale_state, 2}});
  SeedForDice({6, 6});
  RunLeaderPhase();
  EXPECT_EQ(F(1, UnitField::strength), 0);
  EXPECT_EQ(F(1, UnitField::moved), 0);
  EXPECT_EQ(ground_stack(3, 2), 0);
}

// Pinned units stay; move rates return to their equipment's; foot units of move rate 1 stacked with a
// leader in good order move 2 this turn.
TEST_F(LeaderPhase, PinsRatesAndTheLeadersBonus) {
  Build({{.x = 2, .y = 2, .clss = kLeader, .strength = 1, .move_mode = 0, .move_rate = 6},
         {.x = 2, .y = 2, .move_rate = 1},
         {.x = 2, .y = 2, .clss = 4, .move_mode = 4, .move_rate = 1},
         {.x = 4, .y = 2, .move_rate = 1},
         {.x = 5, .y = 2, .move_rate = 3}});
  SetUnitFields(5, {{UnitField::morale_state, 1}, {UnitField::move_rate, 5}});
  RunLeaderPhase();
  EXPECT_EQ(F(2, UnitField::move_rate), 2) << "on foot with the leader";
  EXPECT_EQ(F(3, UnitField::move_rate), 1) << "towed guns";
  EXPECT_EQ(F(4, UnitField::move_rate), 1) << "no leader in its hex";
  EXPECT_EQ(F(5, UnitField::move_rate), 3) << "back to its equipment's rate";
  EXPECT_EQ(F(5, UnitField::moved), 9) << "pinned";
  EXPECT_EQ(F(5, UnitField::moves_used), 3);
  // The next turn the bonus is gone again; a pinned leader gives none.
  SetUnitFields(1, {{UnitField::morale_state, 1}});
  RunLeaderPhase();
  EXPECT_EQ(F(2, UnitField::move_rate), 1);
}

}  // namespace
