// The computer's chain of command: levels, the groups a free headquarters takes, and links to another
// side's commanders.

#include "game/computer/command_tree.h"

#include "game/data/game_state.h"
#include "game/turns/history_log.h"
#include "platform/runtime/file_system.h"
#include "game/data/start_window.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/computer_core_world.h"

namespace {

class CommandTree : public ComputerCoreWorld {
 protected:
  static void Command(int u) { unit_equipment(25, u) = 10; }
  static int Level(int u) { return F(u, UnitField::command_level); }
  static int Commander(int u) { return F(u, UnitField::cmdr); }
};

TEST_F(CommandTree, ACommandUnitStandsOneAboveTheUnitsItCommandsAndTheChainIsTraced) {
  // 1 commands 2, which commands 3; 4 commands itself; 5 is a command unit of the enemy.
  Make({{1, 1, 1, 20, 1, 0, 0, 1}, {2, 2, 1, 20, 1, 0, 0, 1}, {3, 3, 1, 0}, {4, 4, 1, 20, 1, 0, 0, 1},
        {5, 5, 3, 20, 1, 0, 0, 1}});
  for (int u : {1, 2, 4, 5}) Command(u);
  SetUnitFields(2, {{UnitField::cmdr, 1}});
  SetUnitFields(3, {{UnitField::cmdr, 2}});
  SetUnitFields(4, {{UnitField::cmdr, 4}});
  unit_equipment(16, 3) = Mode::tracked;  // no free foot unit for the group step
  WriteUnitName(1, "First Army");
  WriteUnitName(2, "Second Corps");
  BuildAiCommandTree();
  EXPECT_EQ(Level(1), 2);
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(Level(3), 0);
  EXPECT_EQ(Commander(4), 0);
  EXPECT_EQ(Level(4), 0);
  EXPECT_EQ(Level(5), 0);
  EXPECT_EQ(message_text, "Unit# 2: Second Corps / 1 (First Army) rank: 1");
}

TEST_F(CommandTree, AFreeHeadquartersTakesTheFirstFourFreeFootOrTowedUnitsOfItsSide) {
  // 1 the headquarters (on foot itself, but never its own unit); 2..9 candidates; 10 a second
  // headquarters already commanding.
  Make({{1, 1, 1, 20, 1},
        {2, 1, 1, 0},
        {3, 1, 1, 7},                 // a fortification on foot: never
        {4, 1, 1, 1, 5, 0, 1, 2},     // tracked: no
        {5, 1, 1, 3, 5, 0, 0, 4},     // towed
        {6, 1, 3, 0},                 // the enemy's
        {7, 1, 2, 0},                 // the ally's (same side)
        {8, 1, 1, 0},
        {9, 1, 1, 0},
        {10, 1, 1, 20, 1}});
  Command(1);
  Command(10);
  SetUnitFields(10, {{UnitField::command_level, 1}});
  BuildAiCommandTree();
  for (int u : {2, 5, 7, 8}) EXPECT_EQ(Commander(u), 1) << u;
  for (int u : {1, 3, 4, 6, 9}) EXPECT_EQ(Commander(u), 0) << u;
  EXPECT_EQ(Level(1), 1);
  EXPECT_EQ(Level(10), 1);
}

TEST_F(CommandTree, AChainThatLoopsEndsItsPasses) {
  Make({{1, 1, 1, 20, 1}, {2, 2, 1, 20, 1}, {3, 3, 1, 0}});
  Command(1);
  Command(2);
  SetUnitFields(1, {{UnitField::cmdr, 2}});
  SetUnitFields(2, {{UnitField::cmdr, 1}});
  SetUnitFields(3, {{UnitField::cmdr, 1}});
  BuildAiCommandTree();
  EXPECT_LE(Level(1), 3);
  EXPECT_LE(Level(2), 3);
  EXPECT_GE(Level(1), 1);
}

TEST_F(CommandTree, ALinkToAnotherSidesCommanderIsCutAndACarriedUnitSoCutIsEliminated) {
  // 1 ours rides vehicle 2; 3 is an enemy commander; 4 ours carries 5, the enemy leader it names.
  Make({{4, 4, 1, 0, 3}, {4, 4, 1, 15}, {8, 8, 3, 20, 1}, {6, 6, 1, 15}, {6, 6, 3, 20, 1}});
  UnlinkUnitFromHex(1);
  SetUnitFields(1, {{UnitField::status, -1}, {UnitField::mounted_on, 2}, {UnitField::cmdr, 3}});
  SetUnitFields(2, {{UnitField::trans2, 1}});
  SetUnitFields(4, {{UnitField::cmdr, 5}, {UnitField::trans2, 5}});
  BuildAiCommandTree();
  EXPECT_EQ(Commander(1), 0);
  EXPECT_EQ(F(1, UnitField::strength), 0);
  EXPECT_EQ(F(2, UnitField::trans2), 0) << "the vehicle carries no dead unit";
  EXPECT_EQ(Commander(4), 0);
  EXPECT_NE(ReadWholeFile(TempLogPath()).find("Degug me."), std::string::npos);
}

}  // namespace

namespace {

// The Salt Coast as a player opens it: Belmark's Coast Command, a headquarters that commands nobody,
// takes the first four free foot and towed units of its side when the computer builds the chain.
class SaltCoastCommand : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    ShowStartWindowAtFirstStart();
  }
  void TearDown() override {
    EndDemoGame();
    debug_mode = 0;
  }
  TempGameFolder folder_;
};

TEST_F(SaltCoastCommand, BelmarksFreeHeadquartersTakesUpToFourFreeFootAndTowedUnits) {
  ASSERT_TRUE(Form4->Start_Scenario("salt_coast.scn"));
  const int command = UnitNamed("Coast Command");
  ASSERT_EQ(unit_equipment(25, command), 10) << "the headquarters carries the command mark";
  EXPECT_EQ(unit_equipment(25, UnitNamed("Major Anton Brask")), 10);
  current_side = 2;
  turn = 1;
  std::vector<int> free_units;
  for (int u = 1; u <= unit_count; ++u) {
    const int mode = unit_equipment(16, u);
    if (unit_table(u, UnitField::side) == 2 && unit_table(u, UnitField::cmdr) == 0 &&
        (mode == 3 || mode == 4) && unit_table(u, UnitField::clss) != 7 && u != command)
      free_units.push_back(u);
  }
  ASSERT_FALSE(free_units.empty());
  BuildAiCommandTree();
  int taken = 0;
  for (int u : free_units)
    if (unit_table(u, UnitField::cmdr) == command) ++taken;
  EXPECT_EQ(taken, std::min<int>(4, static_cast<int>(free_units.size())));
  EXPECT_EQ(unit_table(command, UnitField::command_level), 1);
  EXPECT_EQ(unit_table(free_units.front(), UnitField::cmdr), command);
}

}  // namespace
