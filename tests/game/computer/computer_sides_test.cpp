// The computer sides driver and the war turn on the small two-side, three-nation turn world.

#include <algorithm>
#include <string>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/computer_sides.h"
#include "game/computer/war_turn.h"
#include "game/data/common_services.h"
#include "tests/support/turn_world.h"

namespace {

class ComputerSides : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    ResetComputerNationValues();
    RecordAiSteps(true);
  }
  void TearDown() override {
    RecordAiSteps(false);
    ResetComputerNationValues();
    ai_phase = 0;
    TurnWorld::TearDown();
  }
  // Side 1 (North, a person's) holds an Alvora core unit, an Alvora auxiliary and an Estrava unit;
  // Belmark (South) one unit. Turn 1, side 1 to move.
  void MakeThree() {
    Make({{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 1, 2}, {{0, 5, 3, 2, 0}, 6, 4}});
    unit_table(1, UnitField::core) = 1;
    turn = 1;
    current_side = 1;
  }
  void Control(int nation, int tactical, int posture) {
    NationRecord.tactical_command(nation) = static_cast<uint8_t>(tactical);
    NationRecord.ai_posture(nation) = static_cast<int16_t>(posture);
  }
  int Ran(const std::string& step) const {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

// A person's side: the units the person commands are marked finished (fired 9 stays; the war turn's
// end frees their moves), and only the computer nations with a posture play.
TEST_F(ComputerSides, TheDriverPlaysTheComputerNationsOfAPersonsSide) {
  struct Case {
    int alvora_command, estrava_posture;
    int core_fired, aux_fired, core_moved, war_turns;
  } cases[] = {
      {0, 1, 9, 9, 0, 1},  // "Human control all": every Alvora unit is held
      {2, 1, 9, 0, 0, 1},  // "Core-Human Aux-AI": only the core unit is held
      {0, 0, 9, 9, 9, 0},  // Estrava has posture 0: skipped, nothing frees the marks
  };
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(1, c.alvora_command, 0);
    Control(2, 1, c.estrava_posture);
    RunComputerSides();
    EXPECT_EQ(unit_table(1, UnitField::fired), c.core_fired);
    EXPECT_EQ(unit_table(2, UnitField::fired), c.aux_fired);
    EXPECT_EQ(unit_table(1, UnitField::moved), c.core_moved);
    EXPECT_EQ(Ran("BuildAiCommandTree"), c.war_turns);
    EXPECT_EQ(computer_busy, 0);
    TearDown();
    SetUp();
  }
}

// War with itself counts as war; a nation at peace plays the peace turn only with production.
TEST_F(ComputerSides, WarOrPeaceDecidesTheTurn) {
  struct Case {
    bool war_with_self, war_with_other;
    int production, war_turns, peace_turns;
  } cases[] = {{false, true, 0, 1, 0}, {true, false, 0, 1, 0}, {false, false, 5, 0, 1}, {false, false, 0, 0, 0}};
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    for (int i = 1; i <= nation_count; ++i) war_matrix(2, i) = 0;
    war_matrix(2, 2) = c.war_with_self ? 1 : 0;
    war_matrix(2, 3) = c.war_with_other ? 1 : 0;
    NationRecord.production(2) = c.production;
    RunComputerSides();
    EXPECT_EQ(Ran("BuildAiCommandTree"), c.war_turns);
    EXPECT_EQ(Ran("RunAiPeaceTurn"), c.peace_turns);
    TearDown();
    SetUp();
  }
}

// The date caption names the side before the nation only when their names differ.
TEST_F(ComputerSides, TheDateCaptionNamesSideAndNation) {
  MakeThree();
  Control(2, 1, 1);
  RunComputerSides();
  EXPECT_EQ(Form1->Label7->Caption(), "Test Shore\rMarch  12,  1948\rNorth: Estrava\r Turn #  1");
  NationRecord.name(2) = "North";
  EXPECT_EQ(ComputerNationCaption(2), "Test Shore\rMarch  12,  1948\rNorth\r Turn #  1");
}

// Turn 1: posture 10, strategy 1, mix 1; the status line; the battle points go to the side; every
// move mark but 1 is cleared, of any side; the AI plan file is made with its folder.
TEST_F(ComputerSides, TheFirstWarTurnEndsInItsMarksAndPoints) {
  MakeThree();
  Control(2, 1, 1);
  NationRecord.production_points(2) = 50;
  unit_table(1, UnitField::moved) = 1;
  unit_table(2, UnitField::moved) = 3;
  unit_table(4, UnitField::moved) = 7;
  current_nation = 2;
  computer_busy = -1;
  RunAiNationTurn();
  EXPECT_EQ(NationRecord.ai_posture(2), 10);
  EXPECT_EQ(ai_strategy, 1);
  EXPECT_EQ(ai_submode, 1);
  EXPECT_EQ(Form1->Label1->Caption(), "Cmdr: 1( 1) AS: 0 HC: 0/ 0\rP: 50/E: 0/A: 0/N: 0");
  EXPECT_EQ(Form1->Label3->Caption(), "CAP");
  EXPECT_EQ(SideRecord.points(1), 50);
  EXPECT_EQ(NationRecord.production_points(2), 0);
  EXPECT_EQ(unit_table(1, UnitField::moved), 1);
  EXPECT_EQ(unit_table(2, UnitField::moved), 0);
  EXPECT_EQ(unit_table(4, UnitField::moved), 0);
  EXPECT_EQ(side_phases_done, 1);
  EXPECT_EQ(computer_busy, 0);
  EXPECT_TRUE(folder.Exists("ai/test_shore.scn"));
}

// The side-wide steps run for the first computer nation of the side only.
TEST_F(ComputerSides, TheSecondNationSkipsTheSideWideSteps) {
  MakeThree();
  Control(1, 1, 1);
  Control(2, 1, 1);
  Supply_Rules = 3;
  RunComputerSides();
  EXPECT_EQ(Ran("BuildAiCommandTree"), 2);
  for (const char* step : {"AiHandleNavalDepots"})
    EXPECT_EQ(Ran(step), 1) << step;
}

// Losses above the side's strength give strategy 9, counted wide: 30000 lost against 10000 standing
// would wrap a 16-bit sum.
TEST_F(ComputerSides, HeavyLossesGiveStrategyNine) {
  MakeThree();
  Control(2, 1, 1);
  unit_table(3, UnitField::strength) = 10000;
  NationRecord.factors_lost(1, 0) = 30000;
  current_nation = 2;
  RunAiNationTurn();
  EXPECT_EQ(ai_strategy, 9);
  EXPECT_EQ(NationRecord.ai_posture(2), 90);
}

// Placeholder boxes while the computer plays go to the event log, not to a box.
TEST_F(ComputerSides, PlaceholderBoxesMidTurnGoToTheEventLog) {
  MakeThree();
  computer_busy = -1;
  ShowNoCodeYet(0, 0, 0);
  computer_busy = 0;
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_NE(ReadWholeFile(GamePath("\\temp.log")).find("No Code yet."), std::string::npos);
}

}  // namespace
