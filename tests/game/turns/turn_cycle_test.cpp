#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/commands/deployment.h"
#include "game/commands/main_map_window.h"
#include "game/commands/unit_info_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/entry_hexes.h"
#include "game/turns/turn_banner.h"
#include "game/turns/turn_cycle.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/canvas.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "tests/support/turn_world.h"

namespace {

constexpr int kBroken = 8;  // just above seven tenths of a strength of 10

WorldUnit North(int16_t strength = 5, int16_t nation = 1) { return {0, strength, nation, 1, 0}; }
WorldUnit South(int16_t strength = 5) { return {0, strength, 3, 2, 0}; }

// The first turn: side 1 starts with its banner, and neither the date nor the weather changes.
TEST_F(TurnWorld, TheFirstCallStartsTurnOneWithoutANewDay) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  weather_map(0, 0) = 5;
  const DateTime date = current_datetime;
  Form1->EndTurn();
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(current_nation, 1);
  EXPECT_EQ(current_datetime, date);
  EXPECT_EQ(weather_map(0, 0), 5) << "no weather phase before the first turn";
  const std::string banner = "Test Shore\rMarch  12,  1948\rNorth\r Turn #  1";
  EXPECT_EQ(Texts("message"), std::vector<std::string>{banner});
  EXPECT_EQ(Form1->Label7->Caption(), banner);
  EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), "Combat Info");
}

// A side's long name reads whole in the turn banner: in the date label and in the banner's window that
// waits for the player, every line of the banner fits its label's width, and all of them its height.
TEST_F(TurnWorld, ASidesLongNameReadsWholeInTheBanner) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  SideRecord.name(1) = "Corvenian Mountain Army";
  std::vector<std::string> cut;
  auto check = [&cut](const Canvas& canvas, const Label& label) {
    std::string rest = label.Caption() + "\r";
    for (size_t end = rest.find('\r'); end != std::string::npos; end = rest.find('\r')) {
      if (canvas.TextWidth(rest.substr(0, end)) > label.Width()) cut.push_back(rest.substr(0, end));
      rest.erase(0, end + 1);
    }
    if (canvas.TextHeight(label.Caption()) > label.Height()) cut.push_back("the last lines of " + label.Caption());
  };
  on_window = [&](Form& form) {
    if (auto* message = dynamic_cast<MessageWindow*>(&form)) check(*message, *message->Label2);
  };
  Form1->EndTurn();
  EXPECT_EQ(Texts("message"), std::vector<std::string>{"Test Shore\rMarch  12,  1948\rCorvenian Mountain Army\r Turn #  1"});
  check(*Form1, *Form1->Label7);
  EXPECT_TRUE(cut.empty()) << cut.front();
}

// Play passes from side to side, and after the last side a new game turn begins with side 1: each
// side starts with its own banner and its units free to move.
TEST_F(TurnWorld, PlayPassesFromSideToSideAndTurnToTurn) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  struct Step {
    int turn, side;
    const char* banner;
    const char* phase;  // the last phase caption
  } steps[] = {
      // On turn 1 the side's leader phase reads its nations' purchase lists for their leader types,
      // and the list shows its tech level last.
      {1, 2, "Test Shore\rMarch  12,  1948\rSouth\r Turn #  1", "Tech Level 6"},
      // A new game turn announces its weather phase after the last side's final phase.
      {2, 1, "Test Shore\rMarch  12,  1948\rNorth\r Turn #  2", "Weather Phase"},
      {2, 2, "Test Shore\rMarch  12,  1948\rSouth\r Turn #  2", "Final Phase"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.banner);
    shown.clear();
    const int mover = current_side == 1 ? 1 : 2;
    unit_table(mover, UnitField::moved) = 1;
    unit_table(3 - mover, UnitField::moved) = 1;
    Form1->EndTurn();
    EXPECT_EQ(turn, step.turn);
    EXPECT_EQ(current_side, step.side);
    EXPECT_EQ(Texts("message"), std::vector<std::string>{step.banner});
    EXPECT_EQ(Form1->Label3->Caption(), step.phase);
    const int starter = step.side == 1 ? 1 : 2;
    EXPECT_EQ(unit_table(starter, UnitField::moved), 0) << "the starting side's units move again";
    EXPECT_EQ(unit_table(3 - starter, UnitField::moved), 1) << "the other side's units are left as they were";
  }
  EXPECT_EQ(current_datetime, DateFromNumbers(1948, 3, 12, 6, 1)) << "one turn of one minute";
}

// The loop draws from the game's one generator, seeded once per game: it never seeds it again, so a
// seeded game replays exactly, the dice of the units' upkeep included.
TEST_F(TurnWorld, TheLoopKeepsTheGamesSeed) {
  double next_draw[2] = {};
  for (double& next : next_draw) {
    Make({{North(), 1, 1}, {South(), 6, 4}});
    SeedRandom(9);
    for (int pass = 0; pass < 3; ++pass) Form1->EndTurn();
    EXPECT_EQ(turn, 2);
    next = Rnd();
  }
  EXPECT_EQ(next_draw[0], next_draw[1]);
}

// A new game turn: the clock moves on by the turn length (a 31st shown as the 1st of the next month, a
// year past 32767 as 32767), victory points drift toward 0, objectives and airfields are held a turn
// longer.
TEST_F(TurnWorld, ANewTurnMovesTheClockAndTheCounters) {
  struct Case {
    double length;
    DateTime from;
    DateTime to;
    int day, month, year;
  } cases[] = {
      {60, DateFromNumbers(1948, 3, 12, 6), DateFromNumbers(1948, 3, 12, 7), 12, 3, 1948},
      {1440, DateFromNumbers(1948, 3, 30, 6), DateFromNumbers(1948, 3, 31, 6), 1, 4, 1948},
      {1440, DateFromNumbers(1948, 12, 30, 6), DateFromNumbers(1948, 12, 31, 6), 1, 1, 1949},
      // The clock runs on past the last year 16 bits hold; the year stays at it, never negative.
      {1440, DateFromNumbers(32767, 12, 30, 6), DateFromNumbers(32767, 12, 31, 6), 1, 1, 32767},
      {2880, DateFromNumbers(32767, 12, 30, 6), DateFromNumbers(32768, 1, 1, 6), 1, 1, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Make({{North(), 1, 1}, {South(), 6, 4}});
    turn = 3;
    current_side = 2;
    turn_length = c.length;
    current_datetime = c.from;
    NationRecord.victory_points(1) = 5;
    NationRecord.victory_points(2) = -150;
    NationRecord.victory_points(3) = 120;
    NationRecord.rail_moves_used(1) = 4;
    NationRecord.turn_countdown(3) = 2;
    objective_count = 1;
    objectives.Redim(1, 5);
    objectives(1, ObjectiveField::turns_held) = 3;
    airfield_count = 1;
    airfields.Redim(1, 3);
    airfields(1, AirfieldField::turns_held) = 6;
    Form1->EndTurn();
    EXPECT_EQ(turn, 4);
    EXPECT_EQ(current_side, 1);
    EXPECT_EQ(current_datetime, c.to);
    EXPECT_EQ((std::vector<int>{day, month, year}), (std::vector<int>{c.day, c.month, c.year}));
    EXPECT_EQ(NationRecord.victory_points(1), 4);
    EXPECT_EQ(NationRecord.victory_points(2), -100);
    EXPECT_EQ(NationRecord.victory_points(3), 100);
    EXPECT_EQ(NationRecord.rail_moves_used(1), 0);
    EXPECT_EQ(NationRecord.turn_countdown(3), 1);
    EXPECT_EQ(objectives(1, ObjectiveField::turns_held), 4);
    EXPECT_EQ(airfields(1, AirfieldField::turns_held), 7);
    TearDown();
    SetUp();
  }
}

// Each nation holding the highest victory points (1 or more) is named; with none above 0 nobody is.
TEST_F(TurnWorld, TheVictoryPointLeadersAreNamed) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  const struct {
    int16_t alvora, estrava, belmark;
    const char* last;
  } cases[] = {
      {5, 120, 120, "Belmark has the most Victory Points with 120"},
      {7, 3, -2, "Alvora has the most Victory Points with 7"},
      {0, -3, 0, "unchanged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    message_text = "unchanged";
    NationRecord.victory_points(1) = c.alvora;
    NationRecord.victory_points(2) = c.estrava;
    NationRecord.victory_points(3) = c.belmark;
    AnnounceVictoryPointLeaders();
    EXPECT_EQ(message_text, c.last);
  }
}

TEST(VictoryPointDrift, ATenthTowardZeroAtLeastOneWithinAHundred) {
  const std::pair<int16_t, int16_t> cases[] = {{5, 4},     {15, 14},   {-5, -4}, {-150, -100}, {120, 100},
                                               {0, 0},     {1, 0},     {-1, 0},  {100, 90},    {-100, -90},
                                               {32767, 100}, {-32768, -100}};
  for (const auto& [before, after] : cases) EXPECT_EQ(DriftedVictoryPoints(before), after) << before;
}

// After the last side of the last turn the scenario is judged, side 1 is given to a person, the date
// label says the battle is over where it named the side that moved last, the caption above the map
// names no phase (the weather of a turn past the last ran, but the turn is never played), and a further
// end of turn only asks to go back to the start window (judging again).
TEST_F(TurnWorld, TheLastTurnEndsInTheVictoryStep) {
  Make({{North(), 1, 1}, {South(), 6, 4}}, true, false);
  turn = 14;
  current_side = 2;
  Form1->Label7->SetCaption(TurnBannerText());
  Form1->EndTurn();
  EXPECT_EQ(turn, 15);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(SideRecord.computer(1), 0);
  EXPECT_EQ(Texts("message"), (std::vector<std::string>{"North: Major victory", "South: Major victory"}));
  EXPECT_EQ(Form1->Label7->Caption(), "Test Shore\rMarch  12,  1948\rThe battle is over after\r Turn #  14");
  EXPECT_EQ(Form1->Label3->Caption(), "");
  EXPECT_EQ(return_to_start, 0);
  shown.clear();
  Form1->EndTurn();
  EXPECT_EQ(return_to_start, -1);
  EXPECT_EQ(turn, 15);
  EXPECT_EQ(Texts("message"), (std::vector<std::string>{"North: Major victory", "South: Major victory"}));
}

// The last side of the last turn ends, and each side's result agrees with the battle: a side that fought
// and has no combat strength left (destroyed, broken and taken out of play, or with nothing but a
// reinforcement due after the last turn) has lost; the one side left with combat strength, told it has
// won the battle, has not lost, whatever the objectives say, and no side is judged above it; every other
// case is judged by the objectives as before.
TEST_F(TurnWorld, TheResultsAgreeWithTheBattle) {
  constexpr int kClear = 1, kSecondary = 1, kPrimary = 2;
  struct Case {
    const char* name;
    int16_t north, south;            // the strength each side's combat unit has left
    int32_t north_lost, south_lost;  // combat factors each side's nations have lost
    int16_t south_class;             // the South's one unit's class
    std::vector<std::pair<int, int>> held;  // (nation holding, objective kind) at columns 2, 3, ...
    const char* battle_won;          // the side told it has won the battle at the last side's end
    std::vector<std::string> results;
    int16_t south_late = 0;          // strength of a South combat unit waiting to come on
    int16_t late_by = 1;             // the turns after the last that it is due (0: on the last)
  } cases[] = {
      {"the South broke, still holding the primary", 5, 0, 0, 8, 0, {{3, kPrimary}}, "North",
       {"North: Minor Victory", "South: Loss"}},
      {"the South was destroyed, nobody holds an objective", 5, 0, 2, 5, 0, {}, "North",
       {"North: Major victory", "South: Loss"}},
      {"the South was destroyed, each held a secondary", 5, 0, 0, 5, 0, {{1, kSecondary}, {3, kSecondary}}, "North",
       {"North: Minor Victory", "South: Loss"}},
      {"the North broke while holding everything", 0, 4, 9, 0, 0, {{1, kPrimary}, {2, kSecondary}}, "South",
       {"North: Loss", "South: Minor Victory"}},
      {"both fight on, the South holds the primary", 5, 5, 0, 0, 0, {{1, kSecondary}, {3, kPrimary}}, nullptr,
       {"North: Loss", "South: Minor Victory"}},
      {"both fight on, each holds a secondary", 5, 5, 3, 3, 0, {{2, kSecondary}, {3, kSecondary}}, nullptr,
       {"North: Minor Victory", "South: Minor Victory"}},
      {"both fight on, the North holds all", 5, 5, 0, 0, 0, {{1, kPrimary}, {2, kSecondary}}, nullptr,
       {"North: Major victory", "South: Loss"}},
      {"the South never had a combat unit (a depot only), holds the primary", 5, 1, 0, 0, 18, {{3, kPrimary}},
       "North", {"North: Minor Victory", "South: Minor Victory"}},
      {"the South was destroyed, its reinforcement comes too late, it holds the primary", 5, 0, 0, 5, 0,
       {{3, kPrimary}}, "North", {"North: Minor Victory", "South: Loss"}, 6},
      {"the South has only a reinforcement that comes too late", 5, 0, 0, 0, 0, {{1, kSecondary}}, "North",
       {"North: Major victory", "South: Loss"}, 6},
      {"the South was destroyed, its reinforcement is due on the last turn, it holds the primary", 5, 0, 0, 5, 0,
       {{3, kPrimary}}, nullptr, {"North: Loss", "South: Major victory"}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldUnit south = South(c.south);
    south.clss = c.south_class;
    std::vector<Placed> units = {{North(c.north), c.north > 0 ? 1 : -1, 1}, {south, c.south > 0 ? 6 : -1, 4}};
    if (c.south_late > 0) units.push_back({South(c.south_late), -1, -1});
    Make(units);
    // Waiting off the map for its turn: one the scenario never reaches, or the last.
    if (c.south_late > 0) unit_table(3, UnitField::EnterTurn) = static_cast<int16_t>(last_turn + c.late_by);
    NationRecord.factors_lost(1, 0) = c.north_lost;
    NationRecord.factors_lost(3, 0) = c.south_lost;
    for (size_t k = 0; k < c.held.size(); ++k)
      AddObjective(2 + static_cast<int>(k), 3, c.held[k].first, kClear, static_cast<uint8_t>(c.held[k].second));
    turn = last_turn;
    current_side = 2;
    Form1->EndTurn();
    EXPECT_EQ(turn, last_turn + 1);
    std::vector<std::string> results, battle;
    for (const ShownWindow& window : shown) {
      if (window.window != "message" || window.kind == kVictoryKind || window.kind == kDefeatKind) continue;
      (window.text.find(" has won the Battle !") != std::string::npos ? battle : results).push_back(window.text);
    }
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(battle, c.battle_won ? std::vector<std::string>{std::string("The ") + c.battle_won + " has won the Battle !"}
                                   : std::vector<std::string>{});
    TearDown();
    SetUp();
  }
}

// A nation's own side that stands empty, its nation fighting inside a coalition, shares the coalition's
// result; a nation standing alone on its own side is judged by itself.
TEST_F(TurnWorld, ANationsOwnSideSharesItsCoalitionsResult) {
  constexpr int kClear = 1, kSecondary = 1, kPrimary = 2;
  struct Case {
    const char* name;
    bool belmark_alone;  // Belmark leaves the South for its own side 5
    std::vector<std::string> results;
  } cases[] = {
      {"every nation in a coalition", false,
       {"North: Major victory", "South: Loss", "Alvora: Major victory", "Estrava: Major victory", "Belmark: Loss"}},
      {"Belmark on its own side", true,
       {"North: Minor Victory", "South: Loss", "Alvora: Minor Victory", "Estrava: Minor Victory", "Belmark: Loss"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({{North(), 1, 1}, {South(), 6, 4}});
    // Sides 3 to 5 are the nations' own sides: two sides of coalitions before them.
    side_count = 5;
    CreateSideArrays();
    const char* names[] = {"North", "South", "Alvora", "Estrava", "Belmark"};
    for (int s = 1; s <= side_count; ++s) SideRecord.name(s) = names[s - 1];
    SideRecord.computer(0) = 1;
    if (c.belmark_alone) {
      NationRecord.side(3) = 5;
      unit_table(2, UnitField::side) = 5;
    }
    AddObjective(1, 1, 1, kClear, kPrimary);
    if (c.belmark_alone) AddObjective(6, 4, 3, kClear, kSecondary);
    turn = last_turn;
    current_side = 5;
    Form1->EndTurn();
    EXPECT_EQ(turn, last_turn + 1);
    EXPECT_EQ(Texts("message"), c.results);
    TearDown();
    SetUp();
  }
}

// One side alone with combat units wins at each pass while that holds; the game goes on, and a winner
// the computer played is handed to a person.
TEST_F(TurnWorld, ALoneSideWithCombatUnitsWins) {
  WorldUnit depot = South(1);
  depot.clss = 18;
  Make({{North(), 1, 1}, {depot, 6, 4}}, true, true);
  turn = 3;
  current_side = 1;
  Form1->EndTurn();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "The North has won the Battle !");
  EXPECT_EQ(shown[1].window, "message");
  EXPECT_EQ(shown[1].kind, kVictoryKind);
  EXPECT_EQ(shown[2].window, "casualties");
  EXPECT_EQ(SideRecord.computer(1), 0) << "the winner is a person's now";
  EXPECT_EQ(turn, 4) << "the game goes on";
  EXPECT_EQ(current_side, 1);
}

// A side breaks when it has lost more than seven tenths of the strength it has left: all its units
// leave the map and every chain, its turn ends at once, and in later turns it passes without a word. A
// side at war with nobody does not break, whatever it lost when it fought.
TEST_F(TurnWorld, ASideBreaksJustAboveSevenTenthsOfItsStrength) {
  const struct {
    int lost;
    bool at_war;
  } cases[] = {{7, true}, {kBroken, true}, {kBroken, false}};
  for (const auto& [lost, at_war] : cases) {
    SCOPED_TRACE(testing::Message() << lost << (at_war ? " at war" : " at war with nobody"));
    WorldUnit truck = South(2);
    truck.clss = 15;
    // Strength left: 7 and the rider's 3 (the truck is no combat unit).
    Make({{North(), 1, 1}, {South(7), 6, 4}, {truck, 5, 4}, {South(3), -1, -1}});
    SetUnitFields(4, {{UnitField::status, -1}, {UnitField::mounted_on, 3}});
    unit_table(3, UnitField::trans2) = 4;
    NationRecord.factors_lost(3, 0) = lost;
    if (!at_war)
      for (int n = 1; n <= nation_count; ++n) war_matrix(3, n) = war_matrix(n, 3) = 0;
    turn = 3;
    current_side = 1;
    Form1->EndTurn();
    const bool broke = lost == kBroken && at_war;
    EXPECT_EQ(unit_table(2, UnitField::strength), broke ? 0 : 7);
    if (broke) {
      ASSERT_GE(shown.size(), 3u);
      EXPECT_EQ(shown[0].text, "The South side has broken, and is running away !");
      EXPECT_EQ(shown[1].kind, kDefeatKind);
      EXPECT_EQ(shown[2].window, "casualties");
      for (int u : {2, 3, 4}) EXPECT_EQ(unit_table(u, UnitField::strength), 0) << u;
      EXPECT_EQ(ground_stack(6, 4), 0);
      EXPECT_EQ(ground_stack(5, 4), 0);
      EXPECT_EQ(unit_table(3, UnitField::trans2), 0) << "no load names the rider";
      EXPECT_EQ(turn, 4) << "the broken side's turn ends at once";
      EXPECT_EQ(current_side, 1);
      Form1->EndTurn();
      EXPECT_EQ(turn, 5) << "a broken side passes its turns";
      EXPECT_EQ(current_side, 1);
      int breaks = 0;
      for (const std::string& text : Texts("message")) breaks += text.find("has broken") != std::string::npos;
      EXPECT_EQ(breaks, 1) << "the side breaks once";
    } else {
      EXPECT_EQ(current_side, 2);
      EXPECT_EQ(Count("casualties"), 0);
    }
    TearDown();
    SetUp();
  }
}

// At the start of a person's turn a unit with a standing order 11 to 19 that sees an enemy within its
// spotting range loses the order; other orders, enemies out of range or unseen change nothing.
TEST_F(TurnWorld, StandingOrdersAreCalledOffWhenAnEnemyIsInSight) {
  struct Case {
    int order, enemy_x, seen, reach, after;
  } cases[] = {
      {11, 4, 1, 2, 0}, {12, 4, 1, 2, 0}, {19, 3, 1, 2, 0}, {10, 4, 1, 2, 10},
      {20, 4, 1, 2, 20}, {11, 5, 1, 2, 11}, {11, 4, 0, 2, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " enemy at " << c.enemy_x << " seen " << c.seen);
    Make({{North(), 2, 2}, {South(), c.enemy_x, 2}});
    current_side = 1;
    unit_table(1, UnitField::order) = static_cast<int16_t>(c.order);
    unit_table(1, UnitField::spotted) = -1;
    unit_equipment(14, 1) = static_cast<int16_t>(c.reach);
    recon_map(1, c.enemy_x, 2) = static_cast<uint8_t>(c.seen);
    RaiseStandingOrderAlerts();
    EXPECT_EQ(unit_table(1, UnitField::order), c.after);
    EXPECT_EQ(unit_table(1, UnitField::spotted), 0);
    TearDown();
    SetUp();
  }
}

// A game that the computer plays on every side runs turn after turn inside one call, showing the
// player control window after each turn, at the same depth of the stack each time; after the last
// turn side 1 is a person's.
TEST_F(TurnWorld, AnAllComputerGameRunsInALoopOfConstantDepth) {
  Make({{North(), 1, 1}, {South(), 6, 4}}, true, true);
  last_turn = 8;
  std::vector<uintptr_t> depths;
  on_window = [&](Form& form) {
    char marker = 0;
    if (dynamic_cast<PlayerControlWindow*>(&form)) depths.push_back(reinterpret_cast<uintptr_t>(&marker));
  };
  Form1->EndTurn();
  EXPECT_EQ(turn, 9);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(SideRecord.computer(1), 0);
  ASSERT_EQ(depths.size(), 8u) << "the player control window after each of the eight turns";
  for (uintptr_t depth : depths) EXPECT_EQ(depth, depths.front());
}

// The loop cannot be entered again from an event it serves; and when the game is left meanwhile it
// stops, touching nothing of the freed tables.
TEST_F(TurnWorld, TheLoopRefusesReentryAndStopsWhenTheGameIsLeft) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  int reentered = 0;
  on_window = [&](Form& form) {
    if (!dynamic_cast<MessageWindow*>(&form)) return;
    const int16_t t = turn, s = current_side;
    EXPECT_TRUE(TurnLoopRunning());
    Form1->EndTurn();
    Form1->EndButton();
    if (turn == t && current_side == s) ++reentered;
  };
  Form1->EndTurn();
  EXPECT_EQ(reentered, 1);
  EXPECT_EQ(Count("confirmation"), 0) << "the end-turn command asks nothing while the loop runs";
  EXPECT_FALSE(TurnLoopRunning());

  on_window = [](Form& form) {
    if (dynamic_cast<MessageWindow*>(&form)) Form1.Unload();
  };
  Form1->EndTurn();
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_FALSE(TurnLoopRunning());
}

// Every nation of the side to move brings its reinforcements when their turn comes, not only the
// nation acting for the side; the other side's wait for their own side's start.
TEST_F(TurnWorld, EachNationOfTheSideBringsItsReinforcements) {
  Make({{North(), 1, 1}, {South(), 6, 4}, {North(4, 2), -1, -1}, {South(6), -1, -1}});
  for (int u : {3, 4}) SetUnitFields(u, {{UnitField::EnterTurn, 2}, {UnitField::mapx, 3}, {UnitField::mapy, 3}});
  unit_table(4, UnitField::mapx) = 5;
  turn = 1;
  current_side = 2;
  Form1->EndTurn();
  EXPECT_EQ(current_nation, 1) << "Alvora acts for the North";
  EXPECT_EQ(unit_table(3, UnitField::status), 0);
  EXPECT_EQ(ground_stack(3, 3), 3);
  EXPECT_EQ(unit_table(3, UnitField::EnterTurn), 0);
  EXPECT_EQ(unit_table(4, UnitField::status), -2) << "the South's unit waits for the South's turn";
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Re-inforcements have arrived.");
  Form1->EndTurn();
  EXPECT_EQ(ground_stack(5, 3), 4);
  EXPECT_EQ(ShownBoxes().size(), 2u);
}

// A reinforcement whose entry hex an enemy holds, or whose stack has no room for it within the stack
// limit (no more than 30 fighting units, of no more than 30 strength; a leader, a depot, weighs nothing
// and finds room in any stack, however many stand there): round an enemy on the edge it walks along it,
// each step to either side by a fresh draw, at most once round; a full hex, or an enemy inland, gives the
// nearest hex no enemy heads and with room, on the edge first from an edge hex; the whole edge held, the
// nearest such hex inland; with no room on the whole map it waits a turn.
TEST_F(TurnWorld, ReinforcementsGoRoundAnEnemyOrAFullHexAtTheirEntryHex) {
  auto first_draws = [](std::vector<int> wanted) {
    for (uint64_t seed = 0;; ++seed) {
      SeedRandom(seed);
      bool match = true;
      for (int w : wanted) match = match && static_cast<int>(2 * Rnd() + 1) == w;
      if (match) return seed;
    }
  };
  WorldUnit leader = North(3), aircraft = North();
  leader.clss = 20;
  aircraft.layer = 1;
  const std::vector<WorldUnit> thirty(30, North(1)), thirty_leaders(30, leader), thirty_aircraft(30, aircraft);
  struct Case {
    const char* name;
    int entry_x, entry_y;
    std::vector<std::pair<int, int>> enemies;
    std::vector<int> draws;
    int x, y;
    std::vector<WorldUnit> at_entry = {};  // units of its own side standing at the entry hex
    WorldUnit arriving = North();
  } cases[] = {
      {"top-right corner, clockwise", 7, 0, {{7, 0}}, {1}, 7, 1},
      {"top-right corner, counter-clockwise", 7, 0, {{7, 0}}, {2}, 6, 0},
      {"top row, a step each way and back", 3, 0, {{3, 0}, {4, 0}}, {1, 2, 2}, 2, 0},
      {"inland", 3, 3, {{3, 3}}, {}, 3, 2},
      {"thirty units of its side, inland", 3, 3, {}, {}, 3, 2, thirty},
      {"thirty units of its side, at a corner", 7, 0, {}, {}, 7, 1, thirty},
      {"top row held, the walk east ends at a hex with room", 3, 0, {{3, 0}}, {1}, 4, 0},
      {"strength 26 of its side", 3, 3, {}, {}, 3, 2, {North(26)}},
      {"strength 25 of its side: room for 5 more", 3, 3, {}, {}, 3, 3, {North(25)}},
      {"a leader beside thirty fighting units", 3, 3, {}, {}, 3, 3, thirty, leader},
      {"a leader beside thirty leaders", 3, 3, {}, {}, 3, 3, thirty_leaders, leader},
      {"an aircraft over thirty units", 3, 3, {}, {}, 3, 3, thirty, aircraft},
      {"an aircraft among thirty aircraft", 3, 3, {}, {}, 3, 2, thirty_aircraft, aircraft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Placed> units = {{c.arriving, -1, -1}};
    for (const auto& [x, y] : c.enemies) units.push_back({South(), x, y});
    for (const WorldUnit& unit : c.at_entry) units.push_back({unit, c.entry_x, c.entry_y});
    Make(units);
    int16_t x = static_cast<int16_t>(c.entry_x), y = static_cast<int16_t>(c.entry_y);
    SeedRandom(first_draws(c.draws));
    EXPECT_TRUE(FindEntryHex(1, x, y));
    EXPECT_EQ((std::pair<int, int>{x, y}), (std::pair<int, int>{c.x, c.y}));
    TearDown();
    SetUp();
  }

  // The whole edge held: one round, then the nearest hex inland. Every hex of the map full: the nearest
  // hex looked for over the whole map, then the unit waits for the next turn.
  for (const bool enemies : {true, false}) {
    SCOPED_TRACE(enemies ? "the edge held" : "every hex full");
    std::vector<Placed> units = {{North(), -1, -1}};
    for (int x = 0; x <= 7; ++x)
      for (int y = 0; y <= 5; ++y) {
        const bool edge = x == 0 || y == 0 || x == 7 || y == 5;
        if (!enemies) units.push_back({North(30), x, y});
        else if (edge) units.push_back({South(), x, y});
      }
    Make(units);
    const int16_t entry_x = enemies ? 0 : 3;
    SetUnitFields(1, {{UnitField::EnterTurn, 3}, {UnitField::mapx, entry_x}, {UnitField::mapy, 2}});
    turn = 3;
    current_side = 1;
    ArriveReinforcements();
    if (enemies) {
      EXPECT_EQ(unit_table(1, UnitField::status), 0);
      EXPECT_EQ((std::pair<int, int>{unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy)}), (std::pair<int, int>{1, 2}));
      EXPECT_EQ(ShownBoxes().size(), 1u);
    } else {
      EXPECT_EQ(unit_table(1, UnitField::status), -2);
      EXPECT_EQ(unit_table(1, UnitField::EnterTurn), 4);
      EXPECT_TRUE(ShownBoxes().empty());
    }
    TearDown();
    SetUp();
  }
}

// Reinforcements due at a hex that has no room for them all come on at their turn, each in the nearest
// hex with room for it: on the edge first when they enter there, then inland. Units of strength 5, six to
// a hex: 60 and 200 at an edge hex of the 8 x 6 map (its 24 edge hexes hold 144, the rest come on
// inland), 60 at a corner, 60 inland, 60 aircraft over a hex their side's ground units fill, 60 beside
// the ground of a neutral nation (columns 0 and 1 but the entry hex), where they never come on, and 60
// at an edge hex an enemy holds, which go round it along the edge and on from where the walk ends.
TEST_F(TurnWorld, ReinforcementsDueAtAFullHexComeOnAtTheirTurnInTheNearestHexesWithRoom) {
  using namespace UnitField;
  WorldUnit aircraft = North();
  aircraft.layer = 1;
  struct Case {
    const char* name;
    int units;
    int entry_x, entry_y;
    WorldUnit arriving = North();
    bool enemy_at_entry = false;
    int ground_units_at_entry = 0;
    bool neutral_beside = false;
  } cases[] = {
      {"60 at an edge hex", 60, 0, 2},
      {"200 at an edge hex", 200, 0, 2},
      {"60 at a corner", 60, 7, 0},
      {"60 inland", 60, 3, 3},
      {"60 aircraft over thirty units", 60, 0, 2, aircraft, false, 30},
      {"60 round an enemy", 60, 3, 0, North(), true},
      {"60 beside neutral ground", 60, 0, 2, North(), false, 0, true},
  };
  const auto on_edge = [](int x, int y) { return x == 0 || y == 0 || x == map_max_x || y == map_max_y; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arrivals, then one more of their kind that stays off the map, to ask where one would have room.
    std::vector<Placed> units(static_cast<size_t>(c.units + 1), Placed{c.arriving, -1, -1});
    if (c.enemy_at_entry) units.push_back({South(), c.entry_x, c.entry_y});
    for (int k = 0; k < c.ground_units_at_entry; ++k) units.push_back({North(1), c.entry_x, c.entry_y});
    Make(units);
    for (int u = 1; u <= c.units; ++u)
      SetUnitFields(u, {{EnterTurn, 3}, {mapx, c.entry_x}, {mapy, c.entry_y}});
    // Estrava, at peace with Alvora and no longer its ally, holds the ground beside the entry hex.
    const auto neutral = [&](int x, int y) { return c.neutral_beside && x <= 1 && !(x == c.entry_x && y == c.entry_y); };
    if (c.neutral_beside) {
      alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
      for (int x = 0; x <= map_max_x; ++x)
        for (int y = 0; y <= map_max_y; ++y)
          if (neutral(x, y)) control_map.Cell(x, y, 0) = 2;
    }
    const auto probe = static_cast<int16_t>(c.units + 1);
    turn = 3;
    current_side = 1;
    ArriveReinforcements();
    for (int u = 1; u <= c.units; ++u) {
      ASSERT_EQ(unit_table(u, status), 0) << "unit " << u << " has come";
      EXPECT_EQ(unit_table(u, EnterTurn), 0) << "unit " << u;
    }
    EXPECT_EQ(ShownBoxes().size(), 1u);
    // How far a hex lies in the order the arrivals fill the map: the edge's hexes before the others
    // for an entry hex on the edge, each by its distance.
    const auto rank = [&](int x, int y) {
      const bool inland_after_edge = on_edge(c.entry_x, c.entry_y) && !on_edge(x, y);
      return (inland_after_edge ? 100 : 0) + HexDistance(c.entry_x, c.entry_y, x, y);
    };
    const VbTable<int16_t>& stacks = c.arriving.layer == 1 ? air_stack : ground_stack.Table();
    int farthest = 0;
    for (int u = 1; u <= c.units; ++u) farthest = std::max(farthest, rank(unit_table(u, mapx), unit_table(u, mapy)));
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        const StackLoad load = LoadOfChain(stacks(x, y));
        EXPECT_LE(load.fighting, 30) << "hex (" << x << ", " << y << ")";
        EXPECT_LE(load.weight, 30) << "hex (" << x << ", " << y << ")";
        if (neutral(x, y)) {
          EXPECT_EQ(stacks(x, y), 0) << "neutral ground at (" << x << ", " << y << ")";
          continue;
        }
        if (c.enemy_at_entry) continue;  // the walk round the enemy ends on either side at random
        if (rank(x, y) < farthest) {
          EXPECT_FALSE(HexStackHasRoomFor(probe, x, y)) << "hex (" << x << ", " << y << ") is nearer and has room";
        }
      }
    if (c.enemy_at_entry) {
      EXPECT_EQ(ground_stack(c.entry_x, c.entry_y), c.units + 2) << "the enemy alone holds the entry hex";
      EXPECT_EQ(unit_table(c.units + 2, next_unit), 0);
    }
    TearDown();
    SetUp();
  }
}

// A reinforcement comes on where its class may stand: a land unit whose entry hex lies at sea comes
// ashore at the nearest edge hex of land, a ship whose entry hex is ashore puts to sea, an aircraft
// arrives where it was sent; a walk round an enemy passes over the sea. Column 0 and the top row's
// hexes 2 and 4 are sea.
TEST_F(TurnWorld, AReinforcementComesOnWhereItsClassMayStand) {
  struct Case {
    const char* name;
    int16_t layer, mode;
    int entry_x, entry_y;
    bool enemy_at_entry;
    int x, y;
  } cases[] = {
      {"a land unit sent to sea", 0, Mode::foot, 0, 2, false, 1, 0},
      {"a ship sent ashore", 0, Mode::naval, 1, 5, false, 0, 5},
      {"an aircraft over the sea", 1, Mode::air, 0, 2, false, 0, 2},
      {"round an enemy, west over the sea", 0, Mode::foot, 3, 0, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldUnit arriving = North();
    arriving.layer = c.layer;
    std::vector<Placed> units = {{arriving, -1, -1}};
    if (c.enemy_at_entry) units.push_back({South(), c.entry_x, c.entry_y});
    Make(units);
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(0, y, 0) = Terrain::sea;
    terrain_map.Cell(2, 0, 0) = terrain_map.Cell(4, 0, 0) = Terrain::sea;
    SetUnitFields(1, {{UnitField::move_mode, c.mode}, {UnitField::EnterTurn, 2}, {UnitField::mapx, static_cast<int16_t>(c.entry_x)},
                      {UnitField::mapy, static_cast<int16_t>(c.entry_y)}});
    SeedRandom(1);
    turn = 2;
    current_side = 1;
    ArriveReinforcements();
    EXPECT_EQ(unit_table(1, UnitField::status), 0);
    EXPECT_EQ((std::pair<int, int>{unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy)}),
              (std::pair<int, int>{c.x, c.y}));
    TearDown();
    SetUp();
  }
}

// When the deployment ends, every unit not yet turned faces the nearest enemy unit (its covered arc
// that direction, its counter turned to it); a unit already turned keeps its arc, and one with no enemy
// on the map stays as it was. A reinforcement faces the nearest enemy when it comes on, one that came on
// before it in the same turn too.
TEST_F(TurnWorld, TheForcesFaceEachOtherFromTheStart) {
  Make({{North(), 1, 1}, {North(), 1, 4}, {South(), 5, 1}, {South(), 6, 4}, {North(), -1, -1}, {North(5, 2), -1, -1},
        {North(), -1, -1}});
  for (int u : {5, 7}) SetUnitFields(u, {{UnitField::EnterTurn, 2}, {UnitField::mapx, 7}, {UnitField::mapy, 3}});
  SetUnitFields(6, {{UnitField::EnterTurn, 2}, {UnitField::mapx, 7}, {UnitField::mapy, 2}});
  unit_table(2, UnitField::vca) = 3;
  for (int u = 1; u <= 5; ++u) unit_table(u, UnitField::facing) = 5;  // no side yet
  EndDeployment();
  struct Faced {
    int unit;
    int16_t vca, facing;
  } expected[] = {
      {1, 1, 1},  // east of it the South at (5, 1): south-east, the counter turned right
      {2, 3, 5},  // turned already
      {3, 3, 0},  // west of it the North at (1, 1): south-west, turned left
      {4, 4, 0},  // the North at (1, 4): north-west
  };
  for (const Faced& f : expected) {
    SCOPED_TRACE(f.unit);
    EXPECT_EQ(unit_table(f.unit, UnitField::vca), f.vca);
    EXPECT_EQ(unit_table(f.unit, UnitField::facing), f.facing);
  }
  EXPECT_EQ(unit_table(5, UnitField::vca), 0) << "still waiting off the map";

  turn = 2;
  current_side = 1;
  // Estrava's reinforcement at (7, 2) comes on between two of Alvora's at (7, 3), at war with Alvora.
  SetAtWar(1, 2);
  ArriveReinforcements();
  int16_t toward = 0;
  GetHexDirection(7, 3, 6, 4, toward);
  EXPECT_EQ(unit_table(5, UnitField::vca), toward) << "toward the South at (6, 4), the nearest";
  EXPECT_NE(toward, 0);
  EXPECT_EQ(unit_table(7, UnitField::vca), HexDirection::north) << "toward Estrava's unit that came on at (7, 2)";
}

// Units waiting off the map come on when their turn has come; a leader killed before stays off.
TEST_F(TurnWorld, WaitingUnitsComeOnButKilledLeadersStayOff) {
  WorldUnit leader = North(0);
  leader.clss = 20;
  Make({{North(), -1, -1}, {leader, -1, -1}, {South(), -1, -1}, {North(), -1, -1}});
  SetUnitFields(1, {{UnitField::EnterTurn, -1}, {UnitField::mapx, 2}, {UnitField::mapy, 2}});
  SetUnitFields(2, {{UnitField::EnterTurn, 0}, {UnitField::mapx, 2}, {UnitField::mapy, 3}});
  SetUnitFields(3, {{UnitField::EnterTurn, 0}, {UnitField::mapx, 5}, {UnitField::mapy, 3}});
  SetUnitFields(4, {{UnitField::EnterTurn, 2}, {UnitField::mapx, 3}, {UnitField::mapy, 3}});
  PlaceWaitingUnits(2);
  EXPECT_EQ(ground_stack(2, 2), 1);
  EXPECT_EQ(unit_table(1, UnitField::EnterTurn), 0);
  EXPECT_EQ(ground_stack(2, 3), 0) << "no killed leader comes back";
  EXPECT_EQ(ground_stack(5, 3), 3);
  EXPECT_EQ(ground_stack(3, 3), 0) << "turn 2 has not come";
  EXPECT_EQ(SideRecord.computer(0), 1);
}

// The scenario's bonus points of this turn go to the first record's nation of the side to move; a
// record of another side is passed over, and a record cut short by the file's end is not read.
TEST_F(TurnWorld, BonusPointsComeFromTheScenariosPptFile) {
  struct Case {
    const char* name;
    std::string file;
    int32_t alvora, estrava;
  } cases[] = {
      {"two records of one turn and side", "\"Bonus\"\r\n2,1,100\r\n2,2,50\r\n", 110, 10},
      {"another side's record first", "\"Bonus\"\r\n2,3,70\r\n2,2,50\r\n", 10, 60},
      {"fraction rounded, other turns passed", "\"Bonus\"\r\n1,1,5\r\n2,1,2.5\r\n", 12, 10},
      {"a cut file", "\"Bonus\"\r\n3,1,9\r\n2,1", 10, 10},
      {"a heading alone", "\"Bonus\"", 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({{North(), 1, 1}, {South(), 6, 4}});
    folder.Write("scenario/test_shore.ppt", c.file);
    NationRecord.production_points(1) = 10;
    NationRecord.production_points(2) = 10;
    turn = 2;
    current_side = 1;
    Form1->Check_Bonus_Prestige();
    EXPECT_EQ(NationRecord.production_points(1), c.alvora);
    EXPECT_EQ(NationRecord.production_points(2), c.estrava);
    EXPECT_TRUE(ShownBoxes().empty());
    TearDown();
    SetUp();
  }
}

// The scenario's .scr file gives a side its unit slots on a turn: each record of turn, side, core and
// auxiliary slots for this turn and the side to move sets them; another turn's or side's records are
// passed over, a record cut short is not read; beside a .ppt file as without one.
TEST_F(TurnWorld, UnitSlotsComeFromTheScenariosScrFile) {
  struct Case {
    const char* name;
    std::string file;
    bool with_ppt;
    int core, aux;
  } cases[] = {
      {"this turn and side", "2,1,6,3\r\n", false, 6, 3},
      {"another turn's and side's passed over", "1,1,9,9\r\n2,2,8,8\r\n2,1,4,2\r\n3,1,7,7\r\n", false, 4, 2},
      {"a cut record", "2,1,5", false, 0, 0},
      {"beside bonus points", "2,1,5,1\r\n", true, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({{North(), 1, 1}, {South(), 6, 4}});
    folder.Write("scenario/test_shore.scr", c.file);
    if (c.with_ppt) folder.Write("scenario/test_shore.ppt", "\"Bonus\"\r\n2,1,100\r\n");
    NationRecord.production_points(1) = 10;
    turn = 2;
    current_side = 1;
    Form1->Check_Bonus_Prestige();
    EXPECT_EQ(SideRecord.core_slots(1), c.core);
    EXPECT_EQ(SideRecord.aux_slots(1), c.aux);
    EXPECT_EQ(SideRecord.core_slots(2), 0);
    EXPECT_EQ(NationRecord.production_points(1), c.with_ppt ? 110 : 10);
    EXPECT_TRUE(ShownBoxes().empty());
    TearDown();
    SetUp();
  }
}

// The objective check at a scenario's opening: an occupied objective of a nation that is not the
// occupant's ally goes to the occupant (home first when the occupant's side is the home side); an
// ally's objective keeps its owner and its turns held.
TEST_F(TurnWorld, OccupiedObjectivesGoToTheRightNation) {
  Make({{North(), 2, 2}, {South(), 4, 4}, {North(), 6, 1}});
  objective_count = 3;
  objectives.Redim(3, 5);
  const int rows[3][6] = {{2, 2, 3, 2, 1, 5}, {4, 4, 1, 1, 1, 5}, {6, 1, 2, 1, 2, 5}};
  for (int k = 1; k <= 3; ++k)
    for (int f = 0; f <= 5; ++f) objectives(k, f) = static_cast<int16_t>(rows[k - 1][f]);
  control_map.Cell(2, 2, 0) = 3;
  control_map.Cell(4, 4, 0) = 1;
  control_map.Cell(6, 1, 0) = 2;
  turn = 1;
  current_side = 0;
  Form1->CheckObjectives();
  EXPECT_EQ(Form1->Label3->Caption(), "Checking Objectives");
  EXPECT_EQ((std::vector<int>{objectives(1, 2), objectives(1, 3), control_map(2, 2, 0), objectives(1, 5)}),
            (std::vector<int>{1, 1, 1, 0}))
      << "back to its home nation";
  EXPECT_EQ((std::vector<int>{objectives(2, 2), objectives(2, 3), control_map(4, 4, 0), objectives(2, 5)}),
            (std::vector<int>{3, 2, 3, 0}))
      << "taken by the enemy on it";
  EXPECT_EQ((std::vector<int>{objectives(3, 2), objectives(3, 3), control_map(6, 1, 0), objectives(3, 5)}),
            (std::vector<int>{2, 1, 2, 5}))
      << "an ally's objective stays as it is";
}

// The supply banner names the phase and the side, and leaves the supply option and the pointer as
// they were.
TEST_F(TurnWorld, TheSupplyBannerKeepsTheOptionAndThePointer) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Supply_Rules = 2;
  turn = 2;
  current_side = 2;
  Form1->EndTurn();
  EXPECT_EQ(Supply_Rules, 2);
  EXPECT_EQ(Form1->Label3->Caption(), "Supply Phase: North");
  EXPECT_EQ(Form1->Picture1->MousePointer(), vbArrow);
  EXPECT_EQ(computer_busy, 0);
}

// The end-turn command asks first; no keeps the turn. During the home-objective selection it only asks
// whether to leave the selection.
TEST_F(TurnWorld, TheEndTurnCommandAsksFirst) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  shown.clear();
  confirmation_answers = {false};
  Form1->EndButton();
  EXPECT_EQ(current_side, 1);
  ASSERT_EQ(Count("confirmation"), 1);
  EXPECT_EQ(shown[0].text, "Are you sure you want to end your turn ?");

  objective_selection = -1;
  objectives_to_select = 2;
  shown.clear();
  confirmation_answers = {false};
  Form1->EndButton();
  ASSERT_EQ(Count("confirmation"), 1);
  EXPECT_EQ(shown[0].kind, 12);
  EXPECT_EQ(current_side, 1);
  objective_selection = objectives_to_select = 0;

  shown.clear();
  confirmation_answers = {true};
  unit_table(1, UnitField::order) = 13;
  Form1->EndButton();
  EXPECT_EQ(current_side, 2);
  EXPECT_EQ(unit_table(1, UnitField::order), 0) << "the skip order is over with the turn";
}

// E pressed again while the end-turn question is up (two quick presses): the question is asked once,
// in its own words, and only the side that was asked for ends its turn.
TEST_F(TurnWorld, ASecondEWhileTheQuestionIsUpIsDropped) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  shown.clear();
  int asked = 0;
  on_window = [&](Form& form) {
    if (!dynamic_cast<ConfirmationWindow*>(&form)) return;
    if (++asked == 1) SendKey(*Form1, 'E');
  };
  confirmation_answers = {true, true};
  SendKey(*Form1, 'E');
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(Texts("confirmation"), std::vector<std::string>{"Are you sure you want to end your turn ?"});
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 2) << "the South plays its turn";
  for (const ShownWindow& window : shown) EXPECT_NE(window.window, "other") << window.text;
  on_window = nullptr;
  SendKey(*Form1, 'E');
  EXPECT_EQ(Count("confirmation"), 2) << "the next end-turn command asks again";
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(turn, 2);
}

// A yes to the end of the turn takes the side's unit off the screen: the unit info window closes with
// its marker, and the next side starts with empty active and hovered unit labels.
TEST_F(TurnWorld, AYesToEndTheTurnLeavesNothingOfTheUnitsOnScreen) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  MouseUpOn(*Form1->Label5[15], vbLeftButton, 5, 5);  // the info button
  int32_t px = 0, py = 0;
  HexPicturePosition(1, 1, px, py);
  MouseMoveOn(*Form1->Picture1, static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
  ASSERT_TRUE(Form7.Loaded());
  ASSERT_TRUE(Form1->Label9->Visible());
  ASSERT_NE(Form1->Label4->Caption(), "");
  MouseDownOn(*Form1->Picture1, vbLeftButton, static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
  ASSERT_EQ(cur_unit, 1);
  ASSERT_NE(Form1->Label1->Caption(), "");
  confirmation_answers = {true};
  SendKey(*Form1, 'E');
  EXPECT_EQ(current_side, 2);
  EXPECT_FALSE(Form7.Loaded());
  EXPECT_FALSE(Form1->Label9->Visible());
  EXPECT_EQ(Form1->Label1->Caption(), "");
  EXPECT_EQ(Form1->Label4->Caption(), "");
}

// A battle in which every side is gone (nothing left but losses) ends at its last turn like any other,
// and nobody has won it.
TEST_F(TurnWorld, ABattleWithEverySideGoneEndsAtItsLastTurn) {
  Make({{North(0), -1, -1}, {South(0), -1, -1}});
  NationRecord.factors_lost(1, 0) = 5;
  NationRecord.factors_lost(3, 0) = 5;
  last_turn = 4;
  turn = 2;
  current_side = 1;
  Form1->EndTurn();
  EXPECT_EQ(turn, last_turn + 1);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(Texts("message"), (std::vector<std::string>{"North: Loss", "South: Loss"})) << "the scenario is judged";
  Form1->EndTurn();
  EXPECT_EQ(return_to_start, -1) << "and the game goes back to the start window";
}

// In a game played by e-mail the turn is not ended here: the e-mail save window is shown instead.
TEST_F(TurnWorld, PlayByEmailSavesTheTurnInsteadOfEndingIt) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  pbem_mode = -1;
  shown.clear();
  confirmation_answers = {true};
  Form1->EndButton();
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(turn, 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].window, "other");
  EXPECT_EQ(return_to_start, 0) << "nothing was saved";
}

// The AI options command: a side handed to the computer is played and ended at once; in the turn
// loop the command does nothing.
TEST_F(TurnWorld, ASideHandedToTheComputerEndsItsTurn) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  on_window = [](Form& form) {
    if (dynamic_cast<PlayerControlWindow*>(&form)) SideRecord.computer(1) = 1;
  };
  Form1->AIoptions();
  EXPECT_EQ(current_side, 2);
  EXPECT_EQ(turn, 1);
}

// The numbered autosave and the side's autosave at each change of side.
TEST_F(TurnWorld, AutosavesAreWrittenUnderTheirNames) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  Form1->AutoSaveGame();
  EXPECT_TRUE(folder.Exists("sav/autosav1.sav"));
  EXPECT_EQ(Form1->Label3->Caption(), "Saving game as autosav1.sav");
  AutoSave = 1;
  Form1->EndTurn();
  EXPECT_TRUE(folder.Exists("sav/Northauto.sav")) << "the side that ended";
  EXPECT_TRUE(folder.Exists("sav/Southauto.sav")) << "the person's side that starts";
  EXPECT_TRUE(ShownBoxes().empty());
}

// The turn-start snapshot: written, then appended to a save of the game, which is put back in the
// state of the snapshot; a short snapshot is named and changes nothing.
TEST_F(TurnWorld, TheTurnStartSnapshotGoesRound) {
  Make({{North(), 1, 1}, {South(), 6, 4}});
  Form1->EndTurn();
  pbem_file = GamePath("\\sav\\start.snap");
  Form1->Savestart();
  UnlinkUnitFromHex(1);
  PlaceUnitInHex(2, 2, 1);
  Form1->SaveEnd();
  EXPECT_EQ(ground_stack(1, 1), 1);
  EXPECT_EQ(ground_stack(2, 2), 0);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 1);
  EXPECT_FALSE(folder.Exists("temp.sav"));
  EXPECT_TRUE(ShownBoxes().empty());

  folder.Write("sav/start.snap", "short");
  UnlinkUnitFromHex(1);
  PlaceUnitInHex(2, 2, 1);
  Form1->SaveEnd();
  EXPECT_EQ(ground_stack(2, 2), 1) << "nothing changed";
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("start.snap"), std::string::npos);
  EXPECT_EQ(folder.Read("sav/start.snap"), "short");
}

}  // namespace
