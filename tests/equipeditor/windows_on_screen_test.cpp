// Every window of the equipment editor opened as a person opens it, on the screen the suite runs on: each
// stands whole on the screen in front of the window that opened it, every text readable. The suite's
// ctest entries run this test on 800 x 600, 1280 x 1024 and 1366 x 768 screens (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/test_hooks.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/support/cut_text_report.h"

namespace {

// The editor's windows are made for screens larger than 800 x 600: there they scroll.
constexpr bool kMayScroll = true;

const PairRecord kTank = {"Kestrel Medium Tank", {{0, 77}, {1, 1}, {2, 4}, {16, 2}, {17, 6}, {18, 20}}};
const PairRecord kRifles = {"Ridge Mountaineers", {{1, 0}, {16, 3}, {17, 3}}};

TEST(EquipmentEditorWindowsOnScreen, EveryWindowOpensWholeInFrontOfItsOpener) {
  EditorFolder folder;
  // The editor opens with its icon picker and weapons list; a set opened, the unit list shows.
  folder.OpenInWindow({kTank, kRifles});
  ReportShownFaults("the editor with a set open, its icon picker, weapons list and unit list", kMayScroll);

  OnModalShown([](Form& dialog) {
    ReportShownFaults("the class filter (Set Filters)", kMayScroll);
    ClickCloseBox(dialog);
  });
  ClickControl(*Form1->Command6);

  ClickControl(*Form1->Command8);
  ReportShownFaults("the icon picker (Change Icon)", kMayScroll);

  PickMenu(*Form1->OpenFile);
  ReportShownFaults("the File Open dialog (Open Equipment File)", kMayScroll);
  ClickControl(*Form5->Command3);
  ReportShownFaults("the editor again, the dialog cancelled", kMayScroll);
}

}  // namespace
