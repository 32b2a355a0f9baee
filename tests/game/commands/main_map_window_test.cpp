#include "game/commands/main_map_window.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"

namespace {

// Closing the map window ends the game: the next game starts from freed tables and zero counters,
// while the tables a later game creates again keep their values until then.
TEST(MainMapWindow, ClosingItFreesTheGameTablesAndCounters) {
  ResetTestHooks();
  Form1->Show();
  unit_field_max = 65;
  unit_count = 3;
  CreateUnitTables();
  map_max_x = 4;
  map_max_y = 4;
  ground_stack.Redim(map_max_x, map_max_y);
  side_count = 2;
  CreateSideArrays();
  cur_unit = 2;
  turn = 5;
  current_side = 2;

  ClickCloseBox(*Form1);
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(unit_table.empty());
  EXPECT_TRUE(unit_equipment.empty());
  EXPECT_TRUE(ground_stack.empty());
  EXPECT_FALSE(SideRecord.computer.empty());
  EXPECT_EQ(unit_count, 0);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(turn, 0);
  EXPECT_EQ(current_side, 0);
  EraseAllGameTables();
  ResetTestHooks();
}

}  // namespace
