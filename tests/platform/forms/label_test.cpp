// Labels: captions broken into lines, sizing themselves to their text and measured in their font,
// transparent or opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/draw/contrast.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temporary_folder.h"

namespace {

class LabelWindow : public Form {
 public:
  LabelWindow() {
    Move(0, 0, 3000, 1500);
    SetBackColor(vbGreen);
    Label1->SetAutoSize(true);
  }
  Label* Label1 = Add<Label>("Label1", 4, 4, 10, 10);
  Label* Label2 = Add<Label>("Label2", 4, 60, 40, 20);
  CheckBox* Check1 = Add<CheckBox>("Check1", 4, 90, 120, 20);
  TextBox* Text1 = Add<TextBox>("Text1", 4, 115, 120, 22);
};

class LabelTest : public testing::Test {
 protected:
  void TearDown() override {
    window.Unload();
    ResetTestHooks();
  }
  LabelWindow window;
};

TEST_F(LabelTest, CaptionsBreakAtCrOrCrLfAndAutoSizeFitsThem) {
  Label& label = *window.Label1;
  label.SetCaption("Short");
  const int one_line = label.Height();
  const int short_width = label.Width();
  label.SetCaption("A much longer caption");
  EXPECT_GT(label.Width(), short_width);
  EXPECT_EQ(label.Height(), one_line);
  label.SetCaption("Short\rShort");
  const int two_lines = label.Height();
  EXPECT_GT(two_lines, one_line);
  EXPECT_EQ(label.Width(), short_width);
  label.SetCaption("Short\r\nShort");
  EXPECT_EQ(label.Height(), two_lines);
  // With WordWrap the label keeps its width and grows downwards.
  label.SetWordWrap(true);
  label.SetWidth(short_width);
  label.SetCaption("Short Short Short");
  EXPECT_EQ(label.Width(), short_width);
  EXPECT_GT(label.Height(), one_line);
}

// A caption measured in the label's font takes the size the label takes for it; wrapped at a width, it
// grows down, and a word too long for the width makes it wider than the width. A check box leaves less
// room for its caption than its width, and so does a text box for its text.
TEST_F(LabelTest, TextMeasuredInTheControlsFontIsTheSizeItShowsAt) {
  Label& label = *window.Label1;
  for (const std::string caption : {"Short", "A much longer caption", "Two\rlines"}) {
    label.SetCaption(caption);
    const TextExtent size = label.MeasureText(caption);
    EXPECT_EQ(size.width, label.Width()) << caption;
    EXPECT_EQ(size.height, label.Height()) << caption;
  }
  label.SetFontBold(true);
  label.SetCaption("A much longer caption");
  EXPECT_EQ(label.MeasureText("A much longer caption").width, label.Width()) << "measured in its own, bold font";

  const TextExtent one_line = label.MeasureText("Short Short Short");
  const TextExtent wrapped = label.MeasureText("Short Short Short", one_line.width / 2);
  EXPECT_LE(wrapped.width, one_line.width / 2);
  EXPECT_GT(wrapped.height, one_line.height);
  EXPECT_GT(label.MeasureText("APPROVED/DENIED", 20).width, 20) << "a word is not broken";
  EXPECT_EQ(window.Label2->TextRoom().width, window.Label2->Width());

  EXPECT_GT(window.Check1->TextRoom().width, 0);
  EXPECT_LT(window.Check1->TextRoom().width, window.Check1->Width() - 8) << "the box takes its share";
  EXPECT_GT(window.Text1->TextRoom().width, 0);
  EXPECT_LT(window.Text1->TextRoom().width, window.Text1->Width()) << "the frame and margins";
}

// A label given the colours it already has is left as it is (it is not restyled: the map's unit label
// is given its colour for every unit a turn digs in), while a new colour, or the old one back, shows at
// once.
TEST_F(LabelTest, AColourSetAgainAsItStandsKeepsTheLookAndANewOneShows) {
  Label& label = *window.Label2;
  label.SetCaption("WWW");
  label.SetBackColor(vbWhite);
  label.SetForeColor(vbRed);
  window.Show();
  const auto has = [&label](int32_t colour) {
    const Screenshot shot = GrabScreen(label);
    for (int y = 0; y < label.Height(); ++y)
      for (int x = 0; x < label.Width(); ++x)
        if (shot.Pixel(x, y) == colour) return true;
    return false;
  };
  ASSERT_TRUE(has(vbRed));
  for (int k = 0; k < 3; ++k) {
    label.SetForeColor(vbRed);
    label.SetBackColor(vbWhite);
  }
  EXPECT_EQ(label.ForeColor(), vbRed);
  EXPECT_TRUE(has(vbRed));
  EXPECT_TRUE(has(vbWhite));
  label.SetForeColor(vbBlue);
  EXPECT_TRUE(has(vbBlue));
  EXPECT_FALSE(has(vbRed));
  label.SetBackColor(vbYellow);
  EXPECT_TRUE(has(vbYellow));
  EXPECT_FALSE(has(vbWhite));
  label.SetForeColor(vbRed);
  EXPECT_TRUE(has(vbRed));
  EXPECT_FALSE(has(vbBlue));
}

// A back colour is weighed against the back colour the label has, not its text's: a label whose text is
// yellow takes a yellow back colour it did not have.
TEST_F(LabelTest, ABackColourOfTheTextsColourShows) {
  Label& label = *window.Label2;
  label.SetCaption("");
  label.SetForeColor(vbYellow);
  label.SetBackColor(vbWhite);
  window.Show();
  label.SetBackColor(vbYellow);
  EXPECT_EQ(label.BackColor(), vbYellow);
  EXPECT_EQ(GrabScreen(label).Pixel(20, 10), vbYellow);
}

// A greyed label on the window's picture takes a grey that reads on what lies behind it now whenever it
// is given its colours, the same ones too: the picture under it changes without a word to the label.
TEST_F(LabelTest, AGreyedLabelGivenItsColourAgainReadsOnThePictureBehindItNow) {
  Label& label = *window.Label2;
  label.SetCaption("WWW");
  label.SetBackStyle(0);
  label.SetForeColor(vbBlack);
  window.Box(0, 0, 100, 100, vbBlack, true);
  label.SetEnabled(false);
  window.Show();
  window.Box(0, 0, 100, 100, vbWhite, true);
  label.SetForeColor(vbBlack);
  window.Refresh();
  const Screenshot shot = GrabScreen(label);
  double best = 1;
  for (const int32_t pixel : shot.pixels) best = std::max(best, ContrastRatio(pixel, vbWhite));
  EXPECT_GE(best, kLeastTextContrast) << "the greyed WWW on white";
}

TEST_F(LabelTest, ATransparentLabelShowsWhatIsDrawnBehindIt) {
  Label& label = *window.Label2;
  label.SetBackColor(vbRed);
  window.Show();
  EXPECT_EQ(GrabScreen(label).Pixel(38, 18), vbRed);
  label.SetBackStyle(0);
  TemporaryFolder folder;
  SaveScreenshot(window, folder.File("window.png"));
  EXPECT_EQ(GrabScreen(label).Pixel(38, 18), vbGreen);
  window.Box(0, 0, 100, 100, vbBlue, true);
  window.Refresh();  // shows at once, through the label
  EXPECT_EQ(GrabScreen(label).Pixel(38, 18), vbBlue);
}

TEST_F(LabelTest, ADisabledLabelRaisesNoMouseEvents) {
  window.Show();
  int clicks = 0, moves = 0;
  window.Label2->Click = [&] { ++clicks; };
  window.Label2->MouseMove = [&](int, int, float, float) { ++moves; };
  window.Label2->SetEnabled(false);
  ClickControl(*window.Label2);
  MouseMoveOn(*window.Label2, 2, 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(moves, 0);
  window.Label2->SetEnabled(true);
  ClickControl(*window.Label2);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
