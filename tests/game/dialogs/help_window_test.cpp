#include "game/dialogs/help_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/data/game_state.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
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

// The file of optional rules that the help sends the player to is in the demo folder, as text the
// game's other text files are written in.
TEST_F(HelpWindowTest, TheDemoFolderHoldsTheRulesFileItNames) {
  dialog_kind = 13;
  Form19->Show();
  const std::string caption = Form19->Label1[28]->Caption();
  const size_t from = caption.find("\\dvt_info\\"), to = caption.find(".txt");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::string relative = caption.substr(from + 1, to + 4 - from - 1);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::string path = DemoFolder() + "/" + relative;
  ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
  const std::string text = FileText(path);
  EXPECT_NE(text.find("Game Options"), std::string::npos);
  EXPECT_NE(text.find("opt_set.txt"), std::string::npos);
  // Lines end in CR LF, as the game's text files do, and fit a plain text window.
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
    ASSERT_GT(end, start) << "a line ends without CR at byte " << end;
    EXPECT_EQ(text[end - 1], '\r') << "at byte " << end;
    EXPECT_LE(end - start, 102u) << text.substr(start, end - start);
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
}

// With its picture the window is the picture's size, the frame and every line inside it: the picture
// fills the window to its edges, with no strip of plain background beside or below it.
TEST_F(HelpWindowTest, TheWindowIsItsPicturesSizeWithTheLinesInside) {
  CopyDemoFiles(folder_.Path(), {"graphics/720x520.gif"});
  Form19->Show();
  HelpWindow& help = *Form19;
  ASSERT_TRUE(help.HasPicture());
  EXPECT_EQ(help.ScaleWidth(), help.PictureWidth());
  EXPECT_EQ(help.ScaleHeight(), help.PictureHeight());
  const Frame& frame = *help.Frame1;
  EXPECT_LE(frame.Left() + frame.Width(), help.ScaleWidth());
  EXPECT_LE(frame.Top() + frame.Height(), help.ScaleHeight());
  for (const auto& [index, label] : help.Label1) {
    EXPECT_GE(label->Left(), 0) << label->Caption();
    EXPECT_LE(label->Left() + label->Width(), frame.Width()) << label->Caption();
    EXPECT_GE(label->Top(), frame.MeasureText(frame.Caption()).height) << label->Caption() << " under the caption";
    EXPECT_LE(label->Top() + label->Height(), frame.Height()) << label->Caption();
  }
  // The window's last column and last row show the picture, not the plain background.
  const Screenshot shot = GrabScreen(help);
  ASSERT_EQ(shot.width, help.ScaleWidth());
  int plain = 0;
  for (int y = 0; y < shot.height; ++y) plain += shot.Pixel(shot.width - 1, y) == help.BackColor();
  for (int x = 0; x < shot.width; ++x) plain += shot.Pixel(x, shot.height - 1) == help.BackColor();
  EXPECT_EQ(plain, 0) << "pixels of plain background along the right and bottom edges";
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
