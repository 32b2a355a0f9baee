#include "game/data/scenario_file.h"

#include <gtest/gtest.h>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "platform/runtime/data_file_error.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The thirteen items every scenario file holds, with the given weather, zone and politics words.
std::string ScenarioText(const std::string& weather, const std::string& zone, const std::string& politics,
                         const std::string& tail) {
  return "\"v.map\"\r\n\"v.bmp\"\r\n\"v.oob\"\r\n\"weather\",\"" + weather + "\"\r\n\"ground condition\",\"muddy\"\r\n"
         "\"weather zone\",\"" + zone + "\"\r\n\"Politics\",\"" + politics + "\"\r\n\"Scenarion type\",1\r\n" + tail;
}

TEST(ScenarioFile, TheOptionalItemsAndTheWordsTheGameDoesNotKnow) {
  struct Case {
    const char* what;
    std::string text;
    std::string set;          // equipment_set after
    int16_t scale;            // hex_scale after (it was 4)
    int16_t weather_after;    // weather after (it was 2)
    int16_t zone_after;       // weather_zone after (it was 3)
    uint8_t weather_rules;    // Weather_Rules after (it was 2)
    int16_t politics_after;
  };
  const Case cases[] = {
      {"ends after the type", ScenarioText("snow", "arctic", "true", ""), "default", 4, 3, 2, 2, -1},
      {"a set, no scale", ScenarioText("fog", "moderate", "false", "\"desert_war\"\r\n"), "desert_war", 4, 2, 1, 2, 0},
      {"a scale in capitals", ScenarioText("clear", "variable", "yes", "\"default\",\"HEX_SCALE\",3\r\n"), "default", 3, 0,
       3, 1, 0},
      {"a scale of 0", ScenarioText("rain", "tropical", "TRUE", "\"default\",\"hex_scale\",0\r\n"), "default", 1, 2, 3, 2,
       0},
  };
  TempGameFolder folder;
  for (const Case& c : cases) {
    hex_scale = 4;
    weather = 2;
    weather_zone = 3;
    Weather_Rules = 2;
    ApplyScenarioFile(ReadScenarioFile(folder.Write("scenario/v.scn", c.text)));
    EXPECT_EQ(equipment_set, c.set) << c.what;
    EXPECT_EQ(hex_scale, c.scale) << c.what;
    EXPECT_EQ(weather, c.weather_after) << c.what;
    EXPECT_EQ(weather_zone, c.zone_after) << c.what;
    EXPECT_EQ(Weather_Rules, c.weather_rules) << c.what;
    EXPECT_EQ(politics, c.politics_after) << c.what;
    EXPECT_EQ(ground_condition, 1) << c.what;
    EXPECT_EQ(scenario_type, 1) << c.what;
    EXPECT_EQ(map_file, "v.map") << c.what;
  }
  hex_scale = 1;
  equipment_set.clear();
}

// Every scenario type the item can hold is read: a battle (0), the campaign maps (1), the world (2) and
// the campaign maps with drawn explosions (10) as they stand, any other as the campaign maps.
TEST(ScenarioFile, EveryScenarioTypeIsPlayed) {
  struct Case {
    const char* held;
    int16_t played;
  };
  const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"10", 10}, {"3", 1}, {"9", 1}, {"11", 1}, {"-1", 1},
                        {"32767", 1}, {"-32768", 1}};
  TempGameFolder folder;
  std::string text = ScenarioText("clear", "moderate", "false", "");
  const size_t type_at = text.find(",1\r\n", text.find("Scenarion type")) + 1;
  for (const Case& c : cases) {
    const std::string held = text.substr(0, type_at) + c.held + text.substr(type_at + 1);
    EXPECT_EQ(ReadScenarioFile(folder.Write("scenario/v.scn", held)).scenario_type, c.played) << c.held;
  }
}

TEST(ScenarioFile, HomeCodesAreEachNationsOwnUnlessTheFileGivesOthers) {
  TempGameFolder folder;
  nation_count = 4;
  scenario_file = "v.scn";
  scenario_home_folder = "\\scenario\\";
  struct Case {
    const char* text;
    int16_t code_of_3;
  };
  for (const Case& c : {Case{"0,\"none\"\r\n", 3}, Case{"1,\"codes\"\r\n3,\"Corvenia\",1\r\n", 1}}) {
    folder.Write("scenario/v.hcd", c.text);
    LoadScenarioHcdFile();
    EXPECT_EQ(NationRecord.home_code(3), c.code_of_3) << c.text;
    EXPECT_EQ(NationRecord.home_code(4), 4) << c.text;
  }
  // A damaged file is named and leaves the codes as they were.
  folder.Write("scenario/v.hcd", "1,\"codes\"\r\n3,\"Corvenia\"\r\n");
  EXPECT_THROW(LoadScenarioHcdFile(), DataFileError);
  EXPECT_EQ(NationRecord.home_code(3), 1);
  scenario_home_folder.clear();
  EraseAllGameTables();
}

}  // namespace
