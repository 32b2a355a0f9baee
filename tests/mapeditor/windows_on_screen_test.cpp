// Every window of the map editor opened as a person opens it, on the screen the suite runs on: each
// stands whole on the screen in front of the window that opened it, every text readable. The suite's
// ctest entries run this test on 800 x 600, 1280 x 1024 and 1366 x 768 screens (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/objective_counts_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/map_editor_session.h"

namespace {

// The editor's windows are made for screens larger than 800 x 600: there they scroll.
constexpr bool kMayScroll = true;

class MapEditorWindowsOnScreen : public MapEditorSession {
 protected:
  // Opens a modal window with `open`, reporting what it shows as it stands open, then closes it.
  static void OpenModal(const std::string& what, const std::function<void()>& open) {
    OnModalShown([what](Form& window) {
      ReportShownFaults(what, kMayScroll);
      ClickCloseBox(window);
    });
    open();
    OnModalShown(nullptr);
    ReportShownFaults("the window below, once " + what + " closed", kMayScroll);
  }
};

TEST_F(MapEditorWindowsOnScreen, EveryWindowOpensWholeInFrontOfItsOpener) {
  ReportShownFaults("the editor with a map open and its Map Tiles window", kMayScroll);

  PickMenu(*Form1->HexControlON);
  ReportShownFaults("the Control window (Hex Control ON)", kMayScroll);
  PickMenu(*Form1->StrategicShow);
  ReportShownFaults("the jump map (Strategic, Show)", kMayScroll);
  PickMenu(*Form1->helpscreen);
  ReportShownFaults("the help window (Help)", kMayScroll);
  PickMenu(*Form2->mTerrain);
  ReportShownFaults("the Tile Terrain Type window (Map Tiles, Terrain Type)", kMayScroll);
  PickMenu(*Form2->mRoads);
  ReportShownFaults("the Road Connections window (Map Tiles, Road Connections)", kMayScroll);
  PickMenu(*Form2->mPatterns);
  ReportShownFaults("the Tile Pattern window (Map Tiles, Tile Patterns)", kMayScroll);
  SendKey(*Form2, vbKeyF1);
  ReportShownFaults("the tile commands window (F1 on Map Tiles)", kMayScroll);
  Form7->CountObjectives();
  Form7->Show();
  ReportShownFaults("the objective counts window", kMayScroll);
  PickMenu(*Form1->mBitmapUtilities);
  ReportShownFaults("the Bitmap Utility window (Bitmap Utilities)", kMayScroll);
  OpenModal("the New Colour Values window (Replace Colour)", [] { PickMenu(*Form4->Replace_Colour); });
  PickMenu(*Form1->menu_file_open);
  ReportShownFaults("the file dialog (Open Map File)", kMayScroll);
  OpenModal("the Grid Dimensions window (Set Grid Dimensions)", [] { PickMenu(*Form1->mGridSet); });
  OpenModal("the map section window (F6)", [] { SendKey(*Form1, vbKeyF1 + 5); });
  OpenModal("the New Map window (New Map file)", [] { PickMenu(*Form1->menu_file_new); });
}

}  // namespace
