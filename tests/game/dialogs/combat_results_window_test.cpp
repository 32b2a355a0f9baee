#include "game/dialogs/combat_results_window.h"

#include <gtest/gtest.h>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/fire/fire_results.h"
#include "platform/forms/constants.h"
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
