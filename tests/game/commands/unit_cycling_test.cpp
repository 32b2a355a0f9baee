// Unit cycling and the nation list on a small fixture of two nations on side 1 (Alvora and Estrava)
// against Belmark: which unit next and previous choose, what they tell the player, the map centred on
// the unit shown, and the side's pool of points following the acting nation.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/unit_cycling.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/command_world.h"

namespace {

class UnitCycling : public CommandWorld {};

// One row: the units (placed in a row of hexes, unit 1 first), changes to them, the unit active before,
// the step and the filter; the unit chosen and the messages told.
struct CycleCase {
  const char* what;
  std::vector<WorldUnit> units;
  std::function<void()> before;
  int16_t from;
  int16_t step;
  int16_t filter;
  int16_t expected;
  std::vector<std::string> messages;
};

TEST_F(UnitCycling, WhichUnitComesNext) {
  auto set = [](int u, std::initializer_list<std::pair<int, int>> fields) { return [=] { SetUnitFields(u, fields); }; };
  auto both = [](std::function<void()> a, std::function<void()> b) { return [=] { a(); b(); }; };
  const WorldUnit A = Alvoran(), E = Estravan(), B = Belmark();
  const WorldUnit depot = Alvoran(18, 1), leader = Alvoran(20, 1), estravan_leader = Estravan(20, 1);
  const std::vector<CycleCase> cases = {
      {"the next unit still to act", {A, A, A, B}, set(2, {{UnitField::moved, 1}}), 1, 1, 0, 3, {}},
      {"a unit that has fired has acted", {A, A, A, B}, set(2, {{UnitField::fired, 1}}), 1, 1, 0, 3, {}},
      {"defending and attacking units are passed over", {A, A, A, B}, set(2, {{UnitField::order, 11}}), 1, 1, 0, 3, {}},
      {"with no active unit the first", {A, A, B}, [] {}, 0, 1, 0, 1, {}},
      {"a depot is offered after every other unit", {depot, A, B}, [] {}, 0, 1, 0, 2, {}},
      {"and then the depot", {depot, A, B}, set(2, {{UnitField::moved, 1}}), 2, 1, 0, 1, {}},
      {"forward passes over the skip order", {A, A, A, B}, set(2, {{UnitField::order, 13}}), 1, 1, 0, 3, {}},
      {"backward offers it", {A, A, A, B}, set(2, {{UnitField::order, 13}}), 3, -1, 0, 2, {}},
      {"forward wraps from the last unit to unit 1", {A, B, A}, [] {}, 3, 1, 0, 1, {}},
      {"backward wraps from unit 1 to the last unit, never the scratch record", {A, B, A},
       set(0, {{UnitField::strength, 5}, {UnitField::nation, 1}}), 1, -1, 0, 3, {}},
      {"the only unit left is shown again", {A, B}, [] {}, 1, 1, 0, 1, {}},
      {"another nation of the side after the acting nation's", {A, E, B}, set(1, {{UnitField::moved, 1}}), 1, 1, 0, 2,
       {"Alvora All Units Checked"}},
      {"every unit of the side checked: the nation's first unit again", {A, E, B},
       both(set(1, {{UnitField::moved, 1}}), set(2, {{UnitField::moved, 1}})), 1, 1, 0, 1,
       {"Alvora All Units Checked", "Estrava All Units Checked", "All units this Side Checked"}},
      {"a nation without units on the map", {E, B}, [] {}, 0, 1, 0, 0, {"No Units on Map"}},
      {"core units", {A, A, B}, set(2, {{UnitField::core, 1}}), 0, 1, 100, 2, {}},
      {"a class", {A, Alvoran(1), B}, [] {}, 0, 1, 301, 2, {}},
      {"a leader of the other nation", {A, estravan_leader, B}, [] {}, 0, 1, 320, 2, {}},
      {"no leader left: every unit again", {A, B}, [] {}, 0, 1, 320, 1, {"All Generals Checked"}},
      {"the division of the unit left", {leader, A, A, B},
       both(set(2, {{UnitField::cmdr, 1}}), set(3, {{UnitField::cmdr, 1}})), 2, 1, 600, 3, {}},
      {"every division checked", {leader, A, B},
       both(set(1, {{UnitField::moved, 1}}), set(2, {{UnitField::cmdr, 1}, {UnitField::moved, 1}})), 2, 1, 600, 1,
       {"All Divisions Checked"}},
      {"an under-strength unit", {A, A, B}, set(2, {{UnitField::strength, 4}}), 0, 1, 507, 2, {}},
  };
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    std::vector<Placed> placed;
    for (size_t k = 0; k < c.units.size(); ++k) placed.push_back({c.units[k], static_cast<int>(k), 1});
    Start(placed);
    c.before();
    cur_unit = c.from;
    display_filter = c.filter;
    std::vector<CycleMessage> messages;
    ASSERT_TRUE(ChooseNextUnit(c.step, messages));
    EXPECT_EQ(cur_unit, c.expected);
    std::vector<std::string> texts;
    for (const CycleMessage& m : messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.messages);
    EXPECT_EQ(current_nation, 1) << "the acting nation stays";
  }
}

// The filters 320 and 600 clear themselves once they have nothing left to show.
TEST_F(UnitCycling, TheLeaderAndDivisionFiltersClearThemselves) {
  for (int16_t filter : {320, 600}) {
    TearDown();
    SetUp();
    Start({{Alvoran(), 0, 1}, {Belmark(), 6, 4}});
    SetUnitFields(1, {{UnitField::moved, 1}});
    SetUnitFields(2, {{UnitField::moved, 1}});  // the division filter takes units of any nation
    display_filter = filter;
    std::vector<CycleMessage> messages;
    ChooseNextUnit(1, messages);
    EXPECT_EQ(display_filter, 0) << filter;
  }
}

// A unit left after moving part of its allowance counts as moved, and the undo starts from its hex.
TEST_F(UnitCycling, AUnitLeftAfterAPartialMoveHasMoved) {
  Start({{Alvoran(), 2, 3}, {Alvoran(), 4, 1}, {Belmark(), 6, 4}});
  SetUnitFields(1, {{UnitField::moves_used, 2}});
  cur_unit = 1;
  std::vector<CycleMessage> messages;
  ChooseNextUnit(1, messages);
  EXPECT_EQ(unit_table(1, UnitField::moved), 1);
  EXPECT_EQ(undo_x, 2);
  EXPECT_EQ(undo_y, 3);
  ChooseNextUnit(1, messages);
  EXPECT_EQ(cur_unit, 2) << "it is no longer offered";
}

// On a world map a unit waiting outside the loaded window is offered once the window's are done.
TEST_F(UnitCycling, OnAWorldMapAUnitWaitingOutsideTheWindowIsOffered) {
  Start({{Alvoran(), -1, -1}, {Alvoran(), 2, 2}, {Belmark(), 6, 4}});
  scenario_type = 2;
  SetUnitFields(1, {{UnitField::status, -2}, {UnitField::full_strength, 10}});
  SetUnitFields(2, {{UnitField::moved, 1}});
  cur_unit = 2;
  std::vector<CycleMessage> messages;
  ChooseNextUnit(1, messages);
  EXPECT_EQ(cur_unit, 1);
  EXPECT_TRUE(messages.empty());
}

// Next through the window: the player reads and closes each message, the Estravan unit becomes the
// active unit with its range lit and its label filled, and Alvora still acts.
TEST_F(UnitCycling, NextTellsThePlayerAndShowsTheUnit) {
  Start({{Alvoran(), 1, 1}, {Estravan(), 4, 3}, {Belmark(), 6, 4}});
  SetUnitFields(1, {{UnitField::moved, 1}});
  SetUnitFields(2, {{UnitField::move_rate, 3}});
  cur_unit = 1;
  int16_t step = 1;
  Form1->NextUnit(step);
  EXPECT_EQ(Texts("message"), std::vector<std::string>{"Alvora All Units Checked"});
  EXPECT_EQ(cur_unit, 2);
  EXPECT_EQ(current_nation, 1);
  EXPECT_EQ(show_range_buffer, -1) << "picked up with its reach";
  EXPECT_NE(Form1->Label4->Caption().find("Ammo"), std::string::npos) << Form1->Label4->Caption();

  // A unit that has moved is shown with its stack, in the normal view.
  SetUnitFields(2, {{UnitField::moved, 1}});
  shown.clear();
  Form1->NextUnit(step);
  EXPECT_EQ(cur_unit, 1);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(Texts("message"), (std::vector<std::string>{"Alvora All Units Checked", "Estrava All Units Checked",
                                                         "All units this Side Checked"}));
}

// The nation list: both nations of side 1 in name order; a click makes the chosen nation act and shows
// its first unit; in a battle the side's whole pool goes with it each time.
TEST_F(UnitCycling, TheNationListHandsTheBattlePool) {
  Start({{Alvoran(), 1, 1}, {Estravan(), 4, 3}, {Belmark(), 6, 4}});
  ASSERT_EQ(Form1->List1->ListCount(), 2);
  EXPECT_EQ(Form1->List1->List(0), "Alvora");
  EXPECT_EQ(Form1->List1->List(1), "Estrava");
  EXPECT_TRUE(Form1->List1->Visible());
  scenario_type = 0;
  NationRecord.production_points(1) = 500;
  SideRecord.points(1) = 500;
  NationRecord.production_points(2) = 0;

  // The pick-up of the chosen nation's unit keeps the pool in step with the acting nation.
  SelectListItem(*Form1->List1, 1);
  EXPECT_EQ(current_nation, 2);
  EXPECT_EQ(NationRecord.production_points(2), 500);
  EXPECT_EQ(SideRecord.points(1), 500);
  EXPECT_EQ(cur_unit, 2) << "Estrava's first unit to act";

  NationRecord.production_points(2) = 300;  // Estrava spends 200
  SelectListItem(*Form1->List1, 0);
  EXPECT_EQ(current_nation, 1);
  EXPECT_EQ(NationRecord.production_points(1), 300);
  EXPECT_EQ(SideRecord.points(1), 300);
  EXPECT_EQ(cur_unit, 1);
}

// Outside a battle each nation keeps its own points; only the side's pool is overwritten.
TEST_F(UnitCycling, InACampaignTheNationsKeepTheirPoints) {
  Start({{Alvoran(), 1, 1}, {Estravan(), 4, 3}, {Belmark(), 6, 4}});
  scenario_type = 1;
  NationRecord.production_points(1) = 100;
  NationRecord.production_points(2) = 40;
  SideRecord.points(1) = 7;
  SelectListItem(*Form1->List1, 1);
  EXPECT_EQ(current_nation, 2);
  EXPECT_EQ(NationRecord.production_points(2), 40);
  EXPECT_EQ(SideRecord.points(1), 100);
  EXPECT_EQ(NationRecord.production_points(1), 100);
}

// A side of one nation hides the list.
TEST_F(UnitCycling, ASingleNationSideHidesTheList) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  NationRecord.side(2) = 2;
  Form1->LoadList1();
  EXPECT_EQ(Form1->List1->ListCount(), 1);
  EXPECT_FALSE(Form1->List1->Visible());
}

// The layer toggle shows the other stack of every hex, and back.
TEST_F(UnitCycling, TheLayerToggleShowsTheOtherStack) {
  Start({{Alvoran(), 1, 1}, {{1, 5, 1, 1, 8}, 1, 1}, {Belmark(), 6, 4}});
  Form1->AirGroundMode();
  EXPECT_EQ(cur_layer_air, -1);
  Form1->AirGroundMode();
  EXPECT_EQ(cur_layer_air, 0);
}

}  // namespace
