// Every window of the equipment editor opened as a person opens it, on the screen the suite runs on: each
// stands whole on the screen in front of the window that opened it, every text readable. The suite's
// ctest entries run this test on screens from 800 x 600 to 2560 x 1440, and on desktops with a window
// manager from 1280 x 1024 to 2560 x 1440 (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/application.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/test_hooks.h"
#include "platform/forms/window_frame.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/support/cut_text_report.h"

namespace {


const PairRecord kTank = {"Kestrel Medium Tank", {{0, 77}, {1, 1}, {2, 4}, {16, 2}, {17, 6}, {18, 20}}};
const PairRecord kRifles = {"Ridge Mountaineers", {{1, 0}, {16, 3}, {17, 3}}};

TEST(EquipmentEditorWindowsOnScreen, EveryWindowOpensWholeInFrontOfItsOpener) {
  EditorFolder folder;
  // The editor opens with its icon picker and weapons list; a set opened, the unit list shows.
  folder.OpenInWindow({kTank, kRifles});
  ReportShownFaults("the editor with a set open, its icon picker, weapons list and unit list", EditorWindowsMayScroll());

  OnModalShown([](Form& dialog) {
    ReportShownFaults("the class filter (Set Filters)", EditorWindowsMayScroll());
    ClickCloseBox(dialog);
  });
  ClickControl(*Form1->Command6);

  ClickControl(*Form1->Command8);
  ReportShownFaults("the icon picker (Change Icon)", EditorWindowsMayScroll());

  PickMenu(*Form1->OpenFile);
  ReportShownFaults("the File Open dialog (Open Equipment File)", EditorWindowsMayScroll());
  ClickControl(*Form5->Command3);
  ReportShownFaults("the editor again, the dialog cancelled", EditorWindowsMayScroll());
}

// The faults a person met on a desktop, one row each: the record editor's companions and its File Open
// dialog belong to it (the window manager keeps them in front of it), stand on the screen frame and all,
// clear of its menu bar and buttons (under it where the screen has room, else in front of it), and name
// themselves in their title bars.
TEST(EquipmentEditorWindowsOnScreen, EachCompanionBelongsToTheEditorClearOfItsCommands) {
  EditorFolder folder;
  folder.OpenInWindow({kTank, kRifles});
  ReportWhereTheWindowStands(*Form1, "the record editor");
  ReportWhereTheWindowStands(*Form3, "the icon picker");
  ReportWhereTheWindowStands(*Form6, "Weapons/Ordnance");
  ReportWhereTheWindowStands(*Form4, "the Unit List (Units)");
  PickMenu(*Form1->OpenFile);
  ReportWhereTheWindowStands(*Form5, "the File Open dialog (Open Equipment File)");
  TakeCutTexts();  // the windows' texts are the other test's
}

// What the window manager draws of a title in a title bar: for each column of the bar, from `left` to
// `right` on the screen, the rows of the bar (from `top`, `height` rows) where the title's light letters
// are, as a string of '#' and '.'.
std::vector<std::string> LettersOfTitleBar(const Screenshot& shot, int left, int right, int top, int height) {
  std::vector<std::string> columns;
  for (int x = left; x < right; ++x) {
    std::string column;
    for (int y = top; y < top + height; ++y) {
      const int32_t pixel = shot.Pixel(x, y);
      const bool light = pixel >= 0 && (pixel & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 200 && ((pixel >> 16) & 0xFF) > 200;
      column += light ? '#' : '.';
    }
    columns.push_back(column);
  }
  return columns;
}

// The run of columns around the middle of a wide title bar that holds its title: columns with letters,
// up to a gap wider than any between two letters.
std::vector<std::string> TitleAtTheMiddle(const std::vector<std::string>& columns) {
  constexpr size_t kGapBetweenWords = 8;
  const std::string empty(columns.empty() ? 0 : columns[0].size(), '.');
  const size_t middle = columns.size() / 2;
  size_t first = middle, last = middle;
  for (size_t x = middle, gap = 0; x > 0 && gap <= kGapBetweenWords; --x) {
    gap = columns[x - 1] == empty ? gap + 1 : 0;
    if (gap == 0) first = x - 1;
  }
  for (size_t x = middle, gap = 0; x < columns.size() && gap <= kGapBetweenWords; ++x) {
    gap = columns[x] == empty ? gap + 1 : 0;
    if (gap == 0) last = x;
  }
  return {columns.begin() + static_cast<std::ptrdiff_t>(first), columns.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

// Help > Version Number's box, titled with the editor's name, shows the name whole in its title bar: the
// letters the window manager draws there are the letters it draws for the same title on a window wide
// enough for any title. (A box as wide as its text had the name cut to "dr… or".)
TEST(EquipmentEditorWindowsOnScreen, TheVersionNumbersBoxShowsItsTitleWhole) {
  if (!WindowManagerReports()) GTEST_SKIP() << "a title bar is drawn by a desktop's window manager";
  int argc = 0;
  const std::string suite_title = ProgramTitle();
  StartApplication(argc, nullptr, "dravex_editor");  // the editor's own name, which titles its boxes
  EditorFolder folder;
  Form1->Show();
  MessageBoxOnScreen box;
  Screenshot with_box;
  OnMessageBoxShown([&](const MessageBoxOnScreen& shown) {
    box = shown;
    with_box = GrabWholeScreen();
  });
  PickMenu(*Form1->mVnum);
  OnMessageBoxShown(nullptr);
  StartApplication(argc, nullptr, suite_title);
  ASSERT_EQ(box.title, "dravex_editor");

  Form wide;
  wide.SetCaption(box.title);
  wide.SetBorderStyle(vbFixedDialog);
  wide.Move(0, 0, 600 * kTwipsPerPixel, 100 * kTwipsPerPixel);
  wide.Show();
  ClickTitleBar(wide);
  const AreaOnScreen inner = InnerAreaOnScreen(wide);
  const WindowFrame frame = FrameOf(wide);
  const std::vector<std::string> title = TitleAtTheMiddle(LettersOfTitleBar(
      GrabWholeScreen(), inner.left, inner.left + inner.width, inner.top - frame.top, frame.top));
  wide.Unload();
  ASSERT_GT(title.size(), 20u) << "no title found on the wide window";
  const std::vector<std::string> in_box =
      LettersOfTitleBar(with_box, box.left, box.left + box.width, box.top, frame.top);
  const bool whole = std::search(in_box.begin(), in_box.end(), title.begin(), title.end()) != in_box.end();
  EXPECT_TRUE(whole) << "the box, " << box.width << " pixels wide, does not show its title \"" << box.title << "\" whole";
}

}  // namespace
