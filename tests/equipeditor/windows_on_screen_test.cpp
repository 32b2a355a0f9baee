// Every window of the equipment editor opened as a person opens it, on the screen the suite runs on: each
// stands whole on the screen in front of the window that opened it, every text readable. The suite's
// ctest entries run this test on 800 x 600, 1280 x 1024 and 1366 x 768 screens, and on desktops with a
// window manager at 1280 x 1024, 1366 x 768 and 1920 x 1080 (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/menu.h"
#include "platform/forms/test_hooks.h"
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

}  // namespace
