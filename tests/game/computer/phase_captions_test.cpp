// The captions a person reads in the main map's phase label while the computer plays: a whole war turn
// on the driver's small world, read as each step starts, and the holding phases called one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/garrison_regroup_refit.h"
#include "game/computer/war_turn.h"
#include "tests/support/turn_world.h"

namespace {

class PhaseCaptions : public TurnWorld {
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
  // Side 1 (North) holds two Alvora units and an Estrava unit, Belmark (South) one unit; Estrava is the
  // computer's.
  void MakeThree() {
    Make({{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 1, 2}, {{0, 5, 3, 2, 0}, 6, 4}});
    NationRecord.tactical_command(2) = 1;
    NationRecord.ai_posture(2) = 1;
    turn = 1;
    current_side = 1;
    current_nation = 2;
    computer_busy = -1;
  }
  // The captions in the order a person saw them change, each read as a step started.
  static std::vector<std::string> Seen(const std::vector<std::pair<std::string, std::string>>& notes) {
    std::vector<std::string> seen;
    for (const auto& [step, caption] : notes)
      if (seen.empty() || seen.back() != caption) seen.push_back(caption);
    return seen;
  }
};

// With leaders' command on, the moving phase chosen and an empty city for Estrava's infantry, the
// turn's captions follow its phases; each is read as a step starts, so a caption that a later one
// replaces before any step notes itself is not among them.
TEST_F(PhaseCaptions, AWarTurnNamesEachPhaseAsItRuns) {
  MakeThree();
  Leader_Command_Control = 1;
  ai_strategy_switch = 1;
  terrain_map.Cell(4, 2, 0) = 5;
  unit_equipment(25, 3) = 1;
  std::vector<std::pair<std::string, std::string>> notes;
  OnAiStepNoted([&](const std::string& step) { notes.emplace_back(step, Form1->Label3->Caption()); });
  SeedRandom(5);
  RunAiNationTurn();
  OnAiStepNoted({});
  auto caption_at = [&](const std::string& step) {
    for (const auto& [s, c] : notes)
      if (s == step) return c;
    return std::string("(not run)");
  };
  EXPECT_EQ(caption_at("AiAdvancePhase"), "Re-Group Phase") << "the regrouping before the advance";
  EXPECT_EQ(caption_at("AiLocalAttacks"), "Local Attacks");
  EXPECT_EQ(caption_at("AiMovingPhase"), "Moving");
  EXPECT_EQ(caption_at("AiSeizeEnemyHexes"), "Grab objectives 1");
  EXPECT_EQ(caption_at("AiFindTargets"), "Finding Targets");
  EXPECT_EQ(caption_at("AiFinalFirePass"), "CAP");
  // In the order of the turn: the infantry's move shows the strategy after "Home Nation Hexes".
  const std::vector<std::string> seen = Seen(notes), expected = {
      "Re-Group Phase", "Local Attacks", "Home Nation Hexes(1)", "SP Phase", "Moving", "Grab objectives 1",
      "Finding Targets", "CAP"};
  auto next = seen.begin();
  for (const std::string& caption : expected) {
    next = std::find(next, seen.end(), caption);
    ASSERT_NE(next, seen.end()) << "\"" << caption << "\" not seen in its place";
  }
  EXPECT_EQ(Form1->Label3->Caption(), "-") << "the turn's last attack phase ends with \"-\"";
}

// Each holding phase called by itself: the captions seen while it runs (read as its steps start) and
// the one it leaves behind.
TEST_F(PhaseCaptions, EachHoldingPhaseNamesItself) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> seen;
  } cases[] = {
      {"home nation hexes, with the strategy",
       [] {
         ai_strategy = 7;
         AiHomeNationHexes();
       },
       {"Before", "Home Nation Hexes(7)"}},
      {"home nation hexes of a second nation of the side: not run",
       [] {
         side_phases_done = 1;
         AiHomeNationHexes();
       },
       {"Before"}},
      {"regrouping", [] { RegroupPhase(); }, {"Before", "Re-Group Phase"}},
      {"a division regrouping", [] { RegroupDivisionPhase(4, 3, 3); }, {"Before", "Re-Group Div Phase"}},
      {"refitting", [] { RefitPhase(); }, {"Before", "Refit Phase"}},
      {"garrisons without partisans: only the closing dash", [] { AiGarrisonConqueredHexes(); }, {"Before", "-"}},
      {"placement around a port", [] { AiPlacementPhaseE(4, 3, 14); }, {"Before", "Phase E 14"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeThree();
    terrain_map.Cell(4, 2, 0) = 5;
    unit_equipment(25, 3) = 1;
    Form1->Label3->SetCaption("Before");
    std::vector<std::pair<std::string, std::string>> notes;
    OnAiStepNoted([&](const std::string& step) { notes.emplace_back(step, Form1->Label3->Caption()); });
    c.run();
    OnAiStepNoted({});
    notes.emplace_back("after", Form1->Label3->Caption());
    EXPECT_EQ(Seen(notes), c.seen);
    side_phases_done = 0;
    TearDown();
    SetUp();
  }
}

}  // namespace
