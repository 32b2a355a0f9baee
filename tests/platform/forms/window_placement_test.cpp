// Where windows open: on the screen's free area whatever place the program sets, as large as that area
// and scrolling where the program makes them larger, and in front of the window that opened them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/twips.h"

namespace {

constexpr int kWide = 300, kHigh = 200;  // the small windows' inner size in pixels

class SmallWindow : public Form {
 public:
  explicit SmallWindow(const std::string& caption) {
    SetCaption(caption);
    Move(0, 0, kWide * kTwipsPerPixel, kHigh * kTwipsPerPixel);
  }
  void Form_Resize() override { resized.push_back(ScaleWidth()); }
  CommandButton* Command1 = Add<CommandButton>("Command1", 8, 8, 100, 26);
  std::vector<int> resized;
};

// A window whose Form_Load opens a list beside it, before it shows itself.
class LoadingWindow : public SmallWindow {
 public:
  LoadingWindow() : SmallWindow("Editor") {}
  void Form_Load() override { list.Show(); }
  SmallWindow list{"List"};
};

// A window with a label beyond the screen's far corner.
class LargeWindow : public SmallWindow {
 public:
  LargeWindow() : SmallWindow("Large") { Label1->SetCaption("Far"); }
  Label* Label1 = Add<Label>("Label1", ScreenWidthPixels() + 100, ScreenHeightPixels() + 50, 80, 20);
};

// The faults of the given kind the watch found.
std::vector<CutText> Found(ShownFault kind) {
  std::vector<CutText> found;
  for (const CutText& fault : TakeCutTexts()) {
    if (fault.kind == kind) found.push_back(fault);
  }
  return found;
}

class WindowPlacement : public testing::Test {
 protected:
  void SetUp() override { WatchForCutTexts(true); }
  void TearDown() override {
    WatchForCutTexts(false);
    ResetTestHooks();
  }
  const int screen_width = ScreenWidthPixels();
  const int screen_height = ScreenHeightPixels();
};

// A window set partly past an edge opens against that edge, whole; one set on the screen opens where it
// was set; a shown window moved past an edge comes back against it. (Its frame takes a few pixels more.)
TEST_F(WindowPlacement, AWindowSetPartlyPastTheScreenOpensOnIt) {
  constexpr int kFrameAtMost = 40;
  struct Case {
    const char* name;
    int left, top;            // where the program sets it, in pixels
    int least_left, most_left;  // where it opens across (its frame's left edge)
    int least_top, most_top;    // and down
  };
  const std::vector<Case> cases = {
      {"on the screen", 40, 30, 40, 40, 30, 30},
      {"past the right edge", screen_width - 100, 30, screen_width - kWide - kFrameAtMost, screen_width - kWide, 30,
       30},
      {"past the bottom edge", 40, screen_height - 20, 40, 40, screen_height - kHigh - kFrameAtMost,
       screen_height - kHigh},
      {"past the left edge", -50, 30, 0, 0, 30, 30},
      {"past the top edge", 40, -20, 40, 40, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallWindow window("Placed");
    window.SetLeft(c.left * kTwipsPerPixel);
    window.SetTop(c.top * kTwipsPerPixel);
    window.Show();
    EXPECT_GE(window.Left() / kTwipsPerPixel, c.least_left);
    EXPECT_LE(window.Left() / kTwipsPerPixel, c.most_left);
    EXPECT_GE(window.Top() / kTwipsPerPixel, c.least_top);
    EXPECT_LE(window.Top() / kTwipsPerPixel, c.most_top);
    window.SetTop((screen_height - 50) * kTwipsPerPixel);
    EXPECT_LE(window.Top() / kTwipsPerPixel, screen_height - kHigh) << "moved back whole onto the screen";
    EXPECT_TRUE(Found(ShownFault::kOffScreen).empty());
    window.Unload();
  }
}

// A window larger than the screen opens as large as the screen's free area; its inner area keeps the
// size the program set and scrolls, so its far controls keep their places; the program reads back the
// size it set, and the watch names it. Set smaller again, it shows whole without scrolling.
TEST_F(WindowPlacement, AWindowLargerThanTheScreenScrolls) {
  LargeWindow window;
  Label* far = window.Label1;
  const int width = (screen_width + 200) * kTwipsPerPixel, height = (screen_height + 100) * kTwipsPerPixel;
  window.SetBorderStyle(vbFixedSingle);
  window.Move(0, 0, width, height);
  window.Show();
  EXPECT_EQ(window.Width(), width);
  EXPECT_EQ(window.Height(), height);
  EXPECT_EQ(window.ScaleWidth(), screen_width + 200);
  EXPECT_EQ(far->Left(), screen_width + 100);
  const Screenshot shown = GrabScreen(window);
  EXPECT_LT(shown.width, screen_width);
  EXPECT_LT(shown.height, screen_height);
  // On the screen, its texts whole in its inner area; the watch names it as larger than the screen.
  const std::vector<CutText> found = TakeCutTexts();
  ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : Describe(found[0]));
  EXPECT_EQ(found[0].kind, ShownFault::kScrolls);
  EXPECT_NE(found[0].how.find("larger than the screen"), std::string::npos) << found[0].how;

  far->SetVisible(false);
  window.Move(0, 0, kWide * kTwipsPerPixel, kHigh * kTwipsPerPixel);
  EXPECT_EQ(GrabScreen(window).width, kWide) << "no scroll bars once it fits";
  EXPECT_EQ(window.ScaleWidth(), kWide);
  window.Unload();
}

// A resizable window sized to the whole screen, whose frame alone would stand past it, is made as large
// as the free area frame and all, and lays itself out for what it got. One of fixed size keeps the inner
// size the program set and scrolls.
TEST_F(WindowPlacement, AResizableWindowSizedToTheScreenKeepsItsFrameOnIt) {
  struct Case {
    const char* name;
    int border;
    bool resized;  // made smaller inside (else scrolled)
  };
  for (const Case& c : {Case{"sizable", vbSizable, true}, Case{"fixed", vbFixedSingle, false}}) {
    SCOPED_TRACE(c.name);
    SmallWindow window("Whole screen");
    window.SetBorderStyle(c.border);
    window.Move(0, 0, ScreenWidthTwips(), ScreenHeightTwips());
    window.Show();
    EXPECT_LE(window.Width(), ScreenWidthTwips());
    if (c.resized) {
      EXPECT_LT(window.ScaleWidth(), screen_width) << "the frame takes its share";
      EXPECT_EQ(window.resized.back(), window.ScaleWidth());
      EXPECT_TRUE(TakeCutTexts().empty());
    } else {
      EXPECT_EQ(window.ScaleWidth(), screen_width);
      EXPECT_EQ(Found(ShownFault::kScrolls).size(), 1u);
    }
    window.Unload();
  }
}

// A window opened from another stands in front of it: opened while the other loads (it shows after),
// opened from the window the person is in, modal or not, and when the other comes forward again.
TEST_F(WindowPlacement, AWindowOpensInFrontOfTheWindowThatOpenedIt) {
  LoadingWindow editor;
  editor.Show();
  EXPECT_TRUE(Found(ShownFault::kBehindOpener).empty()) << "the list opened in Form_Load stays in front";

  SmallWindow modal("Filter");
  OnModalShown([](Form& shown) {
    EXPECT_EQ(shown.Caption(), "Filter");
    shown.Hide();
  });
  editor.Command1->Click = [&modal] { modal.Show(vbModal); };
  ClickControl(*editor.Command1);
  EXPECT_TRUE(Found(ShownFault::kBehindOpener).empty());

  editor.SetFocus();
  ClickControl(*editor.Command1);
  EXPECT_TRUE(Found(ShownFault::kBehindOpener).empty()) << "the list comes forward with the editor";
  editor.list.Unload();
  editor.Unload();
  modal.Unload();
}

}  // namespace
