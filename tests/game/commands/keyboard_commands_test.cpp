// The main map window's keyboard commands, pressed as a person presses them: the key table against the
// command each key reaches (other subsystems' commands seen through what their bodies do now), the keys
// while the computer moves and quitting then, the brigade merge, the supply view and the class filter.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "game/commands/keyboard_commands.h"
#include "game/commands/main_map_window.h"
#include "game/commands/organization_window.h"
#include "game/computer/ai_step_log.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/support/command_world.h"

namespace {

constexpr int kShift = vbShiftMask;

// One row of the key table: the key, its shift state, what the world holds first, and what must hold
// afterwards.
struct KeyCase {
  const char* what;
  int key;
  int shift;
  std::function<void()> before;
  std::function<void()> after;
};

class KeyCommands : public CommandWorld {};

// Every key of the table reaches its command. Each row starts from the same world: two Alvoran units
// (a rifle company and a tank) and an Estravan company of side 1, a Belmark company of side 2; the rifle
// company is the active unit unless the row says otherwise.
TEST_F(KeyCommands, EachKeyReachesItsCommand) {
  auto unit = [](int u, int field) -> int16_t& { return unit_table(u, field); };
  const std::vector<KeyCase> cases = {
      {"Shift+K switches kamikaze mode on", 'K', kShift, [] {},
       [] {
         EXPECT_EQ(kamikaze_mode, -1);
         EXPECT_EQ(Form1->Label3->Caption(), "Kamikaze Mode ON");
         EXPECT_EQ(Form1->Label10->Caption(), "Kamikaze Mode ON");
       }},
      {"Shift+K switches it off again", 'K', kShift, [] { kamikaze_mode = -1; },
       [] { EXPECT_EQ(Form1->Label3->Caption(), "kamikaze Mode OFF"); }},
      {"Shift+K works before any side plays", 'K', kShift, [] { current_side = 0; },
       [] { EXPECT_EQ(kamikaze_mode, -1); }},
      {"no other key works before any side plays", 'F', 0, [] { current_side = 0; },
       [&] { EXPECT_EQ(unit(1, UnitField::moved), 0); }},
      {"space gives a unit without orders the skip order, and moves on", vbKeySpace, 0, [] {},
       [&] {
         EXPECT_EQ(unit(1, UnitField::order), 13);
         EXPECT_EQ(cur_unit, 2);
       }},
      {"space keeps a standing order", vbKeySpace, 0, [&] { unit(1, UnitField::order) = 11; },
       [&] { EXPECT_EQ(unit(1, UnitField::order), 11); }},
      {"space gives up the rail command", vbKeySpace, 0, [] { rail_move_mode = -1; },
       [] { EXPECT_EQ(rail_move_mode, 0); }},
      {"N moves on", 'N', 0, [] { rail_move_mode = -1; },
       [&] {
         EXPECT_EQ(cur_unit, 2);
         EXPECT_EQ(unit(1, UnitField::order), 0);
         EXPECT_EQ(rail_move_mode, 0);
       }},
      {"B goes back, round past the last unit to Alvora's tank", 'B', 0, [] {}, [] { EXPECT_EQ(cur_unit, 2); }},
      {"F finishes the active unit", 'F', 0, [] {}, [&] { EXPECT_EQ(unit(1, UnitField::moved), 9); }},
      {"F without an active unit changes nothing", 'F', 0, [] { cur_unit = 0; },
       [&] { EXPECT_EQ(unit(0, UnitField::moved), 0); }},
      {"C shows core units", 'C', 0, [] {}, [] { EXPECT_EQ(display_filter, 100); }},
      {"C again shows every unit", 'C', 0, [] { display_filter = 100; }, [] { EXPECT_EQ(display_filter, 0); }},
      {"Shift+C without a battalion found at pick-up does nothing", 'C', kShift, [] {},
       [&] { EXPECT_EQ(unit(1, UnitField::strength), 10); }},
      {"U filters the cycling by the active unit's class", 'U', 0, [] {},
       [] {
         EXPECT_EQ(display_filter, 300);
         EXPECT_EQ(Form1->Label3->Caption(), "Displaying Unit Class  0");
         EXPECT_EQ(strategic_view_open, -1);
         EXPECT_TRUE(Form18.Loaded());
       }},
      {"A shows the air layer with the air units marked", 'A', 0, [] {},
       [] {
         EXPECT_EQ(cur_layer_air, -1);
         EXPECT_EQ(display_filter, 400);
         EXPECT_EQ(strategic_view_open, -1);
         EXPECT_TRUE(Form18.Loaded());
       }},
      {"A again shows the ground and every unit", 'A', 0, [] { cur_layer_air = -1; },
       [] {
         EXPECT_EQ(cur_layer_air, 0);
         EXPECT_EQ(display_filter, 0);
       }},
      {"Z opens the strategic view", 'Z', 0, [] {},
       [] {
         EXPECT_EQ(strategic_view_open, -1);
         EXPECT_TRUE(Form18.Loaded());
       }},
      {"Z closes it", 'Z', 0, [] {
         strategic_view_open = -1;
         Form18->Show();
       },
       [] {
         EXPECT_EQ(strategic_view_open, 0);
         EXPECT_FALSE(Form18.Loaded());
       }},
      {"D under the depot rules arms the placing of a depot", 'D', 0, [] {
         Supply_Rules = 4;
         cur_unit = 0;
       },
       [] { EXPECT_EQ(map_click_mode, 1); }},
      {"D with an active unit does nothing", 'D', 0, [] { Supply_Rules = 4; }, [] { EXPECT_EQ(map_click_mode, 0); }},
      {"L shows the terrain that blocks sight", 'L', 0, [] {}, [] { EXPECT_EQ(show_los_blocking, -1); }},
      {"F3 switches the debug messages on", vbKeyF3, 0, [] {}, [] { EXPECT_EQ(debug_mode, 13); }},
      {"F3 switches them off", vbKeyF3, 0, [] { debug_mode = 13; }, [] { EXPECT_EQ(debug_mode, 0); }},
      {"F12 loads the debug window without showing it", vbKeyF12, 0, [] {},
       [] {
         EXPECT_EQ(debug_mode, 11);
         ASSERT_TRUE(Form11.Loaded());
         EXPECT_FALSE(Form11->Visible());
       }},
      {"F1 shows the display options", vbKeyF1, 0, [] {},
       [] {
         ASSERT_TRUE(ZoomOpt.Loaded());
         EXPECT_TRUE(ZoomOpt->Visible());
       }},
      {"R redraws the strategic map with its roads", 'R', 0, [] {}, [] { EXPECT_TRUE(ZoomOpt.Loaded()); }},
      {"F4 shows the objectives", vbKeyF1 + 3, 0, [] {},
       [] {
         EXPECT_EQ(dialog_kind, 1);
         EXPECT_TRUE(Form17.Loaded());
       }},
      {"F6 shows the organization window", vbKeyF1 + 5, 0, [] {}, [] { EXPECT_TRUE(Form25.Loaded()); }},
      {"X tells the supply phase", 'X', 0, [] {}, [] { EXPECT_EQ(Form1->Label3->Caption(), "Supply Phase: North"); }},
      {"T lets the computer move the active unit", 'T', 0, [] {},
       [&] { EXPECT_EQ(unit(1, UnitField::order), 13); }},
      {"T without an active unit hands nothing to the computer", 'T', 0, [] { cur_unit = 0; },
       [&] { EXPECT_EQ(unit(0, UnitField::order), 0); }},
      {"S without the supply rules does nothing", 'S', 0, [] { Supply_Rules = 1; },
       [] { EXPECT_EQ(show_range_buffer, 0); }},
      {"F11 does nothing", vbKeyF1 + 10, 0, [] {}, [] { EXPECT_EQ(cur_unit, 1); }},
      {"arrows do nothing beyond the map's edge", vbKeyLeft, 0, [] { Form1->HScroll1->SetValue(0); },
       [] { EXPECT_EQ(Form1->HScroll1->Value(), 0); }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Start({{Alvoran(), 1, 1}, {Alvoran(1), 2, 2}, {Estravan(), 3, 1}, {Belmark(), 6, 4}});
    cur_unit = 1;
    c.before();
    Press(c.key, c.shift);
    c.after();
  }
}

// The keys that ask or open a window, with what the player reads.
TEST_F(KeyCommands, KeysThatAskOrOpenAWindow) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  ScriptMsgBoxAnswers({vbNo, vbNo, vbYes, vbOK, vbOK, vbOK});
  Press(vbKeyEscape);
  Press('Q');
  Press('B', kShift);
  Press(vbKeyF3);
  Press('L');
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"Do you want to Quit the game ?", "Do you want to Quit the game ?",
                                                  "Break unit down into battalions ?",
                                                  "Have not coded yet. Please report it.", "Debug Mode ON",
                                                  "Show LOS Blocking Terrain = True"}));
  EXPECT_TRUE(Form1.Loaded()) << "no keeps the game";

  Press(vbKeyF2);
  Press('E');
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].window, "other") << "the game options";
  EXPECT_EQ(shown[1].text, "Are you sure you want to end your turn ?");
  EXPECT_EQ(current_side, 1) << "no keeps the turn";

  Press(vbKeyF1 + 4);
  EXPECT_TRUE(folder.Exists("sav/autosav1.sav"));
}

// Escape (or Q) and yes leave the game: the map window closes and the start window shows.
TEST_F(KeyCommands, QuittingLeavesForTheStartWindow) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  ProvideStartWindowFiles();
  ScriptMsgBoxAnswers({vbYes});
  Press('Q');
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded());
  EXPECT_EQ(unit_count, 0) << "the game's tables are gone";
}

// The map window's close box (a window manager's close, Alt+F4, comes the same way) asks as Escape does:
// no keeps the game; yes leaves it for the start window, or, while the computer moves, once its turn has
// returned.
TEST_F(KeyCommands, TheCloseBoxAsksBeforeLeaving) {
  struct Case {
    const char* what;
    bool computer_moves;
    int answer;
    bool left_at_once, left_later;
  };
  const Case cases[] = {{"no", false, vbNo, false, false},
                        {"yes", false, vbYes, true, false},
                        {"no while the computer moves", true, vbNo, false, false},
                        {"yes while the computer moves", true, vbYes, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
    ProvideStartWindowFiles();
    if (c.computer_moves) computer_busy = -1;
    const int units = unit_count;
    ScriptMsgBoxAnswers({c.answer});
    ClickCloseBox(*Form1);
    EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Do you want to Quit the game ?"});
    EXPECT_EQ(Form1.Loaded(), !c.left_at_once);
    EXPECT_EQ(Form4.Loaded(), c.left_at_once) << "the start window shows";
    EXPECT_EQ(unit_count, c.left_at_once ? 0 : units) << "the game's tables";
    EXPECT_EQ(quit_requested, c.left_later ? -1 : 0);
    quit_requested = 0;
    computer_busy = 0;
  }
}

// While the computer moves, a key only ends a wait and Escape or Q ask to quit; no gives the player
// the AI options, yes stops the computer's turn and leaves only once it has returned.
TEST_F(KeyCommands, WhileTheComputerMovesOnlyWaitsAndQuittingWork) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  computer_busy = -1;
  dialog_answer = 13;
  Press('F');
  EXPECT_EQ(unit_table(1, UnitField::moved), 0);
  EXPECT_EQ(dialog_answer, 0) << "the wait is over";

  ScriptMsgBoxAnswers({vbNo, vbYes});
  Press(vbKeyEscape);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].window, "player control");
  Press(vbKeyEscape);
  EXPECT_EQ(quit_requested, -1);
  EXPECT_TRUE(Form1.Loaded()) << "the computer's turn still holds the tables";
  EXPECT_EQ(unit_count, 2);
  computer_busy = 0;
}

// Quitting while the computer moves a nation of the side: the key arrives while the computer's turn
// serves the window; the turn stops after that nation, and the game is left once the end-turn command
// has returned.
TEST_F(KeyCommands, QuittingWhileTheComputerMovesWaitsForItsTurnToEnd) {
  Start({{Alvoran(), 1, 1}, {Estravan(), 3, 1}, {Belmark(), 6, 4}});
  ProvideStartWindowFiles();
  NationRecord.ai_posture(2) = 1;  // Estrava moves by the computer when North ends its turn
  AutoSave = 1;                    // the loop saves when a side ends and when a person's side starts
  // Yes to the end of the turn, and the player presses Escape just after.
  on_window = [](Form& form) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
      MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
      MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
      PostKey(*Form1, vbKeyEscape);
    }
  };
  ScriptMsgBoxAnswers({vbYes});
  Press('E');
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Do you want to Quit the game ?"});
  EXPECT_TRUE(folder.Exists("sav/Northauto.sav")) << "the turn loop had begun";
  EXPECT_FALSE(folder.Exists("sav/Southauto.sav")) << "it stopped with the computer's turn: South never started";
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded());
  EXPECT_EQ(quit_requested, 0);
}

// Closing the window while the computer moves a nation of the side: the close box is clicked during the
// local attacks, and the computer's turn serves it at its pause; the tables stay until the turn has run
// to its end and stopped after that nation, and the game is left once the end-turn command has returned.
TEST_F(KeyCommands, ClosingTheWindowWhileTheComputerMovesWaitsForItsTurnToEnd) {
  Start({{Alvoran(), 1, 1}, {Estravan(), 3, 1}, {Belmark(), 6, 4}});
  ProvideStartWindowFiles();
  NationRecord.ai_posture(2) = 1;
  AutoSave = 1;
  confirmation_answers = {true};
  bool tables_at_last_step = false;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (step == "AiLocalAttacks") PostCloseBox(*Form1);
    if (step == "AiFinalFirePass") tables_at_last_step = Form1.Loaded() && unit_count == 3 && quit_requested == -1;
  });
  Press('E');
  RecordAiSteps(false);
  EXPECT_TRUE(tables_at_last_step) << "the close waited for the computer's turn to end";
  EXPECT_TRUE(folder.Exists("sav/Northauto.sav")) << "the turn loop had begun";
  EXPECT_FALSE(folder.Exists("sav/Southauto.sav")) << "it stopped with the computer's turn: South never started";
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_EQ(quit_requested, 0);
}

// While a route solver builds its field (it lets the window repaint meanwhile), a key, a button and a
// map click return at once; afterwards they work again.
TEST_F(KeyCommands, WhileARouteSolverWorksNoCommandStarts) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  cur_unit = 1;
  Form1->ButtonStatus();
  auto release = [](int k) {
    MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  };
  {
    RouteSolverScope solving;
    Press('F');
    release(6);
    MouseDownOn(*Form1->Picture1, vbLeftButton, 40, 40);
    MouseUpOn(*Form1->Picture1, vbLeftButton, 40, 40);
    EXPECT_EQ(unit_table(1, UnitField::moved), 0) << "F refused";
    EXPECT_EQ(terrain_only, 0) << "the terrain button refused";
    EXPECT_EQ(cur_unit, 1) << "the click refused";
  }
  Press('F');
  release(6);
  EXPECT_EQ(unit_table(1, UnitField::moved), 9);
  EXPECT_EQ(terrain_only, 1);
}

// The solvers' yields serve the window's pending events once a tenth of a second has passed, and never
// in instant mode: the close box clicked meanwhile is then served (and the game is left only once the
// solver is done) or left for later (and closes the window then).
TEST_F(KeyCommands, TheSolversYieldToTheWindowOnlyOutsideInstantMode) {
  struct Case { bool instant; bool served_during_solve; };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
    SetInstantMode(c.instant);
    {
      RouteSolverScope solving;
      PostCloseBox(*Form1);
      std::this_thread::sleep_for(std::chrono::milliseconds(120));
      for (int set = 0; set < 256; ++set) YieldDuringRouteSolve();
      EXPECT_TRUE(Form1.Loaded()) << "instant mode " << c.instant;
    }
    SetInstantMode(false);
    EXPECT_EQ(quit_requested, c.served_during_solve ? -1 : 0) << "instant mode " << c.instant;
    DoEvents();
    EXPECT_EQ(Form1.Loaded(), c.served_during_solve) << "instant mode " << c.instant;
    quit_requested = 0;
    TearDown();
    SetUp();
  }
}

// Shift+C after the pick-up found a like battalion: the question of the example (units 12 and 15, five
// factors each, experience 200 and 100), and yes forms the brigade; B leaves the hex and play.
TEST_F(KeyCommands, TheBrigadeMergeOfTheExample) {
  std::vector<Placed> placed;
  for (int u = 1; u <= 15; ++u) placed.push_back({Alvoran(0, 5), -1, -1});
  placed[11] = {Alvoran(0, 5), 2, 2};
  placed[14] = {Alvoran(0, 5), 2, 2};
  placed.push_back({Belmark(), 6, 4});
  Start(placed);
  unit_table(12, UnitField::exp) = 200;
  unit_table(15, UnitField::exp) = 100;
  cur_unit = 12;
  Form1->PickUpStuff();
  ASSERT_EQ(command_state, 12);
  ASSERT_EQ(combine_partner, 15);
  EXPECT_EQ(Form1->Label8->Caption(), "Enter 'C' to Combine Bn.s");

  EXPECT_EQ(BrigadeMergeQuestion(12, 15),
            "Do you want to combine unit #  12\r and unit #  15?\rNew unit strength =  10\rnew Unit Exp =  150");
  confirmation_answers = {true};
  Press('C', kShift);
  ASSERT_EQ(Count("confirmation"), 1);
  EXPECT_EQ(shown[0].text, BrigadeMergeQuestion(12, 15));
  EXPECT_EQ(unit_table(12, UnitField::strength), 10);
  EXPECT_EQ(unit_table(12, UnitField::full_strength), 15);
  EXPECT_EQ(unit_table(12, UnitField::exp), 150);
  EXPECT_EQ(unit_table(12, UnitField::moved), 1);
  EXPECT_EQ(unit_table(15, UnitField::strength), 0);
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), std::vector<int>{12});
  EXPECT_EQ(NationRecord.units_lost(1, 0), 0) << "joining a brigade is no loss";
  EXPECT_EQ(command_state, 0);
}

// The merged experience is the mean weighted by strength, rounded half to even.
TEST_F(KeyCommands, MergedExperienceRoundsHalfToEven) {
  Start({{Alvoran(0, 1), 2, 2}, {Alvoran(0, 1), 2, 2}});
  struct Row {
    int ea, eb, expected;
  } rows[] = {{101, 100, 100}, {103, 100, 102}, {100, 100, 100}};
  for (const Row& r : rows) {
    unit_table(1, UnitField::exp) = static_cast<int16_t>(r.ea);
    unit_table(2, UnitField::exp) = static_cast<int16_t>(r.eb);
    EXPECT_EQ(MergedExperience(1, 2), r.expected) << r.ea << " and " << r.eb;
  }
}

// A partner no longer a live like battalion in the active unit's hex is refused: moved away, fallen,
// or of another class. Nothing is asked and nothing changes.
TEST_F(KeyCommands, AStalePartnerIsRefused) {
  const std::vector<std::function<void()>> spoil = {
      [] {
        UnlinkUnitFromHex(2);
        PlaceUnitInHex(4, 4, 2);
      },
      [] {
        UnlinkUnitFromHex(2);
        unit_table(2, UnitField::strength) = 0;
      },
      [] { unit_table(2, UnitField::clss) = 1; },
  };
  for (size_t k = 0; k < spoil.size(); ++k) {
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    Start({{Alvoran(0, 5), 2, 2}, {Alvoran(0, 5), 2, 2}, {Belmark(), 6, 4}});
    cur_unit = 1;
    Form1->PickUpStuff();
    ASSERT_EQ(command_state, 12);
    spoil[k]();
    confirmation_answers = {true};
    Press('C', kShift);
    EXPECT_EQ(Count("confirmation"), 0);
    EXPECT_EQ(unit_table(1, UnitField::strength), 5);
    EXPECT_EQ(unit_table(1, UnitField::full_strength), 5);
    EXPECT_EQ(command_state, 0);
  }
}

// The supply view of the key S under the stock rules: the grid that loading a saved game writes is
// shown; without the file nothing is lit and nothing is created; a grid of another map's size is
// refused; the active unit stays.
TEST_F(KeyCommands, TheSupplyGridOfTheKeyS) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  Supply_Rules = 2;
  depot_fuel_max = 24;
  cur_unit = 1;
  const std::string path = GamePath("\\ai\\supply.map");

  maze_kind = MazeKind::ground_path;
  Press('S');
  std::vector<std::string> boxes = NewBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind(path + " not found.", 0), 0u) << boxes[0];
  EXPECT_FALSE(FileExists(path)) << "nothing is created";
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(maze_kind, MazeKind::ground_path) << "the route field is untouched";
  EXPECT_EQ(cur_unit, 1);

  folder.Write("ai/supply.map", std::string(10, '\0'));
  Press('S');
  boxes = NewBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("is not a supply grid of this map"), std::string::npos) << boxes[0];
  EXPECT_EQ(show_range_buffer, 0);

  std::string grid(static_cast<size_t>(8 * 6) * 2, '\0');
  grid[2 * (3 + 8 * 2)] = 5;  // hex (3, 2): 5 hexes from a source
  folder.Write("ai/supply.map", grid);
  Press('S');
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(range_limit, 24);
  EXPECT_EQ(maze(3, 2), 5);
  EXPECT_EQ(maze(2, 3), 0);
  EXPECT_EQ(maze_kind, MazeKind::none) << "the route solvers build their fields afresh";
  EXPECT_EQ(cur_unit, 1);
}

// The key S under the depot rules shows a depot's reach by terrain and leaves it a depot that does not
// move.
TEST_F(KeyCommands, TheKeySShowsADepotsReach) {
  Start({{Alvoran(18, 1), 3, 3}, {Belmark(), 6, 4}});
  Supply_Rules = 4;
  depot_fuel_max = 4;
  SetUnitFields(1, {{UnitField::fuel, 7}, {UnitField::move_mode, 3}, {UnitField::move_rate, 0}});
  cur_unit = 1;
  Press('S');
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(range_limit, 4);
  EXPECT_EQ(maze(3, 3), 1);
  EXPECT_GT(maze(4, 3), 1) << "the neighbours lie within the depot's reach";
  EXPECT_EQ(unit_table(1, UnitField::fuel), 7);
  EXPECT_EQ(unit_table(1, UnitField::move_mode), 3);
  EXPECT_EQ(unit_table(1, UnitField::move_rate), 0);
  EXPECT_EQ(cur_unit, 1);
}

// The class filter: three presses from a tank (class 1) show classes 1, 2, 3; from class 20, the last,
// the next press wraps to class 0.
TEST_F(KeyCommands, TheClassFilterStepsAndWraps) {
  Start({{Alvoran(1), 1, 1}, {Alvoran(20, 1), 2, 2}, {Belmark(), 6, 4}});
  last_class_index = 20;
  cur_unit = 1;
  std::vector<std::string> captions;
  for (int k = 0; k < 3; ++k) {
    Press('U');
    captions.push_back(Form1->Label3->Caption());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Displaying Unit Class  1", "Displaying Unit Class  2",
                                                "Displaying Unit Class  3"}));
  display_filter = 0;
  cur_unit = 2;
  Press('U');
  EXPECT_EQ(display_filter, 320);
  Press('U');
  EXPECT_EQ(display_filter, 300);
  EXPECT_EQ(NextClassFilter(350, 0), 300) << "a filter beyond the last class wraps too";
  EXPECT_EQ(NextClassFilter(600, 0), 300) << "no active unit starts at class 0";
}

}  // namespace
