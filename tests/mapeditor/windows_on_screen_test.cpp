// Every window of the map editor opened as a person opens it, on the screen the suite runs on: each
// stands whole on the screen in front of the window that opened it, every text readable. The suite's
// ctest entries run this test on screens from 800 x 600 to 2560 x 1440, and on desktops with a window
// manager from 1280 x 1024 to 2560 x 1440 (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_terrain_window.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/help_window.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/objective_counts_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/demo_files.h"
#include "tests/support/map_editor_session.h"
#include "tests/support/screen_boxes.h"

namespace {

// The window, frame and title bar counted, covers none of the main window's title and menu bars: across
// the main window from its frame's top down to its inner area.
void ExpectClearOfTheMainWindowsBars(const Form& window) {
  const AreaOnScreen main = InnerAreaOnScreen(*Form1);
  const ScreenBox bars{main.left, TwipsToPixels(Form1->Top()), main.left + main.width, main.top};
  ASSERT_GT(bars.bottom, bars.top);
  const ScreenBox framed = FramedOnScreen(window);
  EXPECT_FALSE(framed.Overlaps(bars)) << window.Caption() << ", framed from " << framed.left << "," << framed.top << " to "
                                      << framed.right << "," << framed.bottom << ", over the main window's title and menu bars, down to "
                                      << bars.bottom;
}

class MapEditorWindowsOnScreen : public MapEditorSession {
 protected:
  // Opens a modal window with `open`, reporting what it shows as it stands open, then closes it.
  static void OpenModal(const std::string& what, const std::function<void()>& open) {
    OnModalShown([what](Form& window) {
      ReportShownFaults(what, EditorWindowsMayScroll());
      ClickCloseBox(window);
    });
    open();
    OnModalShown(nullptr);
    ReportShownFaults("the window below, once " + what + " closed", EditorWindowsMayScroll());
  }
  // Picks a menu entry of `window` as a person does: a click on the window first brings it forward.
  static void FromMenu(Form& window, Menu& entry) {
    ClickTitleBar(window);
    PickMenu(entry);
  }
};

TEST_F(MapEditorWindowsOnScreen, EveryWindowOpensWholeInFrontOfItsOpener) {
  ReportShownFaults("the editor with a map open and its Map Tiles window", EditorWindowsMayScroll());

  FromMenu(*Form1, *Form1->HexControlON);
  ReportShownFaults("the Control window (Hex Control ON)", EditorWindowsMayScroll());
  FromMenu(*Form1, *Form1->StrategicShow);
  ReportShownFaults("the jump map (Strategic, Show)", EditorWindowsMayScroll());
  FromMenu(*Form1, *Form1->helpscreen);
  ReportShownFaults("the help window (Help)", EditorWindowsMayScroll());
  FromMenu(*Form2, *Form2->mTerrain);
  ReportShownFaults("the Tile Terrain Type window (Map Tiles, Terrain Type)", EditorWindowsMayScroll());
  FromMenu(*Form2, *Form2->mRoads);
  ReportShownFaults("the Road Connections window (Map Tiles, Road Connections)", EditorWindowsMayScroll());
  FromMenu(*Form2, *Form2->mPatterns);
  ReportShownFaults("the Tile Pattern window (Map Tiles, Tile Patterns)", EditorWindowsMayScroll());
  SendKey(*Form2, vbKeyF1);
  ReportShownFaults("the tile commands window (F1 on Map Tiles)", EditorWindowsMayScroll());
  Form7->CountObjectives();
  Form7->Show();
  ReportShownFaults("the objective counts window", EditorWindowsMayScroll());
  FromMenu(*Form1, *Form1->mBitmapUtilities);
  ReportShownFaults("the Bitmap Utility window (Bitmap Utilities)", EditorWindowsMayScroll());
  OpenModal("the New Colour Values window (Replace Colour)", [] { FromMenu(*Form4, *Form4->Replace_Colour); });
  FromMenu(*Form1, *Form1->menu_file_open);
  ReportShownFaults("the file dialog (Open Map File)", EditorWindowsMayScroll());
  OpenModal("the Grid Dimensions window (Set Grid Dimensions)", [] { FromMenu(*Form1, *Form1->mGridSet); });
  OpenModal("the map section window (F6)", [] { SendKey(*Form1, vbKeyF1 + 5); });
  OpenModal("the New Map window (New Map file)", [] { FromMenu(*Form1, *Form1->menu_file_new); });
}

// The faults a person met on a desktop, one row each: every tool window of the editor belongs to the
// main window (the window manager keeps it in front of it), opens on the screen frame and all, over the
// main window's work area clear of its menu bar and buttons, and names itself in its title bar.
TEST_F(MapEditorWindowsOnScreen, EachToolWindowOpensInFrontOfTheWorkAreaClearOfTheMenuBar) {
  struct Row {
    const char* window;               // the window and how a person opens it
    std::function<void()> open;       // opens it
    std::function<const Form&()> it;  // the window
  };
  const std::vector<Row> rows = {
      {"Map Tiles, shown at start-up", [] {}, []() -> const Form& { return *Form2; }},
      {"Control (Hex Control ON)", [] { FromMenu(*Form1, *Form1->HexControlON); }, []() -> const Form& { return *Form3; }},
      {"Jump Map (Strategic, Show)", [] { FromMenu(*Form1, *Form1->StrategicShow); }, []() -> const Form& { return *Form5; }},
      {"Bitmap Utility (Bitmap Utilities)", [] { FromMenu(*Form1, *Form1->mBitmapUtilities); },
       []() -> const Form& { return *Form4; }},
      {"Tile Terrain Type (Map Tiles, Terrain Type)", [] { FromMenu(*Form2, *Form2->mTerrain); },
       []() -> const Form& { return *Form14; }},
      {"Help (Help)", [] { FromMenu(*Form1, *Form1->helpscreen); }, []() -> const Form& { return *Form8; }},
      {"File Open (Open Map File)", [] { FromMenu(*Form1, *Form1->menu_file_open); },
       []() -> const Form& { return *LoadSave; }},
  };
  for (const Row& row : rows) {
    row.open();
    ReportWhereTheWindowStands(row.it(), row.window);
  }
  TakeCutTexts();  // the windows' texts are the other test's
}

// A map opened through File Open, as a person opens one, leaves the main window the one the person is
// in: the jump map opened next belongs to it and stands clear of its title and menu bars and buttons; on
// a screen the main window fills, with no room beside it, clear of the bars all the same.
TEST_F(MapEditorWindowsOnScreen, AToolWindowOpenedAfterFileOpenBelongsToTheMainWindow) {
  map_path = GamePath("\\plain.map");
  ASSERT_TRUE(Form1->SaveMap());
  FromMenu(*Form1, *Form1->menu_file_open);
  for (int i = 0; i < LoadSave->List1->ListCount(); ++i)
    if (LoadSave->List1->List(i) == "plain.map") SelectListItem(*LoadSave->List1, i);
  ClickControl(*LoadSave->Command1);
  ASSERT_EQ(Form1->Caption(), "Main: editing plain.map");
  FromMenu(*Form1, *Form1->StrategicShow);
  ReportWhereTheWindowStands(*Form5, "the jump map (Strategic, Show) after File Open");
  ExpectClearOfTheMainWindowsBars(*Form5);
  if (!EditorWindowsMayScroll()) {
    const ScreenBox jump_map = FramedOnScreen(*Form5);
    for (const CommandButton* button : {Form1->Command1, Form1->Command3, Form1->Command5, Form1->Command6, Form1->Command2})
      EXPECT_FALSE(jump_map.Overlaps(OnScreen(*button))) << "the jump map over \"" << button->Caption() << "\"";
  }
  TakeCutTexts();  // the windows' texts are the other test's
}

// The jump map that painting a converted picture shows beside the Bitmap Utility, on a screen with no
// room beside that window, stands clear of the main window's title and menu bars all the same.
TEST_F(MapEditorWindowsOnScreen, TheJumpMapBesideTheBitmapUtilityKeepsClearOfTheMenuBar) {
  CopyDemoFiles(folder_.Path(), {"pictures/region.bmp"});
  FromMenu(*Form1, *Form1->mBitmapUtilities);
  BitmapUtilityWindow& utility = *Form4;
  OnModalShown([this](Form& form) {
    auto& dialog = dynamic_cast<FileDialogWindow&>(form);
    dialog.Dir1->SetPath(folder_ / "pictures");
    dialog.Text1->SetText("region.bmp");
    ClickControl(*dialog.Command1);
  });
  FromMenu(utility, *utility.LoadBitmap);
  OnModalShown(nullptr);
  FromMenu(utility, *utility.Bmp2Map);
  ASSERT_EQ(ed_map_max_x, 40) << "the picture converted";
  ClickOn(*utility.Picture2, vbLeftButton, 5, 5);
  ASSERT_TRUE(Form5.Loaded() && Form5->Visible()) << "the jump map shows the painted map";
  WaitForWindowManager();
  ExpectClearOfTheMainWindowsBars(*Form5);
  ExpectClearOfTheMainWindowsBars(*Form4);
  TakeCutTexts();  // the windows' texts are the other test's
}

// The control window opened with F3 from the jump map, as a person with the jump map in front opens it,
// stands clear of the main window's row of command buttons all the same, frame and title bar counted, on
// every screen the editor is made for.
TEST_F(MapEditorWindowsOnScreen, TheControlWindowFromTheJumpMapLeavesTheCommandRowFree) {
  FromMenu(*Form1, *Form1->StrategicShow);
  ClickTitleBar(*Form5);
  SendKey(*Form5, vbKeyF3);
  ASSERT_TRUE(Form3.Loaded() && Form3->Visible());
  WaitForWindowManager();
  if (EditorWindowsMayScroll()) return;
  const ScreenBox control = OnScreen(*Form3, *Form3->Label1);
  for (const CommandButton* button : {Form1->Command1, Form1->Command3, Form1->Command5, Form1->Command6, Form1->Command2})
    EXPECT_FALSE(control.Overlaps(OnScreen(*button))) << "the control window over \"" << button->Caption() << "\"";
}

}  // namespace
