// The map's markers, animations and sounds on the Salt Coast: explosions over a hex, the cross-hair and
// the blue hex, the hex outlines burnt into the tile sheets, the weather overlay, and the fire and unit
// sounds.

#include "game/mapview/markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The Salt Coast open, its map in view and its sounds in the folder.
class MapMarkers : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    Form1->Center_Hex(12, 9);
    Form1->RedrawBuffers();
    ClearSoundLog();
  }
  void TearDown() override {
    scenario_type = 0;
    Weather_Rules = 0;
    Sound_Effects = 0;
    EndDemoGame();
  }
  // The pixels of hex (x, y)'s cell on the map picture.
  static std::vector<int32_t> HexPixels(int x, int y) {
    int32_t px = 0, py = 0;
    HexPicturePosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    std::vector<int32_t> pixels;
    for (int dy = 0; dy < hex_height; ++dy)
      for (int dx = 0; dx < hex_width; ++dx) pixels.push_back(Form1->Picture1->Image().GetPixel(px + dx, py + dy));
    return pixels;
  }
  // The paths of the sounds played since the log was cleared, each marked "(sync)" when it was waited for.
  static std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const PlayedSound& sound : SoundLog()) {
      const std::string& path = sound.path;
      played.push_back(path.substr(path.find("sounds")) + (sound.synchronous ? " (sync)" : ""));
    }
    return played;
  }
  TempGameFolder folder_;
};

// An explosion plays its sound and shows its frames one at a time over the hex as it was: afterwards
// the hex is as before. In a scenario of type 10 the circles of the fire's own effect replace the frames
// and the shown buffer is copied back.
TEST_F(MapMarkers, AnExplosionLeavesTheHexAsItWas) {
  const std::vector<int32_t> before = HexPixels(12, 9);
  Form1->Explosion(12, 9);
  EXPECT_EQ(HexPixels(12, 9), before);
  EXPECT_EQ(Played(), std::vector<std::string>{"sounds/explode.wav"});

  ClearSoundLog();
  scenario_type = 10;
  Form1->Explosion(12, 9);
  EXPECT_EQ(HexPixels(12, 9), before);
  EXPECT_EQ(Played(), std::vector<std::string>{"sounds/explode.wav"});
}

// The destroyed-unit animation sounds only where the hex lies outside the move's sight copy.
TEST_F(MapMarkers, TheDestroyedUnitAnimationSoundsOnlyOutOfSight) {
  recon_map(0, 12, 9) = 1;
  AnimateHexExplosion(12, 9);
  EXPECT_TRUE(Played().empty());
  recon_map(0, 12, 9) = 0;
  AnimateHexExplosion(12, 9);
  EXPECT_EQ(Played(), std::vector<std::string>{"sounds/explode.wav"});
}

// The cross-hair and the blue hex are the marker sheet's columns 6 and 7 laid over the hex on the map
// picture; the next copy from the buffer takes them off.
TEST_F(MapMarkers, TheCrossHairAndTheBlueHexMarkTheHexUntilTheNextCopy) {
  const std::vector<int32_t> before = HexPixels(12, 9);
  for (int column : {6, 7}) {
    SCOPED_TRACE(column);
    if (column == 6) Form1->CrossHair(12, 9);
    else Form1->BlueHex(12, 9);
    int32_t px = 0, py = 0;
    HexPicturePosition(12, 9, px, py);
    int marked = 0;
    for (int dy = 0; dy < hex_height; ++dy)
      for (int dx = 0; dx < hex_width; ++dx) {
        if (fx_mask_dc.GetPixel(column * hex_width + dx, dy) != 0) continue;
        EXPECT_EQ(Form1->Picture1->Image().GetPixel(px + dx, py + dy), fx_dc.GetPixel(column * hex_width + dx, dy));
        ++marked;
      }
    EXPECT_GT(marked, 0);
    Form1->BlitPic1();
    EXPECT_EQ(HexPixels(12, 9), before);
  }
}

// The outline toggle burns the outline into every tile cell of the seven sheets; toggled again, the
// sheets are their files' pictures again.
TEST_F(MapMarkers, TogglingTheOutlinesTwiceGivesTheSheetsBack) {
  auto sheet_pixels = [](const Surface& sheet) {
    std::vector<int32_t> pixels;
    for (int y = 0; y < sheet.Height(); y += 3)
      for (int x = 0; x < sheet.Width(); x += 3) pixels.push_back(sheet.GetPixel(x, y));
    return pixels;
  };
  const std::vector<int32_t> light = sheet_pixels(light_tile_dc[0]), red = sheet_pixels(red_tile_dc);
  Form1->ToggleHexOutlines();
  EXPECT_EQ(hex_outlines_on, -1);
  EXPECT_NE(sheet_pixels(light_tile_dc[0]), light);
  EXPECT_NE(sheet_pixels(red_tile_dc), red);
  Form1->ToggleHexOutlines();
  EXPECT_EQ(hex_outlines_on, 0);
  EXPECT_EQ(sheet_pixels(light_tile_dc[0]), light);
  EXPECT_EQ(sheet_pixels(red_tile_dc), red);
}

// The weather overlay: cloud, rain or snow by the weather code, for ground conditions 0 to 2 only; laid
// over the buffer shown, it changes the hex with weather and no hex far from it.
TEST_F(MapMarkers, TheWeatherOverlayCoversOnlyTheHexesWithWeather) {
  const std::vector<std::pair<int, int>> table = {{0, 0},  {1, 0},  {2, 1},  {3, 1},  {4, 2},  {5, 2}, {6, 3},
                                                  {7, 3},  {10, 1}, {13, 2}, {22, 3}, {23, 3}, {24, 0}, {26, 0}};
  for (const auto& [value, overlay] : table) EXPECT_EQ(WeatherOverlayOf(value), overlay) << value;

  Weather_Rules = 1;
  weather_map.Redim(map_max_x, map_max_y);
  weather_map(12, 9) = 12;  // rain on muddy ground
  const std::vector<int32_t> far_before = HexPixels(16, 5), before = HexPixels(12, 9);
  Form1->RainView();
  EXPECT_NE(HexPixels(12, 9), before);
  EXPECT_EQ(HexPixels(16, 5), far_before);
}

// The fire sounds: the gun's sound, then the impact by the calibre of the main gun, both waited for;
// above 20 the explosion is shown on the target's hex. A weapons row the table does not hold counts as
// no gun. The unit sound follows the sound option.
TEST_F(MapMarkers, FireSoundsFollowTheCalibreOfTheMainGun) {
  const int firer = 13, target = 20;
  ASSERT_GE(weapons_table.Upper(2), 3);
  weapons_table(2, 1) = 12;
  weapons_table(2, 2) = 20;
  weapons_table(2, 3) = 21;
  unit_equipment(32, firer) = 4;
  const std::vector<std::pair<int, std::string>> cases = {{1, "sounds/thwips/IEXPLO"},
                                                          {2, "sounds/hmg/hmg01.wav"},
                                                          {3, "sounds/explosions/AEXPLO"},
                                                          {30000, "sounds/thwips/IEXPLO"}};
  for (const auto& [row, impact] : cases) {
    SCOPED_TRACE(row);
    ClearSoundLog();
    unit_equipment(3, firer) = static_cast<int16_t>(row);
    PlayFireSounds(firer, 0, target);
    const std::vector<std::string> played = Played();
    ASSERT_EQ(played.size(), row == 3 ? 3u : 2u);
    EXPECT_EQ(played.front(), "sounds/4.wav (sync)");
    EXPECT_EQ(played.back().rfind(impact, 0), 0u) << played.back();
    EXPECT_NE(played.back().find("(sync)"), std::string::npos);
    if (row == 3) {
      EXPECT_EQ(played[1], "sounds/explode.wav");
    }
  }

  ClearSoundLog();
  unit_equipment(31, firer) = 3;
  Sound_Effects = 0;
  PlayUnitSound(firer);
  EXPECT_TRUE(Played().empty());
  Sound_Effects = 1;
  PlayUnitSound(firer);
  EXPECT_EQ(Played(), std::vector<std::string>{"sounds/3.wav"});
}

}  // namespace
