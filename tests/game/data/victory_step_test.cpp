// The end of a scenario: one message window per side, in side order, with the side's result from the
// objectives the sides hold; a person closes each with its OK button.

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/world_map.h"
#include "game/dialogs/message_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"

namespace {

class VictoryStep : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    ClearGameState();
    OnModalShown([this](Form& form) {
      auto* message = dynamic_cast<MessageWindow*>(&form);
      if (message == nullptr) return;
      shown.push_back(message->Label2->Caption());
      sides_judged.push_back(current_side);
      MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
      MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
    });
  }
  void TearDown() override {
    ResetTestHooks();
    ClearGameState();
    current_side = 0;
    objective_count = 0;
    scenario_type = 0;
    world_objective_count = 0;
    world_objectives.Erase();
  }

  // Three sides ("Red", "Blue", "Green"); nation n stands on side nation_sides[n - 1].
  static void MakeThreeSides(const std::vector<int>& nation_sides) {
    MakeSmallWorld(10, 2, {}, static_cast<int>(nation_sides.size()), 3);
    for (size_t n = 1; n <= nation_sides.size(); ++n) NationRecord.side(static_cast<int>(n)) = static_cast<int16_t>(nation_sides[n - 1]);
    SideRecord.name(1) = "Red";
    SideRecord.name(2) = "Blue";
    SideRecord.name(3) = "Green";
  }
  // Runs the victory step with side 2 to move.
  void RunVictoryStep() {
    current_side = 2;
    shown.clear();
    sides_judged.clear();
    StartWindow::VictoryStep();
  }
  // Three sides, each a nation standing alone, and one objective per (owner side, objective kind) pair.
  void Judge(const std::vector<std::pair<int, int>>& held) {
    MakeThreeSides({1, 2, 3});
    objective_count = static_cast<int16_t>(held.size());
    objectives.Redim(objective_count, 5);
    for (int k = 1; k <= objective_count; ++k) {
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(k);
      objectives(k, ObjectiveField::y) = 1;
      objectives(k, ObjectiveField::owner_side) = static_cast<int16_t>(held[static_cast<size_t>(k - 1)].first);
      control_map.Cell(k, 1, 1) = static_cast<uint8_t>(held[static_cast<size_t>(k - 1)].second);
    }
    RunVictoryStep();
  }
  // A world game whose world table holds one objective per (owner nation, objective kind) pair; the
  // loaded window holds none.
  void JudgeWorld(const std::vector<int>& nation_sides, const std::vector<std::pair<int, int>>& held) {
    MakeThreeSides(nation_sides);
    scenario_type = 2;
    objective_count = 0;
    world_objective_count = static_cast<int16_t>(held.size());
    world_objectives.Redim(world_objective_count, WorldObjectiveField::terrain);
    for (int k = 1; k <= world_objective_count; ++k) {
      world_objectives(k, WorldObjectiveField::owner) = static_cast<int16_t>(held[static_cast<size_t>(k - 1)].first);
      world_objectives(k, WorldObjectiveField::objective_kind) = static_cast<int16_t>(held[static_cast<size_t>(k - 1)].second);
    }
    RunVictoryStep();
  }

  std::vector<std::string> shown;
  std::vector<int> sides_judged;
};

constexpr int kSecondary = 1, kPrimary = 2, kOil = 3;

TEST_F(VictoryStep, EachSideIsJudgedByWhatTheSidesHold) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> held;  // (owner side, objective kind)
    std::vector<std::string> results;
  } cases[] = {
      {"one side holds all", {{1, kPrimary}, {1, kSecondary}},
       {"Red: Major victory", "Blue: Loss", "Green: Loss"}},
      {"some, the others only secondary", {{1, kSecondary}, {2, kSecondary}, {1, kSecondary}},
       {"Red: Minor Victory", "Blue: Minor Victory", "Green: Minor Victory"}},
      {"a primary held by another", {{1, kSecondary}, {1, kSecondary}, {2, kPrimary}},
       {"Red: Loss", "Blue: Minor Victory", "Green: Loss"}},
      {"an oil resource held by another", {{3, kOil}, {1, kSecondary}},
       {"Red: Loss", "Blue: Loss", "Green: Minor Victory"}},
      {"none owned", {{0, kPrimary}, {0, kOil}}, {"Red: Major victory", "Blue: Major victory", "Green: Major victory"}},
      {"two primaries", {{1, kPrimary}, {2, kPrimary}}, {"Red: Loss", "Blue: Loss", "Green: Loss"}},
      {"unowned objectives count for nobody", {{0, kPrimary}, {2, kSecondary}},
       {"Red: Minor Victory", "Blue: Major victory", "Green: Minor Victory"}},
  };
  for (const Case& c : cases) {
    Judge(c.held);
    EXPECT_EQ(shown, c.results) << c.name;
    EXPECT_EQ(sides_judged, (std::vector<int>{1, 2, 3})) << c.name;
    EXPECT_EQ(current_side, 2) << c.name << ": the side to move comes back";
  }
}

// A world game's map tables hold only the loaded window; the rest of the world is in the world table.
// Blue holding Red's primary objective in a sector outside the window is Red's Loss, whatever the window
// shows (there Red holds all it sees).
TEST_F(VictoryStep, AWorldGameIsJudgedByTheWholeWorld) {
  scenario_type = 2;
  world_objective_count = 3;
  world_objectives.Redim(world_objective_count, WorldObjectiveField::terrain);
  const int rows[3][3] = {{0, 1, kSecondary},   // (sector column, owner nation, kind): in the window
                          {3, 2, kPrimary},     // outside the window of sector columns 0 to 2
                          {3, 0, kPrimary}};    // outside, held by nobody
  for (int k = 1; k <= 3; ++k) {
    world_objectives(k, WorldObjectiveField::sector_col) = static_cast<int16_t>(rows[k - 1][0]);
    world_objectives(k, WorldObjectiveField::owner) = static_cast<int16_t>(rows[k - 1][1]);
    world_objectives(k, WorldObjectiveField::objective_kind) = static_cast<int16_t>(rows[k - 1][2]);
  }
  Judge({{1, kSecondary}});
  EXPECT_EQ(shown, (std::vector<std::string>{"Red: Loss", "Blue: Minor Victory", "Green: Loss"}));
}

// A world objective counts for the side of the nation holding it, never for the side that bears the
// nation's own number: Red fights as nations 3 and 4, Blue as nation 1, Green as nation 2. The objective
// that decides stands last in the world table, which is judged to its end.
TEST_F(VictoryStep, AWorldObjectiveCountsForTheSideOfTheNationHoldingIt) {
  const std::vector<int> nation_sides = {2, 3, 1, 1};
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> held;  // (owner nation, objective kind)
    std::vector<std::string> results;
  } cases[] = {
      {"Red's second nation holds the primary", {{3, kSecondary}, {4, kPrimary}},
       {"Red: Major victory", "Blue: Loss", "Green: Loss"}},
      {"Red's first nation holds the oil", {{1, kSecondary}, {2, kSecondary}, {3, kOil}},
       {"Red: Minor Victory", "Blue: Loss", "Green: Loss"}},
      {"Blue's nation holds the primary", {{3, kSecondary}, {2, kSecondary}, {1, kPrimary}},
       {"Red: Loss", "Blue: Minor Victory", "Green: Loss"}},
  };
  for (const Case& c : cases) {
    JudgeWorld(nation_sides, c.held);
    EXPECT_EQ(shown, c.results) << c.name;
  }
}

}  // namespace
