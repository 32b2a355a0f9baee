#include "game/dialogs/combat_results_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/fire/fire_results.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/support/temp_game_folder.h"

namespace {

class CombatResultsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    results_window_top = results_window_left = -1;
  }
  void TearDown() override {
    ResetTestHooks();
    results_window_top = results_window_left = -1;
  }
  TempGameFolder folder_;
};

TEST_F(CombatResultsTest, TheFiresLinesAreHeldAndTheWindowIsDraggedByFaceOrList) {
  AddFireResultLine("Rifles fire on Grenadiers at 400 m");
  AddFireResultLine("-----------");
  ASSERT_TRUE(Form21.Loaded());
  CombatResultsWindow& w = *Form21;
  EXPECT_FALSE(w.Visible()) << "touching the list loads the window without showing it";
  EXPECT_EQ(w.List1->ListCount(), 2);
  EXPECT_EQ(w.List1->List(0), "Rifles fire on Grenadiers at 400 m");
  w.Show();
  w.Move(3000, 1995, w.Width(), w.Height());  // whole pixels

  ScriptCursorPositions({{200, 150}, {230, 170}, {260, 160}});
  MouseDownOn(*w.List1, vbLeftButton, 10, 10);
  MouseMoveOn(*w.List1, 40, 30, vbLeftButton);
  EXPECT_EQ(w.Left(), 3000 + 30 * 15);
  EXPECT_EQ(w.Top(), 1995 + 20 * 15);
  MouseMoveOnForm(w, 5, 5, vbLeftButton);  // the face follows the same drag
  EXPECT_EQ(w.Left(), 3000 + 60 * 15);
  EXPECT_EQ(w.Top(), 1995 + 10 * 15);
  MouseUpOn(*w.List1, vbLeftButton, 40, 30);
  MouseMoveOnForm(w, 50, 50);
  EXPECT_EQ(w.Left(), 3000 + 60 * 15) << "the drag ended with the button";

  MouseMoveOn(*w.Label1, 3, 3);
  EXPECT_TRUE(w.Label1->FontBold());
  MouseMoveOn(*w.List1, 3, 3);
  EXPECT_FALSE(w.Label1->FontBold());
}

TEST_F(CombatResultsTest, FinishedClosesItAndTheNextFightFindsItWhereItWas) {
  Form21->Show();
  const int system_left = Form21->Left();
  Form21->Move(4500, 1500, Form21->Width(), Form21->Height());
  EXPECT_NE(system_left, 4500);
  ClickControl(*Form21->Label1);
  EXPECT_FALSE(Form21.Loaded());
  EXPECT_EQ(results_window_left, 4500);
  EXPECT_EQ(results_window_top, 1500);
  DeleteUnloadedForms();
  AddFireResultLine("next fight");
  EXPECT_EQ(Form21->Left(), 4500);
  EXPECT_EQ(Form21->Top(), 1500);
  EXPECT_EQ(Form21->List1->ListCount(), 1) << "the lines went with the window";
  // A place the 16-bit words cannot hold is forgotten rather than wrapped.
  Form21->Move(40000, 1500, Form21->Width(), Form21->Height());
  Unload(Form21);
  EXPECT_EQ(results_window_left, -1);
  EXPECT_EQ(results_window_top, -1);
}

// A line wider than the list's rows goes on as many rows as it needs, broken at its blanks, the rows
// after the first indented and a "Range:" leading its row with its distance; a line break inside a
// line starts a row. Each row reads whole, even once the report overflows the list and its scroll bar
// takes a share of the rows. Nothing is shortened.
TEST_F(CombatResultsTest, ALongLineGoesOnRowsThatEachReadWhole) {
  CombatResultsWindow& w = *Form21;
  w.Show();
  struct Case {
    std::string line;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"Drusian Howitzers -> Ridge Mountaineers Range: 800 meters (+-)",
       {"Drusian Howitzers -> Ridge Mountaineers", "   Range: 800 meters (+-)"}},
      {"Long Range x 1/2 = 2.5\r", {"Long Range x 1/2 = 2.5\r"}},
      {" AFV Destroyed\r", {" AFV Destroyed\r"}},
      {"Point Blank Fire x 2 = 12\rFiring Unit Pinned x 1/26\r", {"Point Blank Fire x 2 = 12", "Firing Unit Pinned x 1/26\r"}},
      {"Kestrel Heavy Flak -> Alvoran Light Armour Range: 320 meters (+-)",
       {"Kestrel Heavy Flak -> Alvoran Light Armour", "   Range: 320 meters (+-)"}},
      {"Armoured Grenadiers of the Line -> Heavy Coastal Battery of Drusia Range: 1120 meters (+-)",
       {"Armoured Grenadiers of the Line -> Heavy", "   Coastal Battery of Drusia", "   Range: 1120 meters (+-)"}},
      {"Alpha Tanks -> Bravo Tanks Range: 320 meters (+-)", {"Alpha Tanks -> Bravo Tanks", "   Range: 320 meters (+-)"}},
  };
  for (const Case& c : cases) {
    w.List1->Clear();
    w.AddLine(c.line);
    std::vector<std::string> rows;
    for (int i = 0; i < w.List1->ListCount(); ++i) rows.push_back(w.List1->List(i));
    EXPECT_EQ(rows, c.rows) << c.line;
  }
  // A report longer than the list: the scroll bar comes and every row still reads whole.
  w.List1->Clear();
  for (int k = 0; k < 20; ++k) w.AddLine("DR=6 + 2 (DRM) = 8 Target Hit(TK#) = 0 - 3 (Armor) = -3");
  ASSERT_GT(w.List1->ListCount(), 20);
  EXPECT_LT(w.List1->TextRoom().width, w.List1->RowTextRoom(1).width) << "the scroll bar has come";
  for (int i = 0; i < w.List1->ListCount(); ++i) EXPECT_EQ(HowControlCutsText(*w.List1, w.List1->List(i)), "") << i;
  // "FINISHED (NEXT)" reads on one line in bold too, over the middle of its plate.
  w.Label1->SetFontBold(true);
  EXPECT_EQ(HowControlCutsText(*w.Label1, w.Label1->Caption()), "");
  EXPECT_EQ(w.Label1->Left() + w.Label1->Width() / 2, 104 + 104 / 2);
}

class CombatResultsOnTheMap : public DemoMapWindow {};

TEST_F(CombatResultsOnTheMap, ItsKeysWorkTheMapAndTheMapClosesIt) {
  AddFireResultLine("a line");
  Form21->Show();
  const int before = Form1->HScroll1->Value();
  ASSERT_LT(before, Form1->HScroll1->Max());
  SendKey(*Form21->List1, vbKeyRight);
  EXPECT_EQ(Form1->HScroll1->Value(), before + 1) << "a key on the list scrolls the map";
  SendKey(*Form21, vbKeyLeft);
  EXPECT_EQ(Form1->HScroll1->Value(), before) << "a key on the window scrolls the map";
  Form21->Move(1200, 900, Form21->Width(), Form21->Height());
  Unload(Form1);
  EXPECT_FALSE(Form21.Loaded()) << "closing the map closes the results";
  EXPECT_EQ(results_window_left, 1200);
}

}  // namespace
