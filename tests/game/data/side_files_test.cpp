#include "game/data/side_files.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/paths.h"
#include "tests/support/temp_game_folder.h"

namespace {

class SideFiles : public testing::Test {
 protected:
  void TearDown() override {
    CloseAllFiles();
    scenario_type = 0;
    map_max_x = map_max_y = 0;
  }
  TempGameFolder folder_;
};

TEST_F(SideFiles, UnitNamesAreTwentyBlankPaddedCharactersEvenFarIntoTheFile) {
  OpenUnitNameFile();
  struct Case {
    int16_t unit;
    std::string written, read;
  };
  const Case cases[] = {
      {1, "Korrin Grenadiers of the Coast", "Korrin Grenadiers of"},  // cut at 20
      {2, "BS Eel", "BS Eel              "},                           // padded with blanks
      {1700, "Far Rifles", "Far Rifles          "},                   // record at byte 33980, past 32767
      {3000, "Last Unit", "Last Unit           "},
  };
  for (const Case& c : cases) WriteUnitName(c.unit, c.written);
  for (const Case& c : cases) EXPECT_EQ(ReadUnitName(c.unit), c.read) << c.unit;
  EXPECT_EQ(folder_.Read("unitnames.dat").size(), 20u * 3000);
  EXPECT_EQ(folder_.Read("unitnames.dat").substr(20 * 1699, 10), "Far Rifles");
  EXPECT_EQ(ReadUnitName(3001), std::string(20, ' ')) << "a record beyond the end reads as blanks";
  EXPECT_EQ(ReadUnitName(0), "");
  WriteUnitName(0, "Nobody");
  EXPECT_EQ(folder_.Read("unitnames.dat").substr(0, 20), "Korrin Grenadiers of") << "unit 0 writes nothing";

  // A new game reopens the file and keeps the old records it does not write again.
  OpenUnitNameFile();
  EXPECT_EQ(ReadUnitName(2), "BS Eel              ");
}

TEST_F(SideFiles, BombDamageIsAByteAHexCountedWideOnLargeMaps) {
  CreateBombDamageFile();
  map_max_y = 29;
  WriteBombDamage(2, 5, 200);
  EXPECT_EQ(BombDamageOffset(2, 5), 65);
  EXPECT_EQ(folder_.Read("bomb.dat").size(), 66u);
  EXPECT_EQ(static_cast<uint8_t>(folder_.Read("bomb.dat")[65]), 200);
  ReadBombDamage(2, 5);
  EXPECT_EQ(bomb_damage, 200);
  ReadBombDamage(1, 0);
  EXPECT_EQ(bomb_damage, 0) << "a hex never written reads 0";
  ReadBombDamage(9, 9);
  EXPECT_EQ(bomb_damage, 0) << "beyond the end reads 0";

  map_max_y = 299;  // a 300 x 300 map: the last hex lies at byte 89999
  WriteBombDamage(299, 299, 77);
  EXPECT_EQ(BombDamageOffset(299, 299), 89999);
  ReadBombDamage(299, 299);
  EXPECT_EQ(bomb_damage, 77);
  EXPECT_EQ(folder_.Read("bomb.dat").size(), 90000u);

  // A new scenario starts the file empty again.
  CreateBombDamageFile();
  EXPECT_EQ(folder_.Read("bomb.dat").size(), 0u);
  ReadBombDamage(2, 5);
  EXPECT_EQ(bomb_damage, 0);
}

TEST_F(SideFiles, AWorldGameCountsBombDamageInWorldHexes) {
  scenario_type = 2;
  sector_col = 2;
  sector_row = 1;
  sector_width = 10;
  sector_height = 8;
  world_max_y = 40;
  // Window hex (3, 4) is world hex (23, 12): 23 x 41 + 12.
  EXPECT_EQ(BombDamageOffset(3, 4), 23 * 41 + 12);
  // On the wrapped part of a window at sector column 3 of a world of 40 columns, window column 15 is
  // world column 5, the same hex the window at sector column 0 holds at its column 5.
  world_max_x = 40;
  sector_col = 3;
  EXPECT_EQ(BombDamageOffset(15, 4), 5 * 41 + 12);
  sector_col = 0;
  EXPECT_EQ(BombDamageOffset(5, 4), 5 * 41 + 12);
  sector_col = sector_row = sector_width = sector_height = world_max_y = world_max_x = 0;
}

TEST_F(SideFiles, TheWeatherFileHoldsAZeroByteForEveryHex) {
  folder_.Write("weather.dat", "old contents that must go");
  map_max_x = 23;
  map_max_y = 17;
  CreateWeatherFile();
  EXPECT_TRUE(IsFileNumberOpen(13));
  EXPECT_EQ(folder_.Read("weather.dat"), std::string(24 * 18, '\0'));
}

}  // namespace
