#include "game/dialogs/help_window.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temp_game_folder.h"

namespace {

class HelpWindowTest : public testing::Test {
 protected:
  void SetUp() override { ResetTestHooks(); }
  void TearDown() override { ResetTestHooks(); }
  TempGameFolder folder_;
};

TEST_F(HelpWindowTest, ListsTheMapKeysInItsFrame) {
  dialog_kind = 13;
  Form19->Show();
  HelpWindow& help = *Form19;
  EXPECT_EQ(help.Caption(), "Help");
  EXPECT_EQ(help.Frame1->Caption(), "Help - Keyboard controls");
  EXPECT_EQ(help.Frame1->Left(), 16);
  EXPECT_EQ(help.Frame1->Top(), 16);
  EXPECT_EQ(dialog_kind, 0);
  struct Line {
    int index;
    const char* caption;
  };
  for (const Line& line : {Line{0, "Up Arrow - scroll up"}, {16, "'E' - end turn"}, {15, "'G' - show units assigned to selected unit's group (if any)"},
                           {29, "'Shift+K'  - toggle kamikaze message on/off"},
                           {28, "See 'dvt game folder'\\dvt_info\\dvtrules.txt for more info on optional rules."}}) {
    EXPECT_EQ(help.Label1[line.index]->Caption(), line.caption);
    EXPECT_EQ(help.Label1[line.index]->ForeColor(), vbYellow);
  }
  EXPECT_EQ(help.Label1.Count(), 30);
  // The keys are listed down the left column in the order of the keyboard; 'G' comes after 'F'.
  EXPECT_GT(help.Label1[15]->Top(), help.Label1[17]->Top());
}

TEST_F(HelpWindowTest, OnlyItsCloseBoxClosesIt) {
  Form19->Show();
  SendKey(*Form19, vbKeyEscape);
  ClickOnForm(*Form19, vbLeftButton, 5, 5);
  EXPECT_TRUE(Form19.Loaded());
  ClickCloseBox(*Form19);
  EXPECT_FALSE(Form19.Loaded());
}

TEST_F(HelpWindowTest, ShownModallyItHoldsItsCallerUntilClosed) {
  dialog_kind = 14;
  bool was_open_while_shown = false;
  OnModalShown([&](Form& shown) {
    was_open_while_shown = shown.Caption() == "Help" && shown.Visible();
    ClickCloseBox(shown);
  });
  Form19->Show(vbModal);
  EXPECT_TRUE(was_open_while_shown);
  EXPECT_FALSE(Form19.Loaded());
  EXPECT_EQ(dialog_kind, 0);
}

}  // namespace
