// Where the layer opens a window that another opens, measured as a person sees it: on its own ctest
// entries on screens from 800 x 600 to 2560 x 1440, and on desktops with a window manager (there
// the frames, the stacking after a click and which window belongs to which are what the window manager
// reports; tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/twips.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/screen_boxes.h"

namespace {

// A program's main window as large as the screen, with a menu bar and buttons along its top and one at
// its bottom right, that opens tool windows with no place of their own.
class EditorWindow : public Form {
 public:
  EditorWindow() {
    SetCaption("Editor");
    Move(0, 0, ScreenWidthTwips(), ScreenHeightTwips());
    for (int k = 0; k < 4; ++k) Add(Command1, "Command1", k, 8 + 110 * k, 4, 100, 26)->SetCaption("Tool " + std::to_string(k));
    Command2 = Add<CommandButton>("Command2", ScreenWidthPixels() - 140, ScreenHeightPixels() - 120, 100, 26);
    Command2->SetCaption("Apply");
    AddMenu("mFile", "File");
    AddMenu("mEdit", "Edit");
  }
  ControlArray<CommandButton> Command1;
  CommandButton* Command2;
};

// A tool window: a size, no place.
class ToolWindow : public Form {
 public:
  ToolWindow(const std::string& caption, int width, int height) {
    SetCaption(caption);
    Move(0, 0, width * kTwipsPerPixel, height * kTwipsPerPixel);
    Command1 = Add<CommandButton>("Command1", 8, 8, 80, 26);
    Command1->SetCaption("Close");
  }
  CommandButton* Command1;
};

// A window whose Form_Load opens a tool window before the window itself shows (as an editor opens its
// companions), one as high as the screen.
class LoadingEditorWindow : public EditorWindow {
 public:
  void Form_Load() override { tool.Show(); }
  ToolWindow tool{"Companion", 300, 200};
};

// A window that sets its place and size again and serves events as it draws for its new size. Its resize
// handler runs as it shows, before the system shows it, and the watch checks the windows right then.
class DrawingWindow : public ToolWindow {
 public:
  using ToolWindow::ToolWindow;
  void Form_Resize() override {
    Move(Left(), Top(), Width(), Height());
    DoEvents();
  }
};

// Tool windows opened from a window as large as the screen open over its work area, each clear of its
// menu bar and buttons and of each other, on the screen with their frames; a click on the window leaves
// them in front of it, and the window manager knows they belong to it.
TEST(PlatformWindowsOnScreen, ToolWindowsOpenOverTheWorkAreaClearOfItsCommands) {
  EditorWindow editor;
  ToolWindow control("Control", 500, 330), jump("Jump Map", 300, 300), bitmap("Bitmap Utility", 312, 219);
  editor.Show();
  ReportShownFaults("the editor");
  std::vector<ToolWindow*> tools = {&control, &jump, &bitmap};
  for (ToolWindow* tool : tools) {
    editor.Command1[0]->Click = [tool] { tool->Show(); };
    ClickTitleBar(editor);  // a person goes back to the editor for its next tool
    ClickControl(*editor.Command1[0]);
    ReportShownFaults("the " + tool->Caption() + " window opened from the editor");
    EXPECT_TRUE(tool->Left() != 0 || tool->Top() != 0) << tool->Caption() << " at the screen's top left corner";
  }
  // Where the screen has room for them side by side, none covers another.
  if (ScreenWidthPixels() >= 1280) {
    for (size_t i = 0; i < tools.size(); ++i) {
      for (size_t j = i + 1; j < tools.size(); ++j) {
        EXPECT_FALSE(OnScreen(*tools[i], *tools[i]->Command1).Overlaps(OnScreen(*tools[j], *tools[j]->Command1)))
            << tools[i]->Caption() << " over " << tools[j]->Caption();
      }
    }
  }
  for (ToolWindow* tool : tools) tool->Unload();
  editor.Unload();
}

// A program's main window, opened from its start window, belongs to no window: a click on the start
// window leaves it behind, and it is not "behind the window that opened it". The windows it opens belong
// to it, and the window manager knows so from the moment it shows them, one that serves events while it
// draws for its size among them.
TEST(PlatformWindowsOnScreen, AMainWindowBelongsToNoWindowAndItsWindowsBelongToIt) {
  ToolWindow start("Start", 300, 200);
  EditorWindow main_window;
  main_window.SetStandsAlone(true);
  DrawingWindow view("View", 300, 200);
  start.Command1->Click = [&main_window] { main_window.Show(); };
  main_window.Command1[0]->Click = [&view] { view.Show(); };
  start.Show();
  ClickControl(*start.Command1);
  ReportShownFaults("the main window opened from the start window");
  ClickTitleBar(start);
  EXPECT_TRUE(StandsInFront(start, main_window)) << "the start window clicked";
  ReportShownFaults("the start window clicked in front of the main window");
  start.Unload();
  ClickControl(*main_window.Command1[0]);
  ReportShownFaults("a window that draws as it shows, opened from the main window");
  view.Unload();
  main_window.Unload();
}

// A window opened by a small window opens beside it where the screen has room.
TEST(PlatformWindowsOnScreen, AToolWindowOpensBesideASmallWindow) {
  ToolWindow owner("Small", 300, 200), tool("Beside", 200, 150);
  owner.Show();
  owner.Command1->Click = [&tool] { tool.Show(); };
  ClickControl(*owner.Command1);
  ReportShownFaults("a tool window opened from a small window");
  EXPECT_FALSE(OnScreen(owner, *owner.Command1).Overlaps(OnScreen(tool, *tool.Command1)));
  tool.Unload();
  owner.Unload();
}

// A window its owner's Form_Load opens, before the owner shows, still belongs to the owner once both show.
TEST(PlatformWindowsOnScreen, AWindowOpenedBeforeItsOwnerShowsBelongsToIt) {
  LoadingEditorWindow editor;
  editor.Show();
  ReportShownFaults("a window with the companion its loading opened");
  editor.tool.Unload();
  editor.Unload();
}

// A window as high as the screen (the jump map on a small screen) keeps its title bar and its bottom on
// the screen once the window manager has drawn its frame round it, as every window the watch judges:
// beside the window that opened it, clear of its button, belonging to it and in front of it, also once a
// person has clicked that window.
TEST(PlatformWindowsOnScreen, AWindowAsHighAsTheScreenKeepsItsFrameOnIt) {
  ToolWindow owner("Small", 300, 200);
  ToolWindow tall("Tall", 300, ScreenHeightPixels());
  tall.SetBorderStyle(vbSizable);
  owner.Show();
  owner.Command1->Click = [&tall] { tall.Show(); };
  ClickControl(*owner.Command1);
  ReportShownFaults("a window as high as the screen opened from a small window");
  tall.Unload();
  owner.Unload();
}

// A window a person can resize, opened once a window of a fixed size has been framed, is placed by the frame
// the desktop gives a window it can resize, which may have wider edges: placed by the fixed window's, its
// bottom edge stood past the screen until the window manager had framed it and it was moved back.
TEST(PlatformWindowsOnScreen, AResizableWindowIsPlacedByTheFrameOfItsKind) {
  ToolWindow owner("Small", 300, 200), tall("Tall", 300, ScreenHeightPixels());
  owner.SetBorderStyle(vbFixedSingle);
  tall.SetBorderStyle(vbSizable);
  owner.Show();
  WaitForWindowManager();
  owner.Command1->Click = [&tall] { tall.Show(); };
  ClickControl(*owner.Command1);
  const WindowFrame placed_by = FrameOf(tall);  // no event served since it showed: not framed yet
  WaitForWindowManager();
  const WindowFrame framed = FrameReportedOf(tall);
  EXPECT_EQ(std::vector<int>({placed_by.left, placed_by.top, placed_by.right, placed_by.bottom}),
            std::vector<int>({framed.left, framed.top, framed.right, framed.bottom}));
  ReportShownFaults("a resizable window as high as the screen opened from a fixed one");
  tall.Unload();
  owner.Unload();
}

// Showing a window and asking for its frame serve no events and wait for no window manager: a close
// queued before them still waits after them, on every desktop, among them one whose window manager
// announces itself and never tells a frame (tests/CMakeLists.txt). The window opens beside its owner,
// whole on the screen, all the same.
TEST(PlatformWindowsOnScreen, AShowAndItsFrameWaitForNoWindowManager) {
  ToolWindow owner("Small", 300, 200), tool("Beside", 200, 150), queued("Queued", 160, 100);
  owner.Show();
  owner.Command1->Click = [&tool] { tool.Show(); };
  queued.Load();
  PostCloseBox(queued);
  ClickControl(*owner.Command1);
  FrameOf(tool);
  EXPECT_TRUE(queued.Loaded()) << "the show or the frame query served the close queued before them";
  ReportShownFaults("a tool window shown without waiting for its frame");
  DoEvents();
  EXPECT_FALSE(queued.Loaded()) << "the queued close was not served with the window events";
  EXPECT_FALSE(OnScreen(owner, *owner.Command1).Overlaps(OnScreen(tool, *tool.Command1)));
  tool.Unload();
  owner.Unload();
}

// A main window narrower than the screen, as a game's map window is on a wide screen, with a column of
// buttons down each side, that offers the windows it opens the room between the columns.
class RoomWindow : public Form {
 public:
  RoomWindow() {
    SetCaption("Map");
    Move(0, 0, 700 * kTwipsPerPixel, 500 * kTwipsPerPixel);
    for (int k = 0; k < 4; ++k) {
      Add(Command1, "Command1", k, 5, 40 + 30 * k, 50, 26)->SetCaption("L" + std::to_string(k));
      Add(Command1, "Command1", 4 + k, 645, 40 + 30 * k, 50, 26)->SetCaption("R" + std::to_string(k));
    }
    SetRoomForWindows(kRoomLeft, kRoomTop, kRoomWidth, kRoomHeight, {});
  }
  static constexpr int kRoomLeft = 60, kRoomTop = 40, kRoomWidth = 580, kRoomHeight = 460;
  ControlArray<CommandButton> Command1;
};

// Where the middle of a window stands on the screen, with its frame, twice over (no half pixels).
std::pair<int, int> TwiceTheMiddle(const ScreenBox& box) { return {box.left + box.right, box.top + box.bottom}; }

// A window its program asks for centred, opened from a window that offers a room, opens in the middle of
// that room, clear of the window's buttons (in the middle of the screen, it stood over the right column
// of a window narrower than the screen); made larger and centred again while it shows, in the middle
// again. One that belongs to no window offering a room opens in the middle of the screen's free area.
// Its frame counts.
TEST(PlatformWindowsOnScreen, AWindowItsProgramCentresStandsInTheMiddleOfTheRoomItIsGiven) {
  RoomWindow map;
  ToolWindow centred("Centred", 200, 150);
  map.Show();
  centred.Centre();
  map.Command1[0]->Click = [&centred] { centred.Show(); };
  ClickControl(*map.Command1[0]);
  ReportShownFaults("a centred window opened from a window offering a room");
  const int inside_left = map.Command1[0]->ScreenLeft() - map.Command1[0]->Left();
  const int inside_top = map.Command1[0]->ScreenTop() - map.Command1[0]->Top();
  for (const int width : {200, 360}) {
    SCOPED_TRACE(width);
    if (width != 200) {
      centred.SetWidth(width * kTwipsPerPixel);
      centred.Centre();
    }
    WaitForWindowManager();
    const ScreenBox outer = FramedOnScreen(centred);
    const auto [x, y] = TwiceTheMiddle(outer);
    EXPECT_NEAR(x, 2 * (inside_left + RoomWindow::kRoomLeft) + RoomWindow::kRoomWidth, 2);
    EXPECT_NEAR(y, 2 * (inside_top + RoomWindow::kRoomTop) + RoomWindow::kRoomHeight, 2);
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(outer.Overlaps(OnScreen(*map.Command1[k]))) << map.Command1[k]->Caption();
  }
  centred.Unload();
  map.Unload();

  ToolWindow alone("Alone", 200, 150);
  alone.Centre();
  alone.Show();
  WaitForWindowManager();
  const ScreenRect area = FreeScreenAreaPixels();
  const auto [x, y] = TwiceTheMiddle(FramedOnScreen(alone));
  EXPECT_NEAR(x, 2 * area.left + area.width, 2);
  EXPECT_NEAR(y, 2 * area.top + area.height, 2);
  alone.Unload();
}

// A framed window its program placed keeps its place when its program only makes it wider (the deployment
// list widens for another side's longer names), where the window manager has framed it.
TEST(PlatformWindowsOnScreen, AFramedWindowMadeWiderKeepsItsPlace) {
  ToolWindow owner("Small", 300, 200), list("List", 260, 140);
  list.SetBorderStyle(vbFixedSingle);
  owner.Show();
  list.Move(60 * kTwipsPerPixel, 60 * kTwipsPerPixel, list.Width(), list.Height());
  list.Show();
  WaitForWindowManager();
  const int left = list.Left(), top = list.Top();
  list.SetWidth(list.Width() + 40 * kTwipsPerPixel);
  WaitForWindowManager();
  EXPECT_EQ(list.Left(), left);
  EXPECT_EQ(list.Top(), top);
  list.Unload();
  owner.Unload();
}

// A window another opened, whose properties give it no minimise and no maximise box, has neither on a
// desktop; one a person may resize, given both boxes, has them.
TEST(PlatformWindowsOnScreen, ATitleBarHoldsOnlyTheBoxesTheWindowAllows) {
  ToolWindow start("Start", 300, 200), options("Options", 260, 140), sizable("Sizable", 260, 140);
  for (ToolWindow* fixed : {&start, &options}) {
    fixed->SetBorderStyle(vbFixedSingle);
    fixed->SetMinButton(false);
    fixed->SetMaxButton(false);
  }
  sizable.SetBorderStyle(vbSizable);
  start.Command1->Click = [&options] { options.Show(); };
  start.Show();
  ClickControl(*start.Command1);
  sizable.Show();
  WaitForWindowManager();
  EXPECT_FALSE(OffersMinimiseOrMaximise(options)) << "a window the first opened";
  EXPECT_TRUE(OffersMinimiseOrMaximise(sizable) || !WindowManagerReports()) << "a window given both boxes";
  sizable.Unload();
  options.Unload();
  start.Unload();
}

}  // namespace
