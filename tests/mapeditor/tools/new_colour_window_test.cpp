/*
 * Checks how typed text becomes a colour: first the text-to-byte rule alone, then the window's
 * three text boxes driven as a user would, then its closing button. The window tests share the
 * global new_colour, emptied before each test so that one test's colour cannot pass for another's
 * choice.
 */
#include <gtest/gtest.h>

#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/new_colour_window.h"
#include "platform/forms/test_hooks.h"

namespace {

class NewColourWindowTest : public testing::Test {
 protected:
  void SetUp() override { new_colour.clear(); }
  void TearDown() override { ResetTestHooks(); }
};

}  // namespace

TEST(NewColourValues, BoxTextsAreRoundedAndClampedToAByte) {
  // Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"300", 255}, {"-5", 0}, {"Text1", 0}, {"", 0}, {"12.5", 12}, {"13.5", 14}, {"77abc", 77}};
  for (const auto& c : cases) EXPECT_EQ(ColourValueOfText(c.text), c.value) << c.text;
}

TEST_F(NewColourWindowTest, TypedValuesMakeTheColourAndItsPreview) {
  NewColourWindow& window = *Form15;
  EXPECT_EQ(window.Caption(), "New Colour Values");  // named, not left at its design default
  EXPECT_EQ(window.Text1[0]->Text(), "Text1");
  EXPECT_TRUE(new_colour.empty());  // nothing typed yet: no colour chosen

  window.Text1[0]->SetText("");
  TypeText(*window.Text1[0], "300");
  window.Text1[1]->SetText("12.5");
  window.Text1[2]->SetText("-5");
  // Boxes 0, 1 and 2 hold red, green and blue.
  EXPECT_EQ(new_colour, (std::vector<uint8_t>{255, 12, 0}));
  EXPECT_EQ(window.Frame1->BackColor(), RGB(255, 12, 0));
}

TEST_F(NewColourWindowTest, DoneTellsToClickTheOldColourAndCloses) {
  Form15->Show();
  ClickControl(*Form15->Command1);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, "Click on old colour to replace with new colour.");
  EXPECT_FALSE(Form15.Loaded());
}
