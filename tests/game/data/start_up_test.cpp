/*
 * Runs a whole first start against the demo folder and spot-checks the tables, colours and picture
 * sizes it leaves in the globals. Those globals outlive the test, so it ends by unloading the
 * window, emptying the tables and restoring the program folder.
 */
#include <gtest/gtest.h>

#include "game/data/equipment_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_files.h"

// The first start on the demo folder reads every reference table and picture without a message.
TEST(StartUp, DemoFolderStartsWithEveryTableAndPicture) {
  const std::string previous = ProgramFolder();
  SetProgramFolder(DemoFolder());
  ShowStartWindowAtFirstStart();
  EXPECT_TRUE(InterfaceBitmapsLoaded());
  EXPECT_EQ(nation_count, 5);
  EXPECT_EQ(last_class_index, 20);
  EXPECT_EQ(terrain_names(14), "Port");
  EXPECT_EQ(generic_depot, 26);
  // A colour is packed as red + 256 x green + 65536 x blue, here 240, 220 and 120.
  EXPECT_EQ(listbox_fore_color, 240 + 256 * 220 + 65536 * 120);
  EXPECT_EQ(flag_strip_dc.Width(), 21 * 6);
  EXPECT_EQ(icons_per_row, 20);
  EXPECT_EQ(buttons_dc.Height(), 24 * 37);
  Unload(Form4);
  DeleteUnloadedForms();
  DeleteInterfaceBitmaps();
  EraseAllGameTables();
  SetInstantWaits(false);
  SetProgramFolder(previous);
}
