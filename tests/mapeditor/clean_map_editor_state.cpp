// The map editor's suite runs as shards whose tests, and their order, change whenever a test is added:
// every test starts from an editor that has just started, whichever tests ran before it in the process.

#include "mapeditor/autotile/pattern_keys.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/nations_set.h"
#include "tests/support/start_values.h"
#include "tests/support/state_left_behind.h"

void ResetSuiteState() {
  ResetPlatformState();
  // What the editor keeps from call to call in its own files: the tile lists read, the folders found
  // and made for them, the nations set and the tile sheet loaded last.
  ForgetTileLists();
  ForgetLearntPatternFolders();
  ForgetMadeListFolders();
  ForgetLoadedNationsSet();
  TileSheetWindow::ForgetSheetSize();
  RestoreProgramGlobalsToStart();
}
