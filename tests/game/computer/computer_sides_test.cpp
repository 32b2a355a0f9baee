// The computer sides driver and the war turn on the small two-side, three-nation turn world.

#include <algorithm>
#include <functional>
#include <string>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/computer_sides.h"
#include "game/computer/war_turn.h"
#include "game/data/common_services.h"
#include "game/data/instant_mode.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/options_file.h"
#include "game/commands/main_map_window.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"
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
  // The first seed from `from` on whose first draw the 6-in-100 test of a posture comes out `change`.
  static uint64_t SeedWhosePostureDraw(bool change, uint64_t from = 1) {
    for (uint64_t seed = from;; ++seed) {
      SeedRandom(seed);
      if ((static_cast<int>(Rnd() * 100 + 1) <= 6) == change) return seed;
    }
  }
  // One war turn of Estrava (nation 2, the computer's) on turn `t` with the generator seeded.
  void PlayEstrava(int t, uint64_t seed) {
    turn = static_cast<int16_t>(t);
    current_nation = 2;
    computer_busy = -1;
    SeedRandom(seed);
    RunAiNationTurn();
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
    // Only the peace turn sets the strategy switch to look for the nation's own objectives.
    EXPECT_EQ(ai_strategy_switch == -1 ? 1 : 0, c.peace_turns);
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
  for (const char* step : {"AiHandleNavalDepots", "AiRunCarrierOperations", "AiReconPhase", "AiAirAttackPhase"})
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

// The posture on later turns comes from the game's one generator, not a fresh seed: a posture below 10
// always draws a new one; one of 10 or more changes only on a 6-in-100 draw. The stored posture after
// the turn is 10 times the strategy, which the body keeps within 1..7.
TEST_F(ComputerSides, LaterTurnsDrawThePostureFromTheGamesGenerator) {
  struct Case { int turn; int posture; bool change_draw; const char* why; };
  const Case cases[] = {{1, 55, true, "turn 1: posture 10 whatever the draws"},
                        {2, 1, false, "a posture below 10 is drawn even without the 6-in-100"},
                        {2, 30, false, "posture 30 kept"},
                        {2, 30, true, "posture 30 drawn anew"}};
  for (const Case& c : cases) {
    MakeThree();
    Control(2, 1, c.posture);
    const uint64_t seed = SeedWhosePostureDraw(c.change_draw);
    int expected = 10;
    if (c.turn > 1) {
      SeedRandom(seed);
      const int r = static_cast<int>(Rnd() * 100 + 1);
      expected = c.posture;
      if (c.posture < 10 || r <= 6) expected = 10 * static_cast<int>(Rnd() * 9 + 1);
      expected = std::min(expected / 10, 7) * 10;
    }
    PlayEstrava(c.turn, seed);
    EXPECT_EQ(NationRecord.ai_posture(2), expected) << c.why;
    TearDown();
    SetUp();
  }
}

// Step 5: two dice less a point per 100 production points; 2 or less buys at the nearest city.
TEST_F(ComputerSides, TheDiceOfStepFiveBuyAtTheNearestCity) {
  auto dice_seed = [](int wanted_sum) {
    for (uint64_t seed = 1;; ++seed) {
      SeedRandom(seed);
      const int r1 = static_cast<int>(Rnd() * 6 + 1), r2 = static_cast<int>(Rnd() * 6 + 1);
      if (r1 + r2 == wanted_sum) return seed;
    }
  };
  struct Case { int points; int dice; int buys; const char* why; };
  const Case cases[] = {{50, 2, 1, "a double one buys"},
                        {50, 3, 0, "three does not, under 100 points"},
                        {150, 3, 1, "three buys with 100 points or more"},
                        {150, 4, 0, "four does not with fewer than 200"},
                        {1000, 12, 1, "1000 points always buy"}};
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    NationRecord.production_points(2) = static_cast<int16_t>(c.points);
    PlayEstrava(1, dice_seed(c.dice));
    EXPECT_EQ(Ran("PurchaseAtNearestCity"), c.buys) << c.why;
    TearDown();
    SetUp();
  }
}

// The rows of the body that run only under their conditions (the steps still to come note themselves).
TEST_F(ComputerSides, EachRowRunsUnderItsCondition) {
  struct Case {
    const char* why;
    std::function<void()> before;
    std::vector<std::pair<const char*, int>> ran;
  };
  const std::vector<Case> cases = {
      {"plain: the side-wide steps run, the conditional rows do not", [] {},
       {{"RegroupPhase", 0}, {"AiHandleNavalDepots", 0}, {"AiRunCarrierOperations", 1}, {"AiReconPhase", 1},
        {"AiAirAttackPhase", 1}, {"AiHoldAircraftOnLowFuel", 0}, {"AiMovingPhase", 0}, {"GuardRiverCrossings", 0},
        {"AiGarrisonConqueredHexes", 1}, {"AiHoldTheCities", 0}, {"ShowAiOrders", 0}, {"AiCollectIncome", 0},
        {"AiNationStub", 1}, {"PurchaseAirUnits", 0}, {"AiAttackPhase", 2}, {"AiAttackPhaseTwo", 2}}},
      {"leader command control: the regrouping twice", [] { Leader_Command_Control = 1; }, {{"RegroupPhase", 2}}},
      {"supply rules 3: the naval depots", [] { Supply_Rules = 3; }, {{"AiHandleNavalDepots", 1}}},
      {"a second nation of the side skips the side-wide steps",
       [] {
         Supply_Rules = 3;
         side_phases_done = 1;
       },
       {{"AiHandleNavalDepots", 0}, {"AiRunCarrierOperations", 0}, {"AiReconPhase", 0}, {"AiAirAttackPhase", 0}}},
      {"fuel below the threshold holds the aircraft",
       [] {
         fuel_threshold = 100;
         NationRecord.fuel_stock(1) = 50;
       },
       {{"AiHoldAircraftOnLowFuel", 1}}},
      {"strategy switch 1: the moving phase", [] { ai_strategy_switch = 1; }, {{"AiMovingPhase", 1}, {"GuardRiverCrossings", 0}}},
      {"strategy switch 2: river crossings and, with a strategic commander, a city to reinforce",
       [] {
         ai_strategy_switch = 2;
         NationRecord.strategic_commander(2) = 1;
       },
       {{"AiMovingPhase", 0}, {"GuardRiverCrossings", 1}, {"PickCityToReinforce", 1}, {"AiGarrisonConqueredHexes", 1}}},
      {"debug mode 13 shows the orders", [] { debug_mode = 13; }, {{"ShowAiOrders", 1}}},
      {"income with a strategic commander and more than 100 points",
       [] {
         NationRecord.strategic_commander(2) = 1;
         NationRecord.production_points(2) = 500;
       },
       {{"AiCollectIncome", 1}}},
      {"a campaign calls the empty per-nation step for the side's computer nations too", [] { scenario_type = 1; },
       {{"AiNationStub", 2}}},
  };
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    c.before();
    PlayEstrava(1, 5);
    for (const auto& [step, times] : c.ran) EXPECT_EQ(Ran(step), times) << c.why << ": " << step;
    debug_mode = 0;
    ai_strategy_switch = 0;
    fuel_threshold = 0;
    side_phases_done = 0;
    TearDown();
    SetUp();
  }
}

// Strategy 7 (a posture of 70 kept on a later turn) holds the cities and garrisons nothing.
TEST_F(ComputerSides, StrategySevenHoldsTheCities) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 70);
  PlayEstrava(2, SeedWhosePostureDraw(false));
  EXPECT_EQ(ai_strategy, 7);
  EXPECT_EQ(Ran("AiHoldTheCities"), 1);
  EXPECT_EQ(Ran("AiGarrisonConqueredHexes"), 0);
}

// The state a seeded computer turn of the side leaves: units, marks, points and postures. The same
// seed gives the same state again, and with the instant mode off too. (The computer's phases still to
// come will move units; their issues update the pinned state and say why.)
TEST_F(ComputerSides, ASeededComputerTurnEndsInThePinnedState) {
  auto play = [this](bool instant) {
    MakeThree();
    Control(2, 1, 1);
    NationRecord.production_points(2) = 120;
    turn = 3;
    SetInstantMode(instant);
    SeedRandom(2026);
    RunComputerSides();
    SetInstantMode(true);
    std::string state;
    for (int u = 1; u <= unit_count; ++u)
      for (int field : {UnitField::mapx, UnitField::mapy, UnitField::strength, UnitField::moved, UnitField::fired})
        state += std::to_string(unit_table(u, field)) + (field == UnitField::fired ? ";" : ",");
    for (int n = 1; n <= nation_count; ++n)
      state += " n" + std::to_string(n) + ":" + std::to_string(NationRecord.ai_posture(n)) + "/" +
               std::to_string(NationRecord.production_points(n));
    state += " side points " + std::to_string(SideRecord.points(1)) + " strategy " + std::to_string(ai_strategy);
    TearDown();
    SetUp();
    return state;
  };
  const std::string first = play(true);
  // The person's Alvoran units keep their fire marks; Estrava's posture 1 draws 30 on turn 3; its points
  // end in the side's pool.
  EXPECT_EQ(first, "1,1,5,0,9;2,1,5,0,9;1,2,5,0,0;6,4,5,0,0; n1:0/0 n2:30/0 n3:0/0 side points 120 strategy 3");
  EXPECT_EQ(play(true), first);
  EXPECT_EQ(play(false), first) << "the instant mode changes no decision";
}

// A world game: the chosen sector is marked even when its window, pulled up from the last sector row,
// does not cover it, so the body runs once for it and the turn ends.
TEST_F(ComputerSides, TheChosenWorldSectorIsAlwaysMarked) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 1);
  scenario_type = 2;
  world_sector_max_col = world_sector_max_row = 2;
  world_objective_count = 1;
  world_objectives.Redim(1, 6);
  world_objectives(1, WorldObjectiveField::sector_col) = 1;
  world_objectives(1, WorldObjectiveField::sector_row) = 2;
  world_objectives(1, WorldObjectiveField::owner) = 2;
  PlayEstrava(1, 5);
  EXPECT_EQ(Ran("BuildAiCommandTree"), 1) << "one window, then no sector is left";
  EXPECT_EQ(side_phases_done, 1);
  world_sector_max_col = world_sector_max_row = 0;
  world_objective_count = 0;
  world_objectives.Redim(0, 6);
  sector_col = sector_row = 0;
}

// A plan file that cannot be made (a file stands where the \ai\ folder belongs) is named once in the
// event log, and the turns go on.
TEST_F(ComputerSides, APlanFileThatCannotBeMadeIsNamedOnce) {
  MakeThree();
  Control(2, 1, 1);
  folder.Write("ai", "not a folder");
  PlayEstrava(1, 5);
  PlayEstrava(2, 5);
  EXPECT_EQ(side_phases_done, 1) << "both turns ended";
  const std::string log = ReadWholeFile(GamePath("\\temp.log"));
  const std::string fault = "The AI plan file";
  const size_t first = log.find(fault);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find(fault, first + 1), std::string::npos) << log;
}

// The main window closed while the war turn serves its events (step 22): the close waits, the turn runs
// to its end on the tables it began with, and the game is to be left once the turn has returned.
TEST_F(ComputerSides, ClosingTheWindowDuringTheTurnWaitsForItsEnd) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 1);
  PostCloseBox(*Form1);
  PlayEstrava(1, 5);
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_EQ(quit_requested, -1);
  EXPECT_EQ(Ran("AiAttackPhaseTwo"), 2) << "the turn ran to its last step";
  EXPECT_EQ(side_phases_done, 1);
  EXPECT_EQ(unit_count, 4) << "the tables are still there";
  quit_requested = 0;
}

}  // namespace
