// A window with one control of every kind, driven as a person drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "tests/platform/forms/sample_window.h"
#include "tests/support/temporary_folder.h"

namespace {

using Heard = std::vector<std::string>;

// Each test gets a shown window and an empty heard list. The tests compare that list whole, so a
// missing, extra or reordered event fails them.
class SampleWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Show comes before the clear, so that whatever the window notes while it loads and appears is
    // not counted as the test's own.
    SampleForm->Show();
    SampleForm->heard.clear();
  }
  void TearDown() override {
    // The quit test has already unloaded the form by the time this runs, so Unload must also
    // accept a form that is not loaded.
    Unload(SampleForm);
    ResetTestHooks();
  }
  // Bound when the fixture is constructed, before SetUp shows the form. Once a test has unloaded
  // the form, ask SampleForm and not this reference, as the quit test does.
  SampleWindow& window = *SampleForm;
};

TEST_F(SampleWindowTest, ShowsItsDesignAsLaidOut) {
  EXPECT_EQ(window.Caption(), "Sample");
  EXPECT_EQ(window.Width(), 6000);
  EXPECT_EQ(window.Left(), 1500);
  EXPECT_EQ(window.Label1->Caption(), "Hello\r\nworld");
  // The option array has a gap: its two members stand at 0 and 2, so Count() is not the highest
  // index plus one.
  EXPECT_EQ(window.Option1.Count(), 2);
  EXPECT_FALSE(window.Option1.Exists(1));
  EXPECT_EQ(window.Option1[2]->Caption(), "Armour");
  EXPECT_EQ(window.FindControl("Option1", 2), window.Option1[2]);
  // The sorted list was filled by Form_Load, without regard to letter case.
  EXPECT_EQ(window.List1->ListCount(), 3);
  // By character code "Kestrel" would come first, since 'K' is 75 and 'a' is 97; the order here
  // shows that case is ignored.
  EXPECT_EQ(window.List1->List(0), "aldor");
  EXPECT_EQ(window.List1->List(1), "Kestrel");
  EXPECT_EQ(window.List1->ItemData(1), 7);
  EXPECT_EQ(window.List1->ListIndex(), -1);
}

TEST_F(SampleWindowTest, ClicksAndTypingRaiseTheControlsEvents) {
  ClickControl(*window.Command1);
  ClickControl(*window.Label1);
  ClickControl(*window.Image1);
  ClickControl(*window.Check1);
  ClickControl(*window.Option1[2]);
  ClickControl(*window.Option1[0]);
  // Each character passes through the form's KeyDown before the text changes. The form hears key
  // codes, not characters: a small "a" arrives as 65, not 97.
  TypeText(*window.Text1, "ab");
  // The note holds button 2, shift state 1 and whole numbers for the place, so 12.5 and 7.25 are
  // heard as 12 and 7.
  MouseDownOn(*window.Picture2, vbRightButton, 12.5f, 7.25f, vbShiftMask);
  EXPECT_EQ(window.heard, (Heard{"Command1_Click", "Label1_Click", "Image1_Click", "Check1_Click 1",
                                 "Option1_Click 2", "Option1_Click 0", "Form_KeyDown 65 0", "Text1_Change a",
                                 "Form_KeyDown 66 0", "Text1_Change ab",
                                 "Picture2_MouseDown 2 1 12 7"}));
  // Choosing option 0 cleared option 2 without a further Click; the list above has one entry for
  // each of the two clicks.
  EXPECT_FALSE(window.Option1[2]->Value());
  EXPECT_EQ(window.Text1->Text(), "ab");
}

TEST_F(SampleWindowTest, KeyPressMaySwallowOrChangeTheTypedCharacter) {
  // The handler gets the character by reference, and what it leaves there is what is typed. 'r'
  // (114) becomes 82, "R"; '7' becomes 0 and is dropped; 'a' (97) becomes 65, "A".
  window.Text1->KeyPress = [](int& keyascii) {
    if (keyascii >= 'a' && keyascii <= 'z') keyascii -= 32;  // typed in capitals
    if (keyascii == '7') keyascii = 0;                       // no sevens
  };
  TypeText(*window.Text1, "r7a");
  EXPECT_EQ(window.Text1->Text(), "RA");
}

TEST_F(SampleWindowTest, AClickedPictureBoxTakesTheFocusAndItsKeys) {
  std::vector<int> keys;
  window.Picture1->GotFocus = [&] { window.Note("Picture1_GotFocus"); };
  window.Picture1->KeyDown = [&](int& keycode, int) { keys.push_back(keycode); };
  ClickOn(*window.Picture1, vbLeftButton, 100, 80);  // beyond the inner picture
  SendKey(*window.Picture1, vbKeyDown);
  // The key sent to the picture is noted by the form as 40 and then still reaches the picture's
  // own handler, which records the same code.
  EXPECT_EQ(window.heard, (Heard{"Picture1_GotFocus", "Form_KeyDown 40 0"}));
  EXPECT_EQ(keys, (std::vector<int>{vbKeyDown}));
}

TEST_F(SampleWindowTest, ADisabledCheckBoxKeepsItsValueAndTakesNoClick) {
  window.Check1->SetValue(vbChecked);
  window.Check1->SetEnabled(false);
  ClickControl(*window.Check1);
  EXPECT_EQ(window.Check1->Value(), vbChecked);
  // The one Click comes from SetValue, since setting the value in code raises it too; the person's
  // click on the disabled box adds none.
  EXPECT_EQ(window.heard, (Heard{"Check1_Click 1"}));
}

TEST_F(SampleWindowTest, ThePointerOverALabelMakesItBold) {
  EXPECT_FALSE(window.Label1->FontBold());
  MouseMoveOn(*window.Label1, 3, 3);
  EXPECT_TRUE(window.Label1->FontBold());
}

TEST_F(SampleWindowTest, SelectionsRaiseClickAndTellCodeFromAPerson) {
  window.Option1[2]->SetValue(true);
  window.Option1[2]->SetValue(true);  // no change: no Click
  ClickControl(*window.Option1[0]);
  window.List1->SetListIndex(2);
  SelectListItem(*window.List1, 0);
  window.List1->SetListIndex(0);  // no change: no Click
  // Taking the selection away raises no Click either, so the list below goes straight from "aldor"
  // to the combo box.
  window.List1->SetListIndex(-1);
  window.Combo1->SetListIndex(1);
  EXPECT_EQ(window.heard, (Heard{"Option1_Click 2 code", "Option1_Click 0", "List1_Click code Mercia",
                                 "List1_Click person aldor", "Combo1_Click Rain"}));
  EXPECT_EQ(window.List1->ListIndex(), -1);
}

TEST_F(SampleWindowTest, ScrollBarsMoveByArrowTroughAndCodeAndRaiseChange) {
  // The value goes from 0 to 1 by the arrow, to 6 by the trough's step of 5, then to 10, because
  // 11 would pass Max.
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowAfter);
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kTroughAfter);
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kTroughAfter);  // stops at Max
  window.HScroll1->SetValue(3);
  window.HScroll1->SetValue(3);  // no change: no Change
  // A value set from code is held to the range as well: 99 becomes 10 here, and -30 becomes -20 on
  // the vertical bar below.
  window.HScroll1->SetValue(99);
  // Max below Min: the top end is 20 and the arrow at the bottom goes towards -20.
  EXPECT_EQ(window.VScroll1->Value(), 20);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowAfter);
  window.VScroll1->SetValue(-30);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowBefore);
  EXPECT_EQ(window.heard, (Heard{"HScroll1_Change 1", "HScroll1_Change 6", "HScroll1_Change 10", "HScroll1_Change 3",
                                 "HScroll1_Change 10", "VScroll1_Change 19", "VScroll1_Change -20",
                                 "VScroll1_Change -19"}));
}

// A click on an arrow or the trough toward the end the value stands at changes nothing and says so, for
// a range either way round; a click that moves the value raises only Change.
TEST_F(SampleWindowTest, AStepAgainstAnEndOfTheBarIsHeard) {
  // The argument is the direction of the click, not of the numbers: -1 for the arrow before and 1
  // for the arrow after, even on the vertical bar, whose values fall from 20 to -20.
  window.HScroll1->StepAtEnd = [this](int toward) { window.Note("HScroll1_StepAtEnd " + std::to_string(toward)); };
  window.VScroll1->StepAtEnd = [this](int toward) { window.Note("VScroll1_StepAtEnd " + std::to_string(toward)); };
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowBefore);  // at Min 0
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowAfter);
  window.HScroll1->SetValue(10);
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kArrowAfter);  // at Max 10
  ClickScrollBar(*window.HScroll1, ScrollBarPart::kTroughAfter);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowBefore);  // at Min 20, the top
  window.VScroll1->SetValue(-20);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowAfter);  // at Max -20, the bottom
  EXPECT_EQ(window.heard, (Heard{"HScroll1_StepAtEnd -1", "HScroll1_Change 1", "HScroll1_Change 10",
                                 "HScroll1_StepAtEnd 1", "VScroll1_StepAtEnd -1", "VScroll1_Change -20",
                                 "VScroll1_StepAtEnd 1"}));
  EXPECT_EQ(window.HScroll1->Value(), 10);
  EXPECT_EQ(window.VScroll1->Value(), -20);
}

TEST_F(SampleWindowTest, DraggingTheThumbScrollsWhileItMovesAndChangesWhenLetGo) {
  window.HScroll1->Scroll = [this] { window.Note("HScroll1_Scroll " + std::to_string(window.HScroll1->Value())); };
  DragScrollThumb(*window.HScroll1, 40);
  // Read back after the drag, so the test does not depend on how many steps 40 makes on this bar.
  // Scroll and Change must both report this final value.
  const std::string value = std::to_string(window.HScroll1->Value());
  EXPECT_EQ(window.heard, (Heard{"HScroll1_Scroll " + value, "HScroll1_Change " + value}));
  EXPECT_GT(window.HScroll1->Value(), 0);
}

TEST_F(SampleWindowTest, KeyPreviewShowsKeysToTheWindowFirstAndMaySwallowThem) {
  std::vector<int> control_keys;
  window.Text1->KeyDown = [&](int& keycode, int) { control_keys.push_back(keycode); };
  SendKey(*window.Text1, vbKeyF1);
  SendKey(*window.Text1, vbKeySlash, vbCtrlMask);
  SendKey(*window.Text1, vbKeyLeft);
  EXPECT_EQ(window.heard, (Heard{"Form_KeyDown 112 0", "Form_KeyDown 191 2", "Form_KeyDown 37 0"}));
  // F1 (112) is missing here though the form heard it: the form swallowed it. The other two keys
  // passed through to the text box.
  EXPECT_EQ(control_keys, (std::vector<int>{191, 37}));
}

TEST_F(SampleWindowTest, MenusActAndCarryCheckMarks) {
  PickMenu(*window.mnuHelp);
  PickMenu(*window.mnuSound);
  EXPECT_TRUE(window.mnuSound->Checked());
  window.mnuSound->SetEnabled(false);
  // Picking a disabled item raises nothing, so only two of the three sound clicks below come from
  // mnuSound being enabled, and the check mark is toggled just twice.
  PickMenu(*window.mnuSound);
  // The hook stands in for the person's choice and has to be set before PopupMenu is called. The
  // first item of mnuGame is mnuSound, as the last entry heard shows.
  OnPopupMenu([&](Menu& menu) { return menu.Items()[0]; });
  window.mnuSound->SetEnabled(true);
  window.PopupMenu(*window.mnuGame);
  EXPECT_EQ(window.heard, (Heard{"mnuHelp_Click", "mnuSound_Click", "mnuSound_Click"}));
  EXPECT_FALSE(window.mnuSound->Checked());
}

TEST_F(SampleWindowTest, AMessageBoxAnsweredByScriptDecidesTheQuit) {
  PickMenu(*window.mnuQuit);  // no script: the default button, No
  EXPECT_TRUE(SampleForm.Loaded());
  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*window.mnuQuit);
  EXPECT_FALSE(SampleForm.Loaded());
  // An assertion that stops the test, because the lines below index both boxes.
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Quit the sample ?");
  EXPECT_EQ(ShownBoxes()[0].buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(ShownBoxes()[0].answer, vbNo);
  EXPECT_EQ(ShownBoxes()[1].answer, vbYes);
}

TEST_F(SampleWindowTest, TheFileListShowsTheFolderFilteredByPattern) {
  TemporaryFolder folder;
  for (const char* name : {"b.MAP", "a.map", "notes.txt"}) folder.Write(name, "x");
  folder.Write("sub/c.map", "x");
  // Set before the first SetPath, so that each change of folder carries over to the file list.
  window.Dir1->Change = [&] { window.File1->SetPath(window.Dir1->Path()); };
  window.Dir1->SetPath(folder.Path());
  window.File1->SetPattern("*.map");
  // "b.MAP" matches "*.map" whatever its case, while notes.txt and the file in the subfolder stay
  // out.
  ASSERT_EQ(window.File1->ListCount(), 2);
  EXPECT_EQ(window.File1->List(0), "a.map");
  EXPECT_EQ(window.File1->List(1), "b.MAP");
  ASSERT_EQ(window.Dir1->ListCount(), 1);
  // A list entry can be given straight back to SetPath. The handler above then points the file
  // list at "sub", where c.map is the one match.
  window.Dir1->SetPath(window.Dir1->List(0));
  EXPECT_EQ(window.File1->ListCount(), 1);
  window.File1->SetPattern("*.*");
  EXPECT_EQ(window.File1->FileName(), "");
}

TEST_F(SampleWindowTest, TheScreenShowsWhatTheWindowDrew) {
  window.Picture1->Box(10, 10, 19, 19, vbRed, true);
  window.Picture2->SetLeft(-150);  // the inner picture scrolls partly out of sight
  window.Picture1->Refresh();
  TemporaryFolder folder;
  ASSERT_TRUE(SaveScreenshot(window, folder.File("sample.png")));
  const Screenshot shot = GrabScreen(window);
  // The shot's height less the inner height is what stands above the inner area; adding the
  // picture's Top turns its place in the window into a row of the shot.
  const int top = shot.height - window.ScaleHeight() + window.Picture1->Top();  // below the menu bar
  const int left = window.Picture1->Left();
  EXPECT_EQ(shot.Pixel(5, shot.height - 5), vbBlack);     // the window's back colour
  EXPECT_EQ(shot.Pixel(left + 5, top + 5), vbGreen);      // the inner picture
  EXPECT_EQ(shot.Pixel(left + 60, top + 5), vbWhite);     // the outer picture beyond it
  const Screenshot picture = GrabScreen(*window.Picture1);
  // Pixel (15, 15) lies inside the red box drawn from 10 to 19, so green here and red once the
  // inner picture is hidden shows that the drawing was covered, not lost.
  EXPECT_EQ(picture.Pixel(15, 15), vbGreen);  // the inner picture lies over the drawing
  window.Picture2->SetVisible(false);
  window.Picture1->Refresh();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(15, 15), vbRed);
  EXPECT_EQ(GrabScreen(*window.Label1).Pixel(1, 1), vbBlue);
}

}  // namespace
