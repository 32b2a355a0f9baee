// A window's own events and look: keys with their codes, mouse on the background, resizing,
// border styles, pointers, and handlers entered again through DoEvents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"

namespace {

class PlainWindow : public Form {
 public:
  PlainWindow() {
    Move(600, 300, 4500, 3000);
    Command1->Click = [this] {
      heard.push_back("Command1_Click in");
      if (++depth == 1) {
        ClickControl(*Command1);  // a second click waits in the queue ...
        DoEvents();               // ... and is served here, entering the handler again
      }
      --depth;
      heard.push_back("Command1_Click out");
    };
  }
  void Form_KeyDown(int& keycode, int shift) override { keys.push_back({keycode, shift}); }
  void Form_KeyUp(int& keycode, int shift) override { keys_up.push_back({keycode, shift}); }
  void Form_KeyPress(int& keyascii) override { typed += static_cast<char>(keyascii); }
  void Form_Resize() override { heard.push_back("resize " + std::to_string(ScaleWidth())); }
  void Form_Click() override { heard.push_back("click"); }
  void Form_MouseDown(int button, int shift, float x, float y) override {
    heard.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + " " +
                    std::to_string(y));
  }

  CommandButton* Command1 = Add<CommandButton>("Command1", 10, 10, 60, 24);
  Label* Label1 = Add<Label>("Label1", 10, 60, 80, 20);
  std::vector<std::pair<int, int>> keys;
  std::vector<std::pair<int, int>> keys_up;
  std::string typed;
  std::vector<std::string> heard;
  int depth = 0;
};

class WindowTest : public testing::Test {
 protected:
  void TearDown() override { ResetTestHooks(); }
};

TEST_F(WindowTest, KeysArriveWithTheirGameCodes) {
  PlainWindow window;
  window.Command1->SetVisible(false);  // the background keeps the focus
  window.Show();
  struct Case {
    int keycode;
    int shift;
  };
  const Case cases[] = {{vbKeyF1, 0},     {vbKeyF12, 0},    {vbKeyLeft, 0},   {vbKeyUp, 0},  {vbKeyRight, 0},
                        {vbKeyDown, 0},   {vbKeyA + 10, 1}, {vbKeyReturn, 0}, {vbKeySlash, 0}, {vbKeyEscape, 0},
                        {vbKeySpace, 4},  {vbKeyNumpad0 + 5, 0}, {vbKey0 + 3, 2}};
  std::vector<std::pair<int, int>> expected;
  for (const Case& c : cases) {
    SendKey(window, c.keycode, c.shift);
    expected.push_back({c.keycode, c.shift});
  }
  EXPECT_EQ(window.keys, expected);
  EXPECT_EQ(window.typed, "K\r/\x1b" "5");
}

// A modifier key's own events tell the state it leaves, as the editors' Shift + click tools read it
// from the last key event: held once pressed, gone once released, whatever the toolkit reports.
TEST_F(WindowTest, AModifierKeyReportsItselfHeldWhenPressedAndGoneWhenReleased) {
  PlainWindow window;
  window.Command1->SetVisible(false);
  window.Show();
  SendKey(window, vbKeyShift, vbShiftMask);  // the toolkit still reports Shift as the key comes up
  SendKey(window, vbKeyControl, 0);          // ... or not yet as it goes down
  SendKey(window, vbKeyShift, vbShiftMask | vbAltMask);
  using Keys = std::vector<std::pair<int, int>>;
  EXPECT_EQ(window.keys, (Keys{{vbKeyShift, vbShiftMask}, {vbKeyControl, vbCtrlMask}, {vbKeyShift, 5}}));
  EXPECT_EQ(window.keys_up, (Keys{{vbKeyShift, 0}, {vbKeyControl, 0}, {vbKeyShift, vbAltMask}}));
}

TEST_F(WindowTest, TheBackgroundTakesClicksWithFractionalPixels) {
  PlainWindow window;
  window.Show();
  window.heard.clear();
  ClickOnForm(window, vbRightButton, 100.5f, 50.25f, vbCtrlMask);
  EXPECT_EQ(window.heard, (std::vector<std::string>{"down 2 2 100.500000 50.250000", "click"}));
}

TEST_F(WindowTest, ClicksOnAControlAreTheControlsAlone) {
  PlainWindow window;
  window.Label1->SetCaption("Battles");
  window.Label1->Click = [&window] { window.heard.push_back("Label1_Click"); };
  window.Show();
  window.heard.clear();
  ClickControl(*window.Label1);
  EXPECT_EQ(window.heard, (std::vector<std::string>{"Label1_Click"}));
}

TEST_F(WindowTest, ResizeIsReportedOnFirstShowAndOnEachChangeOfSize) {
  PlainWindow window;
  window.Show();
  window.Move(600, 300, 6000, 3000);
  window.Move(900, 300, 6000, 3000);  // moved only: no resize
  window.SetWindowState(vbMaximized);
  DoEvents();  // the screen applies the new state
  EXPECT_EQ(window.WindowState(), vbMaximized);
  ASSERT_GE(window.heard.size(), 3u);
  EXPECT_EQ(window.heard[0], "resize 300");
  EXPECT_EQ(window.heard[1], "resize 400");
  EXPECT_EQ(window.heard[2], "resize " + std::to_string(window.ScaleWidth()));
  EXPECT_GT(window.ScaleWidth(), 400);  // the whole screen, less any frame the screen draws
  EXPECT_LE(window.ScaleWidth(), ScreenWidthTwips() / TwipsPerPixelX());
  EXPECT_EQ(window.Left(), 0);
}

TEST_F(WindowTest, PlaceAndSizeAreTwipsOutsideAndPixelsInside) {
  PlainWindow window;
  window.SetBorderStyle(vbFixedSingle);
  // Sizes hold before the window shows: windows draw on their images in Form_Load.
  EXPECT_EQ(window.ScaleWidth(), 300);
  EXPECT_EQ(window.Image().Width(), 300);
  window.Show();
  EXPECT_EQ(window.Left(), 600);
  EXPECT_EQ(window.Top(), 300);
  EXPECT_EQ(window.Width(), 4500);
  EXPECT_EQ(window.ScaleWidth(), 300);
  window.SetWidth(6000);  // code may still resize a fixed window
  EXPECT_EQ(window.ScaleWidth(), 400);
}

TEST_F(WindowTest, AHandlerMayBeEnteredAgainThroughDoEvents) {
  PlainWindow window;
  window.Show();
  ClickControl(*window.Command1);
  EXPECT_EQ(window.heard.back(), "Command1_Click out");
  std::vector<std::string> clicks(window.heard.end() - 4, window.heard.end());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Command1_Click in", "Command1_Click in", "Command1_Click out",
                                              "Command1_Click out"}));
}

TEST_F(WindowTest, PointersFollowWindowAndControlSettings) {
  PlainWindow window;
  window.SetMousePointer(vbHourglass);
  window.Command1->SetMousePointer(vbCrosshair);
  EXPECT_EQ(window.MousePointer(), vbHourglass);
  EXPECT_EQ(window.Command1->MousePointer(), vbCrosshair);
  SetScreenMousePointer(vbHourglass);
  EXPECT_EQ(ScreenMousePointer(), vbHourglass);
  SetScreenMousePointer(vbDefault);
}

TEST_F(WindowTest, ThePointerPositionFollowsThePersonsMouse) {
  PlainWindow window;
  window.Show();
  MouseMoveOnForm(window, 10, 5);
  CursorPoint first;
  ASSERT_TRUE(GetCursorPos(first));
  MouseMoveOnForm(window, 40, 25);
  CursorPoint second;
  ASSERT_TRUE(GetCursorPos(second));
  EXPECT_EQ(second.x - first.x, 30);
  EXPECT_EQ(second.y - first.y, 20);
}

}  // namespace
