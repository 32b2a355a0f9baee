#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

#include "demo/demo_picture.h"
#include "demo/equipment.h"
#include "demo/terrain_pictures.h"
#include "demo/unit_pictures.h"

// The seasonal sheets follow the map editor's colour rules pixel by pixel.
TEST(DemoPictures, SeasonalSheetsFollowTheColourRules) {
  struct Case {
    uint32_t light;
    const char* variant;
    uint32_t expected;
  };
  const Case cases[] = {
      {Rgb(255, 255, 255), "d", Rgb(191, 191, 191)},  {Rgb(0, 0, 0), "md", Rgb(0, 0, 0)},
      {Rgb(200, 100, 50), "r", Rgb(200, 0, 0)},       {Rgb(200, 100, 50), "d", Rgb(150, 75, 37)},
      {Rgb(195, 195, 119), "wl", Rgb(255, 255, 255)}, {Rgb(195, 195, 119), "wd", Rgb(191, 191, 191)},
      {Rgb(194, 195, 119), "wl", Rgb(194, 195, 119)}, {Rgb(194, 195, 119), "wd", Rgb(145, 146, 89)},
      {Rgb(179, 179, 115), "ml", Rgb(100, 100, 64)},  {Rgb(179, 179, 115), "md", Rgb(75, 75, 48)},
      {Rgb(179, 179, 116), "ml", Rgb(179, 179, 116)}, {Rgb(179, 179, 116), "md", Rgb(134, 134, 87)},
      {Rgb(195, 195, 119), "ml", Rgb(195, 195, 119)}, {Rgb(179, 179, 115), "wl", Rgb(179, 179, 115)},
  };
  for (const Case& c : cases) {
    DemoPicture light(1, 1);
    light.SetPixel(0, 0, c.light);
    for (const auto& [suffix, sheet] : DeriveSeasonalSheets(light))
      if (suffix == c.variant) {
        EXPECT_EQ(sheet.Pixel(0, 0), c.expected) << c.variant << " of " << c.light;
      }
  }
}

// The light sheet is mostly made of the colours the winter and mud rules change, so the seasons show.
TEST(DemoPictures, ClearTilesChangeWithTheSeasons) {
  const DemoPicture light = DrawLightTileSheet();
  const auto seasons = DeriveSeasonalSheets(light);
  const DemoPicture& winter = seasons[2].second;
  const DemoPicture& mud = seasons[4].second;
  const int x = 60 + 30, y = 25;  // the middle of tile 1, clear ground
  EXPECT_NE(winter.Pixel(x, y), light.Pixel(x, y));
  int changed_by_mud = 0;
  for (int dx = -10; dx <= 10; ++dx) changed_by_mud += mud.Pixel(x + dx, y) != light.Pixel(x + dx, y);
  EXPECT_GT(changed_by_mud, 0);
  EXPECT_EQ(light.Pixel(0, 0), kBlack) << "outside the hex the sheet is black";
}

// A malformed line of the equipment source table names the file and the line.
TEST(DemoEquipment, SourceFaultsNameTheLine) {
  TemporaryFolder folder;
  const std::string path = folder / "equipment.txt";
  const std::pair<const char*, const char*> cases[] = {
      {"Rifles class=0\n", "line 1: no \"|\""},
      {"# comment\nRifles | colour=3\n", "line 2: \"colour=3\" names no field"},
      {"Rifles | class=x\n", "\"class=x\" is no 16-bit number"},
      {"Rifles | cost=40000\n", "\"cost=40000\" is no 16-bit number"},
      {"Rifles | cost=\n", "\"cost=\" is no 16-bit number"},
      {"A name far longer than twenty | class=0\n", "longer than 20"},
  };
  for (const auto& [text, fault] : cases) {
    std::ofstream(path) << text;
    try {
      ReadEquipmentSource(path);
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
    }
  }
  std::ofstream(path) << "Rifles | class=0 cost=40 img1=20\n\nTruck\\0 | class=15\n";
  const auto table = ReadEquipmentSource(path);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].record.cost, 40);
  EXPECT_EQ(table[0].padding, ' ');
  EXPECT_EQ(table[1].record.class_, 15);
  EXPECT_EQ(table[1].name, "Truck") << "the NUL-padding mark is no part of the name";
  EXPECT_EQ(table[1].padding, '\0');
}

// Every cell of the icon sheet has a name in the icon names file that says what the cell shows, so the
// equipment editor's picker tells the cells apart while pointing at them.
TEST(DemoPictures, IconNamesNameEveryCell) {
  const std::string names = IconNamesFileBytes();
  ASSERT_EQ(names.size(), static_cast<size_t>(20 * kIconsPerRow * kIconRows));
  EXPECT_EQ(names.substr(20 * 0, 20), "Neutral Infantry    ");
  EXPECT_EQ(names.substr(20 * 21, 20), "Alvora Armour       ");   // the demo's Ranger Light Tank
  EXPECT_EQ(names.substr(20 * 109, 20), "Neutral Partisans   ");  // the Partisan Band
  EXPECT_EQ(names.substr(20 * 222, 20), "Alvora Recon II     ");
  for (int cell = 0; cell < kIconsPerRow * kIconRows; ++cell) EXPECT_LE(IconCellName(cell).size(), 20u);
}
