// Message boxes, input boxes and the file dialog as tests see them: answered from a script,
// recorded, and giving their default button when no script is left.
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"

namespace {

class MessageBoxTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestHooks(); }
};

TEST_F(MessageBoxTest, WithoutAScriptTheDefaultButtonAnswers) {
  struct Case {
    int buttons;
    int answer;
  };
  const Case cases[] = {
      {vbOKOnly, vbOK},
      {vbOKCancel, vbOK},
      {vbOKCancel + vbDefaultButton2, vbCancel},
      {vbYesNo, vbYes},
      {vbYesNo + vbDefaultButton2 + vbQuestion, vbNo},
      {vbYesNoCancel + vbDefaultButton3, vbCancel},
      {vbYesNoCancel + vbDefaultButton2, vbNo},
      {vbOKOnly + vbDefaultButton3, vbOK},  // a default beyond the buttons falls back to the first
  };
  for (const Case& c : cases) EXPECT_EQ(MsgBox("Question", c.buttons), c.answer) << c.buttons;
}

TEST_F(MessageBoxTest, ScriptedAnswersAreTakenInOrderAndEveryBoxIsRecorded) {
  ScriptMsgBoxAnswers({vbNo, vbCancel});
  ScriptInputBoxAnswers({"Rifles", ""});
  EXPECT_EQ(MsgBox("Save the game ?", vbYesNoCancel, "Quit"), vbNo);
  EXPECT_EQ(InputBox("New name ?", "", "Old"), "Rifles");
  EXPECT_EQ(InputBox("New name ?", "Rename", "Old"), "");  // Cancel gives empty text
  EXPECT_EQ(InputBox("Strength ?", "", "10"), "10");       // no script left: the default text
  EXPECT_EQ(MsgBox("scenario\\world.dat not found."), vbCancel);
  EXPECT_EQ(MsgBox("Done"), vbOK);

  const std::vector<ShownBox>& shown = ShownBoxes();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0].title, "Quit");
  EXPECT_EQ(shown[0].buttons, vbYesNoCancel);
  EXPECT_EQ(shown[1].kind, ShownBox::kInput);
  EXPECT_EQ(shown[1].title, ProgramTitle());
  EXPECT_EQ(shown[2].title, "Rename");
  EXPECT_EQ(shown[4].prompt, "scenario\\world.dat not found.");
  EXPECT_EQ(shown[4].title, ProgramTitle());
}

TEST_F(MessageBoxTest, TheFileDialogCancelsUnlessAPathIsScripted) {
  ScriptFileDialogAnswers({"/maps/north.map"});
  EXPECT_EQ(ShowOpenFileDialog("Open", "/maps", "Maps (*.map)|*.map"), "/maps/north.map");
  EXPECT_EQ(ShowOpenFileDialog("Open", "/maps", "Maps (*.map)|*.map"), "");
  EXPECT_EQ(ShownBoxes().back().kind, ShownBox::kFileDialog);
}

}  // namespace
