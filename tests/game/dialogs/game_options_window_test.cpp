#include "game/dialogs/game_options_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temp_game_folder.h"

namespace {

TEST(SaveSettings, RebuildsTheWeatherGridOnlyWhenSwitchedToIt) {
  struct Case {
    const char* what;
    uint8_t when_opened, now;
    bool map_loaded, rebuilt;
  };
  const Case cases[] = {
      {"unchanged per-hex weather", 1, 1, true, false},
      {"switched to no weather", 1, 0, true, false},
      {"switched to one weather for the map", 0, 2, true, false},
      {"switched to the per-hex grid", 2, 1, true, true},
      {"switched with no map loaded yet", 0, 1, false, false},
  };
  ResetTestHooks();
  TempGameFolder folder;
  for (const Case& c : cases) {
    map_max_x = 5;
    map_max_y = 4;
    terrain_map.Erase();
    if (c.map_loaded) terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
    weather_map.Redim(1, 1);
    weather_map(1, 1) = 77;  // a grid the save must leave alone unless it rebuilds it
    GameOptionsWindow::weather_rules_when_opened = c.when_opened;
    Weather_Rules = c.now;
    Form14->SaveSettings();
    Unload(Form14);
    EXPECT_TRUE(folder.Exists("opt_set.txt")) << c.what;
    if (c.rebuilt) {
      EXPECT_EQ(weather_map.Upper(1), 5) << c.what;
      EXPECT_EQ(weather_map.Upper(2), 4) << c.what;
      EXPECT_EQ(weather_map(1, 1), 0) << c.what;
    } else {
      EXPECT_EQ(weather_map(1, 1), 77) << c.what;
    }
  }
  terrain_map.Erase();
  weather_map.Erase();
  Weather_Rules = 0;
  GameOptionsWindow::weather_rules_when_opened = 0;
  ResetTestHooks();
}

TEST(SaveSettings, AFailedWriteIsReportedAndKeepsTheValues) {
  ResetTestHooks();
  TempGameFolder folder;
  std::filesystem::create_directories(folder / "opt_set.txt");  // a folder where the file belongs
  Fuel_Percentage = 65;
  Form14->SaveSettings();
  Unload(Form14);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("opt_set.txt"), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_EQ(Fuel_Percentage, 65);
  Fuel_Percentage = 0;
  ResetTestHooks();
}

}  // namespace
