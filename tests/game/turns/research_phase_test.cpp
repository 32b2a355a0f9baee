// The research phase: the slot each success improves by class, the texts of the progress, the rolls a
// person sees, a wasted success, the computer's choice of class, the points held within 16 bits, and
// the production factor the investment raises.

#include "game/turns/research_phase.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/computer/purchase_weights.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/fire_world.h"
#include "tests/support/game_world.h"

namespace {

class ResearchPhase : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    SetInstantMode(true);
    ClearRecentGameMessages();
    last_class_index = 20;
    MakeSmallWorld(6, 6, {}, 2, 2);
    NationRecord.side(2) = 2;
    NationRecord.name(1) = "Alvora";
    NationRecord.name(2) = "Belmark";
    SideRecord.computer(2) = 1;
    NationRecord.ai_posture(2) = 1;
    for (int n = 1; n <= 2; ++n) NationRecord.production_factor(n) = 1;
    research_table.Redim(20, 14);
    for (int c = 0; c <= 20; ++c)
      for (int slot = 1; slot <= 14; ++slot) research_table(c, slot) = 3;
    scenario_type = 1;
  }
  void TearDown() override {
    ResetTestHooks();
    SetInstantMode(false);
    ClearRecentGameMessages();
    EraseAllGameTables();
    research_table.Erase();
    last_class_index = 0;
    unit_count = side_count = 0;
    scenario_type = 0;
    Naval_Air_Rules = 0;
    current_nation = 0;
    dialog_kind = 0;
  }
  static void Draws(const std::vector<Draw>& draws) { SeedForDraws(draws); }
  // The draw that makes a roll of Int(n x Rnd + 1) come up `value`.
  static Draw RollOf(int n, int value) { return {(value - 1.0) / n, static_cast<double>(value) / n}; }
};

// Each research slot improves a word of the class's equipment; slots 4 and 10 name none for some classes.
TEST_F(ResearchPhase, SlotsImproveWordsByClass) {
  const struct {
    int slot, clss, naval_air, word;
  } cases[] = {
      {1, 0, 0, 2},   {2, 9, 0, 3},   {3, 1, 0, 4},   {4, 8, 0, 5},   {4, 14, 0, 5},  {4, 0, 0, 2},
      {4, 4, 0, 2},   {4, 5, 0, 3},   {4, 6, 0, 3},   {4, 7, 0, 0},   {4, 15, 0, 0},  {4, 20, 0, 0},
      {5, 3, 0, 6},   {6, 3, 0, 7},   {7, 0, 0, 8},   {7, 8, 0, 7},   {7, 16, 0, 7},  {7, 11, 0, 6},
      {7, 17, 0, 6},  {7, 15, 0, 8},  {8, 10, 0, 10}, {9, 2, 0, 12},  {10, 4, 0, 13}, {10, 5, 0, 4},
      {10, 8, 0, 4},  {10, 9, 0, 7},  {10, 10, 0, 7}, {10, 11, 0, 5}, {10, 13, 0, 5}, {10, 14, 0, 17},
      {10, 15, 0, 17}, {10, 16, 0, 18}, {10, 7, 0, 0}, {10, 17, 0, 0}, {11, 12, 0, 14}, {12, 7, 0, 6},
      {12, 8, 0, 17}, {12, 8, 1, 18}, {12, 16, 1, 18}, {12, 1, 1, 17}, {13, 5, 0, 22}, {14, 1, 0, 18},
  };
  for (const auto& c : cases) {
    Naval_Air_Rules = static_cast<int16_t>(c.naval_air);
    EXPECT_EQ(ResearchSlotWord(c.slot, c.clss), c.word) << "slot " << c.slot << ", class " << c.clss;
  }
  // Slot 8 outside the level bombers and slot 10 for the first four classes draw soft or hard attack.
  for (const auto& [slot, clss] : {std::pair{8, 1}, std::pair{10, 0}, std::pair{10, 3}}) {
    std::set<int> words;
    SeedRandom(11);
    for (int k = 0; k < 40; ++k) words.insert(ResearchSlotWord(slot, clss));
    EXPECT_EQ(words, (std::set<int>{2, 3})) << "slot " << slot << ", class " << clss;
  }
  EXPECT_EQ(ResearchClassText(1), "Tank Ordnance");
  EXPECT_EQ(ResearchClassText(6), "Anti-Aircraft");
  EXPECT_EQ(ResearchClassText(17), "Naval Transport");
  EXPECT_EQ(ResearchClassText(18), "");
}

// The progress of a word of cost 3: "+1" for the first success, then " 1/ 3" until a whole second
// step; fuel and cost have texts of their own.
TEST_F(ResearchPhase, TheProgressTexts) {
  const char* hard_attack[] = {"Hard Attack HA/AP+1",   "Hard Attack HA/AP 1/ 3", "Hard Attack HA/AP 1/ 3",
                               "Hard Attack HA/AP 1/ 3", "Hard Attack HA/AP 1/ 3", "Hard Attack HA/AP+1",
                               "Hard Attack HA/AP 1/ 3"};
  for (int done = 0; done < 7; ++done) EXPECT_EQ(ResearchProgressText(3, done, 3), hard_attack[done]) << done;
  EXPECT_EQ(ResearchProgressText(18, 0, 3), "Max Fuel + 10%");
  EXPECT_EQ(ResearchProgressText(18, 4, 3), "Max Fuel + 10%");
  EXPECT_EQ(ResearchProgressText(22, 0, 3), "Cost - $12");
  EXPECT_EQ(ResearchProgressText(22, 1, 3), "Cost - $12 1/ 3");
  EXPECT_EQ(ResearchProgressText(17, 0, 5), "Move Rate+1");
  EXPECT_EQ(ResearchProgressText(13, 0, 5), "+1") << "weapon range has no text of its own";
}

// A person's nation sees each roll; a roll above the points fails, one within them improves the word
// of the slot drawn, whoever plays the nation; a slot the class cannot use wastes the success.
TEST_F(ResearchPhase, RollsAndImprovements) {
  const struct {
    const char* label;
    int nation, clss, points, roll, slot;
    std::vector<std::string> messages;
    int word;
  } cases[] = {
      {"a miss", 1, 1, 40, 523, 0, {"R/D roll =523\rYou needed to roll <= 40"}, 0},
      {"a hit on hard attack",
       1, 1, 40, 40, 2,
       {"R/D roll =40\rYou needed to roll <= 40", "Alvora\rImprovement in Tank Ordnance\rHard Attack HA/AP+1"},
       3},
      {"a computer's hit", 2, 8, 900, 7, 11, {"Belmark\rImprovement in Fighter Tech\rRecon Value+1"}, 14},
      {"a computer's miss", 2, 8, 5, 7, 0, {}, 0},
      {"a slot the forts cannot use", 1, 7, 40, 1, 4, {"R/D roll =1\rYou needed to roll <= 40"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    NationRecord.rd_points(c.nation, c.clss, 0) = static_cast<int16_t>(c.points);
    std::vector<Draw> draws{RollOf(1000, c.roll)};
    if (c.slot > 0) draws.push_back(RollOf(14, c.slot));
    Draws(draws);
    RunResearchPhase();
    EXPECT_EQ(RecentGameMessages(), c.messages);
    EXPECT_EQ(NationRecord.rd_points(c.nation, c.clss, 0), c.points) << "the points stay";
    for (int w = 1; w <= 30; ++w)
      EXPECT_EQ(NationRecord.rd_points(c.nation, c.clss, w), w == c.word ? 1 : 0) << "word " << w;
    TearDown();
  }
}

// The computer puts its investment where it has the most units for the points it holds, among the
// classes it can buy; infantry (class 0) is never chosen on merit.
TEST_F(ResearchPhase, TheComputersChoiceOfClass) {
  std::vector<WorldUnit> units;
  for (int k = 0; k < 6; ++k) units.push_back({0, 5, 2, 2, 1});
  for (int k = 0; k < 20; ++k) units.push_back({0, 5, 2, 2, 0});
  for (int k = 0; k < 3; ++k) units.push_back({0, 5, 2, 2, 4});
  units.push_back({0, 5, 2, 2, 4});
  MakeSmallWorld(6, 6, units, 2, 2);
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::status) = 0;
  unit_table(unit_count, UnitField::status) = -2;  // an artillery unit not yet on the map
  NationRecord.rd_points(2, 1, 0) = 10;
  for (int c : {0, 1, 4}) purchase_weights(2, c) = 1;
  EXPECT_EQ(ChooseResearchClass(2), 4);
  purchase_weights(2, 4) = 0;
  EXPECT_EQ(ChooseResearchClass(2), 0) << "tanks score -4";
  NationRecord.rd_points(2, 1, 0) = 2;
  purchase_weights(2, 4) = 1;
  purchase_weights(2, 1) = 1;
  EXPECT_EQ(ChooseResearchClass(2), 1) << "4 against 3: the tanks";
  NationRecord.rd_points(2, 1, 0) = 3;
  EXPECT_EQ(ChooseResearchClass(2), 1) << "3 against 3: the lower class";
}

// A computer's investment joins the points of its class, which stop at 32767 instead of wrapping.
TEST_F(ResearchPhase, PointsStopAtTheirLargest) {
  NationRecord.rd_points(2, 0, 0) = 32760;
  NationRecord.rd_progress(2) = 20;
  SeedRandom(4);
  RunResearchPhase();
  EXPECT_EQ(NationRecord.rd_points(2, 0, 0), kMostResearchPoints);
  EXPECT_FLOAT_EQ(NationRecord.rd_progress(2), 0);
}

// Every hundred points invested multiplies the factor by 1 + a die in thousandths; on the world map
// nothing changes.
TEST_F(ResearchPhase, InvestmentRaisesTheProductionFactor) {
  NationRecord.rd_progress(1) = 2;
  Draws({DieDraw(3), DieDraw(5)});
  RunResearchPhase();
  EXPECT_FLOAT_EQ(NationRecord.production_factor(1), 1.003f * 1.005f);
  EXPECT_FLOAT_EQ(NationRecord.rd_progress(1), 0);

  // The growth stops at the largest single, never infinite: a saved game holds the factor.
  NationRecord.production_factor(1) = std::numeric_limits<float>::max() / 1.002f;
  NationRecord.rd_progress(1) = 3;
  RunResearchPhase();
  EXPECT_EQ(NationRecord.production_factor(1), std::numeric_limits<float>::max());

  scenario_type = 2;
  NationRecord.rd_progress(1) = 2;
  NationRecord.rd_points(1, 1, 0) = 1000;
  RunResearchPhase();
  EXPECT_FLOAT_EQ(NationRecord.rd_progress(1), 2);
  EXPECT_TRUE(RecentGameMessages().empty());
}

}  // namespace
