#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/sound/sound.h"
#include "game/data/pictures.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

TEST(ScenarioStartSmoke, Opens) {
  TempGameFolder folder;
  CopyDemoBattleFiles(folder.Path());
  ResetTestHooks();
  SetInstantWaits(true);
  SetSoundSilentForTests(true);
  DeleteInterfaceBitmaps();
  Form4->Show();
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  ResetTestHooks();
  EXPECT_TRUE(Form4->Start_Scenario("salt_coast.scn"));
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  EXPECT_EQ(unit_count, 33);
  for (int u = 1; u <= unit_count; ++u) printf("%d %s %d,%d\n", u, ReadUnitName(static_cast<int16_t>(u)).c_str(), unit_table(u, 1), unit_table(u,2));
  ResetTestHooks();
  EXPECT_TRUE(Form4->Start_Scenario("estrava_campaign1.scn"));
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  for (const char* name : {"velm_crossing.scn", "harrow_ridge.scn"}) {
    ResetTestHooks();
    EXPECT_TRUE(Form4->Start_Scenario(name));
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  }
  Unload(Form4);
  DeleteUnloadedForms();
  DeleteInterfaceBitmaps();
  EraseAllGameTables();
  SetInstantWaits(false);
}
