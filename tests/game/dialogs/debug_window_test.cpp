/*
 * Tests the debug window and the commands behind it in three settings: a small world without a
 * map, bare unit layouts for the commander grouping, and the Salt Coast scenario worked by key,
 * pointer and clicks. The window loads its boxes from the globals of current_nation, and SaveStuff
 * checks the typed text and stores it back, whereas the turn box acts as soon as its text changes.
 * The grouping command is tested twice, on hand-made layouts and against a plain reference version
 * on random worlds. Message boxes are not answered by a person but recorded in ShownBoxes.
 */
#include "game/dialogs/debug_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/unit_validation.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/dialogs/debug_tools.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/route_field.h"
#include "game/mapview/map_view.h"
#include "game/data/options_file.h"
#include "game/dialogs/unit_editor_window.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/game_date.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/game/commands/map_mouse_window.h"
#include "tests/support/game_world.h"

namespace {

// The debug window on a small world with no map window: two nations, Alvora (1) on side 1 and
// Belmark (2) on side 2, the date 12 March 1948, turn 3 of 10.
class DebugStoringTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(4, 4, {}, 2, 2);
    NationRecord.name.Redim(2);
    NationRecord.name(1) = "Alvora";
    NationRecord.name(2) = "Belmark";
    NationRecord.side(2) = 2;
    // The stocks and points all have different values, so a box filled from the wrong entry shows
    // a wrong number.
    NationRecord.production_points(1) = 100;
    NationRecord.fuel_stock(1) = 200;
    NationRecord.ammo_stock(1) = 300;
    NationRecord.fuel_stock(2) = 20;
    NationRecord.ammo_stock(2) = 30;
    SideRecord.points(2) = 10;
    day = 12;
    month = 3;
    year = 1948;
    year_cap = 1948;
    turn = 3;
    last_turn = 10;
    current_nation = 2;
  }
  void TearDown() override {
    ResetTestHooks();
    ClearGameState();
    ClearGameOptions();
    day = month = year = year_cap = turn = last_turn = current_nation = 0;
    debug_mode = free_purchase = 0;
  }
  // The window opened on current_nation with the boxes typed as given ("" leaves a box as it opened).
  static DebugWindow& Typed(const std::string& points, const std::string& m, const std::string& d, const std::string& y) {
    // Naming Form11 is enough to load the window and fill its boxes; no Show is needed. The caller
    // has to unload it, and the returned reference is of no use after that.
    DebugWindow& w = *Form11;
    if (!points.empty()) w.Text1->SetText(points);
    if (!m.empty()) w.Text2->SetText(m);
    if (!d.empty()) w.Text3->SetText(d);
    if (!y.empty()) w.Text4->SetText(y);
    return w;
  }
};

// Month, day and year are judged one by one, and a refused part keeps its old value without making
// SaveStuff fail. The day is measured against the month and year just accepted: 31 April stores
// month 4 but keeps day 12, and 29 February passes in 1948, a leap year, but not in 1949.
TEST_F(DebugStoringTest, TheDateTakesAnyDayOfItsMonthAndYear) {
  struct Case {
    const char* what;
    const char* month, *day, *year;
    int month_after, day_after, year_after;
  } cases[] = {
      {"31 January", "1", "31", "1948", 1, 31, 1948},
      {"31 April keeps the old day", "4", "31", "1948", 4, 12, 1948},
      {"30 April", "4", "30", "1948", 4, 30, 1948},
      {"29 February of a leap year", "2", "29", "1948", 2, 29, 1948},
      {"29 February of another year", "2", "29", "1949", 2, 12, 1949},
      {"month 13 and year 0 keep the old ones", "13", "5", "0", 3, 5, 1948},
      {"boxes that hold no number", "x", "", "abc", 3, 12, 1948},
  };
  for (const Case& c : cases) {
    day = 12;
    month = 3;
    year = 1948;
    DebugWindow& w = Typed("", c.month, c.day, c.year);
    EXPECT_TRUE(w.SaveStuff()) << c.what;
    EXPECT_EQ(month, c.month_after) << c.what;
    EXPECT_EQ(day, c.day_after) << c.what;
    EXPECT_EQ(year, c.year_after) << c.what;
    // The window is closed and deleted so that the next case opens a new one, filled from the date
    // that has been set back.
    Form11.Unload();
    DeleteUnloadedForms();
  }
  // The 1949 came from the fifth case. The two cases after it store 1948 again and do not lower
  // year_cap, so the expected value depends on the order of the table.
  EXPECT_EQ(year_cap, 1949) << "the last year follows the date";
}

// Battles keep points and stocks by side, the other games by nation: the window stores what it shows.
// Belmark stands on side 1 here, so that its side's entries and its own differ.
TEST_F(DebugStoringTest, PointsAndStocksGoWhereTheyWereShown) {
  // Option 1 shows and stores Belmark's own entries, nation 2. Option 0 uses those of its side:
  // points from SideRecord and fuel from NationRecord.fuel_stock at the side's number, so entry 1
  // with its 200 appears. Under option 2 the boxes stay blank, and what is typed into them is
  // dropped while SaveStuff still succeeds.
  struct Case {
    int16_t prestige_production;
    const char* shown_points, *shown_fuel;
    int32_t nation_points, side_points, nation_fuel, side_fuel;
  } cases[] = {
      {1, " 100", " 20", 555, 10, 66, 200},
      {0, " 10", " 200", 100, 555, 20, 66},
      {2, "", "", 100, 10, 20, 200},
  };
  NationRecord.side(2) = 1;
  for (const Case& c : cases) {
    Prestige_Production = c.prestige_production;
    // Each save overwrites some of these entries, so all four are set back before the window loads
    // them.
    NationRecord.production_points(2) = 100;
    NationRecord.fuel_stock(2) = 20;
    NationRecord.fuel_stock(1) = 200;
    SideRecord.points(1) = 10;
    DebugWindow& w = *Form11;
    EXPECT_EQ(w.Text1->Text(), c.shown_points) << "option " << c.prestige_production;
    EXPECT_EQ(w.Text8->Text(), c.shown_fuel) << "option " << c.prestige_production;
    w.Text1->SetText("555");
    w.Text8->SetText("66");
    ASSERT_TRUE(w.SaveStuff());
    EXPECT_EQ(NationRecord.production_points(2), c.nation_points) << "option " << c.prestige_production;
    EXPECT_EQ(SideRecord.points(1), c.side_points) << "option " << c.prestige_production;
    EXPECT_EQ(NationRecord.fuel_stock(2), c.nation_fuel) << "option " << c.prestige_production;
    EXPECT_EQ(NationRecord.fuel_stock(1), c.side_fuel) << "option " << c.prestige_production;
    Form11.Unload();
    DeleteUnloadedForms();
  }
}

// 3000000000 lies above the 32-bit limit of 2147483647 and -2147483649 is one below the lowest
// value, while the day and year boxes refuse 40000 and 1e9, which would both fit in 32 bits. One
// refused box stops the whole save.
TEST_F(DebugStoringTest, NumbersBeyondTheirFieldAreRefusedNamingTheBox) {
  struct Case {
    TextBox* DebugWindow::*box;
    const char* text;
    const char* named;
  } cases[] = {
      {&DebugWindow::Text1, "3000000000", "\"Production now\""},
      {&DebugWindow::Text9, "-2147483649", "\"Current Ammo Res\""},
      {&DebugWindow::Text3, "40000", "\"Day\""},
      {&DebugWindow::Text4, "1e9", "\"Year\""},
  };
  Prestige_Production = 1;
  current_nation = 1;
  for (const Case& c : cases) {
    ResetTestHooks();
    DebugWindow& w = *Form11;
    // A valid new day is typed next to the bad number. As day is still 12 afterwards, the boxes
    // have to be checked before the first of them is stored; the case that tests the day box
    // simply overwrites this 5.
    w.Text3->SetText("5");
    (w.*c.box)->SetText(c.text);
    EXPECT_FALSE(w.SaveStuff()) << c.text;
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.text;
    // rfind with start position 0 can match only at the beginning, so comparing its result with 0
    // asks whether the message starts with the box's name.
    EXPECT_EQ(ShownBoxes()[0].prompt.rfind(c.named, 0), 0u) << ShownBoxes()[0].prompt;
    EXPECT_EQ(day, 12) << "nothing is stored";
    EXPECT_EQ(NationRecord.production_points(1), 100);
  }
  // The purchase mode box: beyond 16 bits is named, 1 to 9 is stored, anything else lists the modes.
  ResetTestHooks();
  Form11->Show(vbModeless);
  DebugWindow& w = *Form11;
  w.Text12->SetText("70000");
  ClickControl(*w.Command3);
  w.Text12->SetText("7");
  ClickControl(*w.Command3);
  w.Text12->SetText("12");
  ClickControl(*w.Command3);
  // Three clicks give two messages: 70000 is refused by name, 7 is stored silently, and 12 brings
  // up the list of modes without disturbing the stored 7.
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt.rfind("\"AI \"", 0), 0u);
  EXPECT_EQ(ShownBoxes()[1].prompt.rfind("Sorry try one of these.\r1 - Buy Cheap\r", 0), 0u);
  EXPECT_EQ(NationRecord.ai_posture(1), 7);
}

// The box writes turn while it is being typed in, with no save needed, and accepts whole numbers
// from 1 to last_turn, which is 10. An empty box or an unsuitable number is passed over silently,
// since a person may be halfway through typing; only 99999, too big for the field, brings a
// message.
TEST_F(DebugStoringTest, TheTurnBoxTakesOnlyATurnOfTheGame) {
  struct Case {
    const char* text;
    int turn_after;
    bool message;
  } cases[] = {{" 5", 5, false}, {"", 3, false},     {"0", 3, false},  {"3.5", 3, false},
               {"11", 3, false}, {"10", 10, false},  {"-2", 3, false}, {"99999", 3, true}};
  for (const Case& c : cases) {
    ResetTestHooks();
    turn = 3;
    DebugWindow& w = *Form11;
    w.Text5->SetText(c.text);
    EXPECT_EQ(turn, c.turn_after) << "\"" << c.text << "\"";
    EXPECT_EQ(ShownBoxes().size(), c.message ? 1u : 0u) << "\"" << c.text << "\"";
    if (c.message) {
      EXPECT_EQ(ShownBoxes()[0].prompt.rfind("\"Turn\"", 0), 0u);
    }
  }
}

TEST_F(DebugStoringTest, OpeningShowsTheStateAndTheSwitchesItsCaption) {
  free_purchase = 0;
  Form11->Show(vbModeless);
  DebugWindow& w = *Form11;
  EXPECT_EQ(w.Caption(), "Debug Testing Etc");
  EXPECT_EQ(w.Label10->Caption(), "Belmark");
  EXPECT_EQ(w.Text2->Text(), " 3");
  EXPECT_EQ(w.Text3->Text(), " 12");
  EXPECT_EQ(w.Text4->Text(), " 1948");
  EXPECT_EQ(w.Text5->Text(), " 3");
  EXPECT_EQ(w.Command1->Caption(), "False");
  EXPECT_FALSE(w.Text6->Visible());
  ClickControl(*w.Command1);
  // The switch is stored as -1 for on and 0 for off. Its button opens with the caption "False" and
  // changes to "ON" and "OFF" only once it has been clicked.
  EXPECT_EQ(free_purchase, -1);
  EXPECT_EQ(w.Command1->Caption(), "ON");
  ClickControl(*w.Command1);
  EXPECT_EQ(free_purchase, 0);
  EXPECT_EQ(w.Command1->Caption(), "OFF");
  // Label20 opens the box for a new scenario's name, and Label21[1] puts it away without saving;
  // Label21[0] is the one that saves.
  ClickControl(*w.Label20);
  EXPECT_TRUE(w.Text6->Visible());
  EXPECT_EQ(w.Text6->Text(), "newscen");
  ClickControl(*w.Label21[1]);
  EXPECT_FALSE(w.Text6->Visible());
  debug_mode = 11;
  Form11.Unload();
  EXPECT_EQ(debug_mode, 0) << "closing the window ends the debug mode";
}

// Assign Commanders on a 6 x 6 map. Units are placed in their hexes; side 1 unless said.
class AssignCommandersTest : public testing::Test {
 protected:
  // Class 20 marks a leader, and for a leader strength is the tier, not a number of factors.
  struct Placed { int x, y, clss, strength, side; };
  // Units are numbered from 1 in the order of the list, and the order matters: some grouping rules
  // let the later unit win. Side serves as the nation too.
  void Build(const std::vector<Placed>& units) {
    std::vector<WorldUnit> world;
    for (const Placed& p : units)
      world.push_back({0, static_cast<int16_t>(p.strength), static_cast<int16_t>(p.side), static_cast<int16_t>(p.side),
                       static_cast<int16_t>(p.clss)});
    MakeSmallWorld(6, 6, world, 2, 2);
    for (int u = 1; u <= unit_count; ++u) {
      const Placed& p = units[static_cast<size_t>(u - 1)];
      PlaceUnitInHex(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), static_cast<int16_t>(u));
      unit_table(u, UnitField::cmdr) = 99;  // left over from before: cleared by the command
    }
  }
  void TearDown() override { ClearGameState(); }
  static int Cmdr(int u) { return unit_table(u, UnitField::cmdr); }
  static int Level(int u) { return unit_table(u, UnitField::command_level); }
};

// The expected commanders are unit numbers, 0 for none. Leaders keep 0 in all four cases because
// none of the layouts has a tier 2 leader to take them.
TEST_F(AssignCommandersTest, LowestTierLeadersGatherTheirSideAroundThem) {
  struct Case {
    const char* what;
    std::vector<Placed> units;
    std::vector<int> commanders;  // by unit
  } cases[] = {
      // Leaders of two sides beside one stack: each unit takes its own side's leader.
      {"two sides at one stack",
       {{2, 2, 0, 5, 1}, {2, 2, 0, 5, 2}, {2, 1, 20, 1, 1}, {2, 3, 20, 1, 2}},
       {3, 4, 0, 0}},
      // Two leaders of one side beside one stack: the later leader keeps it.
      {"two leaders of one side", {{2, 2, 0, 5, 1}, {2, 1, 20, 1, 1}, {2, 3, 20, 1, 1}}, {3, 0, 0}},
      // The units in the leader's own hex are under it.
      {"the leader's own hex", {{3, 3, 20, 1, 1}, {3, 3, 0, 5, 1}}, {0, 1}},
      // A leader in the corner: the hexes off the map are skipped; the units two hexes away are
      // reached by spreading, the enemy and a unit beyond a gap are not.
      {"the map's edge and spreading",
       {{0, 0, 20, 1, 1}, {0, 1, 0, 5, 1}, {0, 2, 1, 5, 1}, {0, 3, 0, 5, 2}, {0, 5, 0, 5, 1}},
       {0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    Build(c.units);
    AssignCommanders();
    for (int u = 1; u <= unit_count; ++u) EXPECT_EQ(Cmdr(u), c.commanders[static_cast<size_t>(u - 1)]) << c.what << ", unit " << u;
    // Empties the world before the next layout is built.
    ClearGameState();
  }
}

TEST_F(AssignCommandersTest, SupportGunsAndTheTierChain) {
  // 1, 2 infantry beside the gun 3; 4 enemy infantry beside it; 5 infantry two hexes away.
  // Leaders: 6 tier 1 at (5,5); 7 tier 2 at (5,3) and 8 tier 2 at (5,1) (nearer first); 9 tier 3 far off;
  // 10 tier 1 of side 2 with no tier-2 leader of its side.
  Build({{2, 2, 0, 5, 1},
         {2, 3, 0, 5, 1},
         {2, 2, 4, 5, 1},
         {1, 2, 0, 5, 2},
         {2, 4, 0, 5, 1},
         {5, 5, 20, 1, 1},
         {5, 3, 20, 2, 1},
         {5, 1, 20, 2, 1},
         {0, 5, 20, 3, 1},
         {4, 0, 20, 1, 2}});
  AssignCommanders();
  // Units 1 and 2 both qualify, and unit 1 even shares the gun's hex, yet the higher number wins:
  // within one hex the distance does not count. Unit 4 is an enemy and unit 5 is two hexes away.
  EXPECT_EQ(Cmdr(3), 2) << "the last infantry of its side within one hex";
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(Level(1), 0);
  // Leaders choose by distance instead: from (5, 5) unit 7 is 2 hexes away and unit 8 is 4.
  EXPECT_EQ(Cmdr(6), 7) << "the nearest tier-2 leader";
  EXPECT_EQ(Level(7), 1);
  EXPECT_EQ(Cmdr(7), 9);
  EXPECT_EQ(Cmdr(8), 9);
  EXPECT_EQ(Level(9), 1);
  EXPECT_EQ(Cmdr(10), 0) << "no tier-2 leader of its side";
  EXPECT_EQ(Cmdr(9), 0);
  ClearGroups();
  for (int u = 1; u <= unit_count; ++u) {
    EXPECT_EQ(Cmdr(u), 0);
    EXPECT_EQ(Level(u), 0);
  }
}

// The rules of Assign Commanders written out plainly, unit table sweep by sweep, against which the
// indexed form is compared.
void PlainAssignCommanders() {
  // Returns a reference into unit_table, so assigning through f changes the table itself.
  auto f = [](int u, int field) -> int16_t& { return unit_table(u, field); };
  auto on_map = [](int x, int y) { return x >= 0 && x <= map_max_x && y >= 0 && y <= map_max_y; };
  // Both fields are cleared for all units before the first sweep, because the later sweeps take a
  // commander of 0 to mean that a unit is still free.
  for (int u = 1; u <= unit_count; ++u) f(u, UnitField::cmdr) = f(u, UnitField::command_level) = 0;
  // Support units, classes 3 and 4, are put under infantry of their own side, class 0, at most one
  // hex away. The search does not stop at the first match, so the last one in the table is kept.
  for (int s = 1; s <= unit_count; ++s) {
    if (f(s, UnitField::clss) != 3 && f(s, UnitField::clss) != 4) continue;
    int found = 0;
    for (int c = 1; c <= unit_count; ++c) {
      if (f(c, UnitField::clss) != 0 || f(c, UnitField::side) != f(s, UnitField::side)) continue;
      int16_t d = 0;
      DistanceInHexes(f(s, UnitField::mapx), f(s, UnitField::mapy), f(c, UnitField::mapx), f(c, UnitField::mapy), d);
      if (d <= 1) found = c;
    }
    if (found == 0) continue;
    f(s, UnitField::cmdr) = static_cast<int16_t>(found);
    f(found, UnitField::command_level) = 1;
  }
  // Tier 1 leaders take their turns in table order. The units in and around a leader's hex are
  // taken even if they already have a commander, so a later leader wins them from an earlier one,
  // and a gun beside a leader leaves its infantry. The spreading further down takes only units
  // that are still free.
  for (int l = 1; l <= unit_count; ++l) {
    if (f(l, UnitField::clss) != 20 || f(l, UnitField::strength) != 1) continue;
    bool due = false;
    // Direction 0 stays in the leader's own hex, and 1 to 6 are its neighbours.
    for (int16_t dir = 0; dir <= 6; ++dir) {
      // The step changes x and y in place, so they are read afresh from the unit for each
      // direction.
      int16_t x = f(l, UnitField::mapx), y = f(l, UnitField::mapy);
      StepToNeighbourHex(x, y, dir);
      if (!on_map(x, y)) continue;
      for (int g = ground_stack(x, y); g != 0; g = f(g, UnitField::next_unit)) {
        // Another unit of either side, even a leader, is enough to set the command level and start
        // the spreading, so due does not prove that a unit was assigned.
        if (g != l) {
          f(l, UnitField::command_level) = 1;
          due = true;
        }
        if (f(g, UnitField::clss) != 20 && f(g, UnitField::side) == f(l, UnitField::side)) f(g, UnitField::cmdr) = static_cast<int16_t>(l);
      }
    }
    // Sweeps are repeated until one adds nobody. In the corner layout above, unit 2 at (0, 1) is
    // taken directly, the first sweep adds unit 3 at (0, 2) through it, and the second finds
    // nothing more. The loop has to end, because each addition uses up a free unit.
    while (due) {
      due = false;
      for (int m = 1; m <= unit_count; ++m) {
        if (f(m, UnitField::cmdr) != l) continue;
        // The member's own hex is left out, so a free unit sharing it is reached by spreading only
        // through another member in a neighbouring hex.
        for (int16_t dir = 1; dir <= 6; ++dir) {
          int16_t x = f(m, UnitField::mapx), y = f(m, UnitField::mapy);
          StepToNeighbourHex(x, y, dir);
          if (!on_map(x, y)) continue;
          for (int g = ground_stack(x, y); g != 0; g = f(g, UnitField::next_unit))
            if (f(g, UnitField::side) == f(l, UnitField::side) && f(g, UnitField::cmdr) == 0 && f(g, UnitField::clss) != 20) {
              f(g, UnitField::cmdr) = static_cast<int16_t>(l);
              due = true;
            }
        }
      }
    }
  }
  // Links each leader without a commander to the nearest leader of its side exactly one tier
  // higher. A missing tier is not skipped: a tier 1 leader stays alone if its side has only tier
  // 3.
  for (int t = 1; t <= 5; ++t)
    for (int a = 1; a <= unit_count; ++a) {
      if (f(a, UnitField::clss) != 20 || f(a, UnitField::strength) != t || f(a, UnitField::cmdr) != 0) continue;
      int best = 1000, chosen = 0;
      for (int b = 1; b <= unit_count; ++b) {
        if (f(b, UnitField::clss) != 20 || f(b, UnitField::strength) != t + 1 || f(b, UnitField::side) != f(a, UnitField::side)) continue;
        int16_t d = 0;
        DistanceInHexes(f(a, UnitField::mapx), f(a, UnitField::mapy), f(b, UnitField::mapx), f(b, UnitField::mapy), d);
        // The strict comparison keeps the first of several leaders at equal distance, the opposite
        // of the rule for support units, where the last one wins.
        if (d < best) {
          best = d;
          chosen = b;
        }
      }
      if (chosen == 0) continue;
      f(a, UnitField::cmdr) = static_cast<int16_t>(chosen);
      f(chosen, UnitField::command_level) = 1;
    }
}

// Compares the command with the plain rules on 60 random worlds of 10 to 59 units, small enough
// for crowded stacks and rival leaders to occur. The seed is fixed, so a failure comes back with
// the same world number.
TEST_F(AssignCommandersTest, TheIndexedFormMakesThePlainRulesGroups) {
  std::mt19937 random(48);
  // Repeated entries set the odds: three in nine for infantry and two in nine for leaders, whose
  // strength of 1 to 4 then gives their tier.
  const int classes[] = {0, 0, 0, 1, 3, 4, 15, 20, 20};
  for (int world = 0; world < 60; ++world) {
    std::vector<Placed> units;
    const int count = 10 + static_cast<int>(random() % 50);
    for (int k = 0; k < count; ++k)
      units.push_back({static_cast<int>(random() % 8), static_cast<int>(random() % 8), classes[random() % 9],
                       1 + static_cast<int>(random() % 4), 1 + static_cast<int>(random() % 2)});
    std::vector<WorldUnit> table;
    for (const Placed& p : units)
      table.push_back({0, static_cast<int16_t>(p.strength), static_cast<int16_t>(p.side), static_cast<int16_t>(p.side),
                       static_cast<int16_t>(p.clss)});
    MakeSmallWorld(8, 8, table, 2, 2);
    for (int u = 1; u <= unit_count; ++u) {
      const Placed& p = units[static_cast<size_t>(u - 1)];
      // Some units wait off the map at their recorded place, outside every stack.
      if (random() % 6 == 0) {
        // Such a unit still counts in the sweeps that measure distance from the recorded place, as
        // a gun, as infantry or as a leader, but cannot be found by walking the stacks. Both
        // versions have to agree on that difference.
        unit_table(u, UnitField::mapx) = static_cast<int16_t>(p.x);
        unit_table(u, UnitField::mapy) = static_cast<int16_t>(p.y);
        continue;
      }
      PlaceUnitInHex(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), static_cast<int16_t>(u));
    }
    PlainAssignCommanders();
    // The plain result is set aside before AssignCommanders writes the same two fields. The
    // command starts with the plain run's values still in the table, so it also has to clear them
    // itself.
    const VbTable<int16_t> plain = unit_table;
    AssignCommanders();
    for (int u = 1; u <= unit_count; ++u) {
      ASSERT_EQ(Cmdr(u), plain(u, UnitField::cmdr)) << "world " << world << ", unit " << u;
      ASSERT_EQ(Level(u), plain(u, UnitField::command_level)) << "world " << world << ", unit " << u;
    }
    ClearGameState();
  }
}

// The debug window of the Salt Coast as a tester uses it.
class DebugWindowOnTheMap : public SaltCoastMouse {
 protected:
  void TearDown() override {
    SaltCoastMouse::TearDown();
    // The unit editor opened from the window lit a hex in the route field.
    maze_kind = MazeKind::none;
    range_limit = 0;
  }
};

TEST_F(DebugWindowOnTheMap, F12ThenAMoveShowsTheWindowAndItsCommandsWork) {
  // F1 + 11 is the code of F12. The key only loads the window; the pointer's move over a hex
  // brings it into view.
  SendKey(*Form1, vbKeyF1 + 11);
  ASSERT_TRUE(Form11.Loaded());
  EXPECT_FALSE(Form11->Visible()) << "hidden until the pointer moves over the map";
  HoverHex(7, 13);
  DebugWindow& w = *Form11;
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Label3->Caption().rfind("\rRoad Hexsides: ", 0), 0u);

  // Points, date and turn edited and saved: the date line follows.
  w.Text2->SetText("4");
  w.Text3->SetText("30");
  w.Text5->SetText("2");
  EXPECT_EQ(turn, 2);
  // The turn has already changed while typing, but the month and day are stored only by this click
  // on Label18, which also refreshes the map window's date line.
  ClickControl(*w.Label18);
  EXPECT_EQ(month, 4);
  EXPECT_EQ(day, 30);
  EXPECT_NE(Form1->Label7->Caption().find(month_names(4) + "  30,  1948"), std::string::npos) << Form1->Label7->Caption();
  EXPECT_NE(Form1->Label7->Caption().find(" Turn #  2"), std::string::npos);

  // Find reaches the last objective off the map's border (centring stops short of the two columns and
  // rows at each edge).
  int last = objective_count;
  auto near_edge = [](int v, int max) { return v <= 1 || v >= max - 1; };
  while (last > 1 && (near_edge(objectives(last, ObjectiveField::x), map_max_x) ||
                      near_edge(objectives(last, ObjectiveField::y), map_max_y)))
    --last;
  // The search stops at objective 1 without testing it, so ending there would mean that no
  // suitable objective was found.
  ASSERT_GT(last, 1);
  const int ox = objectives(last, ObjectiveField::x), oy = objectives(last, ObjectiveField::y);
  // The map is first moved to the corner farthest from the objective. Without this the objective
  // might already be in view, and Find would seem to work without moving anything.
  Form1->Center_Hex(static_cast<int16_t>(ox < map_max_x / 2 ? map_max_x : 0), static_cast<int16_t>(oy < map_max_y / 2 ? map_max_y : 0));
  w.Text11->SetText(std::to_string(last));
  ClickControl(*w.Command2);
  EXPECT_TRUE(ox >= view_left && ox < view_left + view_columns && oy >= view_top && oy < view_top + view_rows);

  // Reset Movement/Combat.
  unit_table(1, UnitField::moved) = 1;
  unit_table(1, UnitField::fired) = 1;
  ClickControl(*w.Command4);
  EXPECT_EQ(unit_table(1, UnitField::moved), 0);
  EXPECT_EQ(unit_table(1, UnitField::fired), 0);
  EXPECT_EQ(UnitOrd.Upper(), unit_count);

  // Verify Unit Data puts a unit that stood outside the stacks back in.
  const int u = cur_unit = 1;
  // Unlinking takes the unit out of its stack but leaves its recorded place in the table; the
  // check below reads the expected hex from there.
  UnlinkUnitFromHex(static_cast<int16_t>(u));
  ClickControl(*w.Label15);
  EXPECT_TRUE(IsUnitInHexStack(u, unit_table(u, UnitField::surface_or_air), unit_table(u, UnitField::mapx),
                               unit_table(u, UnitField::mapy)));

  // Sort OOB writes the listing; Clear Groups empties every group.
  ClickControl(*w.Command8);
  EXPECT_TRUE(folder_.Exists("oob.txt"));
  // Clearing the groups first means that the commanders counted at the end were assigned by the
  // Assign Commanders button and not left over.
  ClickControl(*w.Command7);
  for (int k = 1; k <= unit_count; ++k) ASSERT_EQ(unit_table(k, UnitField::cmdr), 0) << k;

  // Assign Commanders ends with "finished" and closes the window.
  ClickControl(*w.Command6);
  // The window has closed itself, so w may not be used from here on; the test asks Form11 instead.
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, "finished");
  EXPECT_FALSE(Form11.Loaded());
  int commanded = 0;
  for (int k = 1; k <= unit_count; ++k) commanded += unit_table(k, UnitField::cmdr) != 0;
  EXPECT_GT(commanded, 3);
}

TEST_F(DebugWindowOnTheMap, LoadMapDataGivesTheMessagesBack) {
  debug_mode = 11;
  Form11->Show(vbModeless);
  DebugWindow& w = *Form11;
  const uint8_t kind = terrain_map(3, 3, 0);
  // One map cell is spoilt on purpose, so that finding its old value again shows that the map was
  // really reloaded.
  terrain_map.Cell(3, 3, 0) = 0;
  ClickControl(*w.Command5);
  EXPECT_EQ(terrain_map(3, 3, 0), kind) << "the map arrays are read again";
  EXPECT_EQ(dialog_kind, 0);
  EXPECT_EQ(obj_status.Upper(), objective_count);
  EXPECT_TRUE(ShownBoxes().empty());
  // A game message shows again.
  messages_.clear();
  next_message_modal = -1;
  ShowGameMessage("after the reload");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "after the reload");
}

// A map set that cannot be read is named in a message; the map and the messages stay as they were.
TEST_F(DebugWindowOnTheMap, ADamagedMapSetIsReportedAndChangesNothing) {
  const std::string map = folder_.Path() + "/scenario/" + map_file;
  ASSERT_TRUE(std::filesystem::exists(map)) << map;
  const std::string kept = map + ".kept";
  std::filesystem::copy_file(map, kept);
  std::filesystem::resize_file(map, 10);
  debug_mode = 11;
  Form11->Show(vbModeless);
  const uint8_t kind = terrain_map(3, 3, 0);
  const size_t before = ShownBoxes().size();
  ClickControl(*Form11->Command5);
  // The intact file is put back before the first ASSERT, because a failing ASSERT leaves the test
  // at once and would skip the restoring.
  std::filesystem::rename(kept, map);
  // Messages are counted from before the click, so that boxes shown earlier do not matter.
  ASSERT_EQ(ShownBoxes().size(), before + 1);
  EXPECT_NE(ShownBoxes().back().prompt.find(map_file), std::string::npos) << ShownBoxes().back().prompt;
  EXPECT_EQ(terrain_map(3, 3, 0), kind);
  EXPECT_EQ(dialog_kind, 0);
}

TEST_F(DebugWindowOnTheMap, TheSupplyCityAndTheUnitEditorCloseTheWindow) {
  debug_mode = 11;
  Supply_Rules = 4;
  Form11->Show(vbModeless);
  ClickControl(*Form11->Label13);
  EXPECT_EQ(map_click_mode, 1);
  EXPECT_FALSE(Form11.Loaded());
  // The next click on the map puts a depot on a held, empty hex.
  int hx = -1, hy = -1;
  // Both loops stop as soon as hx is set. The two outermost columns and rows are left out at the
  // low edges, and the last ones at the high edges.
  for (int x = 2; x < map_max_x && hx < 0; ++x)
    for (int y = 2; y < map_max_y && hx < 0; ++y)
      if (control_map(x, y, 0) == current_nation && ground_stack(x, y) == 0 && terrain_map(x, y, 0) != 0) hx = x, hy = y;
  ASSERT_GE(hx, 0);
  const int units = unit_count;
  ClickHex(hx, hy);
  // The click uses up the mode, so a further click would not place another depot. The new unit is
  // appended to the table, which is why its number equals unit_count.
  EXPECT_EQ(map_click_mode, 0);
  EXPECT_EQ(unit_count, units + 1);
  EXPECT_EQ(ground_stack(hx, hy), unit_count);
  cur_unit = 3;
  Form11->Show(vbModeless);
  ClickControl(*Form11->Label9);
  EXPECT_FALSE(Form11.Loaded());
  ASSERT_TRUE(Form16.Loaded());
  EXPECT_TRUE(Form16->Visible());
  EXPECT_EQ(Form16->unit, 3);
}

// The overwrite question looks where the export writes: the scenario folder.
TEST_F(DebugWindowOnTheMap, SavingAsANewScenarioAsksBeforeReplacingOne) {
  debug_mode = 11;
  Form11->Show(vbModeless);
  DebugWindow& w = *Form11;
  const std::string oob = folder_.Path() + "/scenario/kept.oob";
  {
    // The inner block closes the stream at its end, so the text is on disk before the window looks
    // for the file.
    std::ofstream file(oob);
    file << "old";
  }
  const size_t before = ShownBoxes().size();
  ClickControl(*w.Label20);
  w.Text6->SetText("kept");
  ClickControl(*w.Label21[0]);  // the question's default answer is No
  ASSERT_EQ(ShownBoxes().size(), before + 1);
  EXPECT_EQ(ShownBoxes().back().prompt, "There is already a file with this name.\rOver write the old file ?");
  EXPECT_EQ(ShownBoxes().back().buttons, vbYesNo + vbDefaultButton2);
  EXPECT_FALSE(w.Text6->Visible());
  // The first line is read back to prove that the refusal left the old file's contents in place,
  // not merely its name.
  std::ifstream kept(oob);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "old");

  ScriptMsgBoxAnswers({vbYes});
  // The name is not typed again: opening the box a second time has to leave "kept" in it, or the
  // export would go to another file.
  ClickControl(*w.Label20);
  ClickControl(*w.Label21[0]);
  EXPECT_TRUE(folder_.Exists("scenario/kept.scn")) << "exported after yes";

  const size_t asked = ShownBoxes().size();
  ClickControl(*w.Label20);
  w.Text6->SetText("fresh");
  ClickControl(*w.Label21[0]);
  EXPECT_TRUE(folder_.Exists("scenario/fresh.oob"));
  // The export may show other boxes; the test only demands that none of the new ones is the
  // overwrite question.
  for (size_t k = asked; k < ShownBoxes().size(); ++k) EXPECT_EQ(ShownBoxes()[k].prompt.find("already"), std::string::npos);
}

}  // namespace
