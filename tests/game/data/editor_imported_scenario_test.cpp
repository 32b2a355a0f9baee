// The scenario the map editor saves after importing another wargame's set: its map set, its order of
// battle in the layout the import writes, and its scenario file, written by the import writer through
// the editor's file dialog. The game's start reads the map set whole but not that order of battle, whose
// unit lines and sections differ from the game's: it says so, naming the file and the item, and the game
// played before stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "game/mapview/map_view.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

TEST(EditorImportedScenario, TheGameRefusesItsOrderOfBattleWithAClearMessage) {
  const std::filesystem::path written = std::filesystem::path(DRAVEX_EXCHANGE_FOLDER) / "imported";
  ASSERT_TRUE(std::filesystem::exists(written / "done.txt")) << written;
  TempGameFolder folder;
  CopyDemoBattleFiles(folder.Path());
  for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str", "oob", "scn"})
    std::filesystem::copy_file(written / (std::string("ostmark.") + extension),
                               folder / (std::string("scenario/ostmark.") + extension));
  ShowStartWindowAtFirstStart();
  ASSERT_TRUE(Form4->Start_Scenario("velm_crossing.scn"));
  const int units = unit_count, max_x = map_max_x;

  // The map set itself is the game's to read: the imported map of 21 x 15 hexes.
  dialog_kind = 0;
  const MapSet map = ReadMapSet("\\scenario\\", "ostmark.map", 5, terrain_names.Upper() + 1);
  EXPECT_EQ(map.max_x, 20);
  EXPECT_EQ(map.max_y, 14);

  const size_t before = ShownBoxes().size();
  EXPECT_FALSE(Form4->Start_Scenario("ostmark.scn"));
  ASSERT_EQ(ShownBoxes().size(), before + 1);
  const std::string message = ShownBoxes().back().prompt;
  // The reader takes the first unit line's twelve items and the next line's as one unit of fifteen, and
  // stops at the first value it cannot take ("item 34: a unit's nation is 0, outside 1 to 5").
  EXPECT_NE(message.find("/scenario/ostmark.oob: item "), std::string::npos) << message;
  EXPECT_EQ(unit_count, units);
  EXPECT_EQ(map_max_x, max_x);
  EndDemoGame();
}

}  // namespace
