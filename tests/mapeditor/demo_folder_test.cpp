// The demo game folder as the map editor finds it: its tile sheet, tile tables and declarations fit
// one another, so the editor starts on it without rebuilding anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

class MapEditorDemoFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(11);
    namespace fs = std::filesystem;
    for (const char* tree : {"data", "default", "mapedit", "flags", "bmp"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CopyDemoFiles(folder_.Path(), {"flags.xy"});
    shipped_lists_ = ListFiles();
    Form1->Show();
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  // Every list file below mapedit, with its contents.
  std::map<std::string, std::string> ListFiles() const {
    std::map<std::string, std::string> lists;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / "mapedit")) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && (name.ends_with(".rnd") || name.ends_with(".txt")))
        lists[std::filesystem::relative(entry.path(), folder_ / "mapedit").string()] = folder_.Read(
            std::filesystem::relative(entry.path(), folder_.Path()).string());
    }
    return lists;
  }

  TempGameFolder folder_;
  std::map<std::string, std::string> shipped_lists_;
};

TEST_F(MapEditorDemoFolderTest, TheEditorStartsWithoutRebuildingTheTileTable) {
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(ShownBoxes().size(), 1u) << ShownBoxes()[0].prompt;
  EXPECT_EQ(ShownBoxes()[0].prompt, "Building Random table files");
  EXPECT_EQ(static_cast<int64_t>(max_tile) + 1, std::filesystem::file_size(folder_ / "mapedit/tiletype.dat"));
  EXPECT_EQ(ed_terrain_max, 19);
  EXPECT_EQ(ed_nation_count, 5);
  // The fresh map is clear ground.
  std::set<int> kinds;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) kinds.insert(ed_terrain_map(x, y, 0));
  EXPECT_EQ(kinds, std::set<int>{1});
}

// Start-up builds the three flag strips of the demo set: each nation's cell is its own flag picture.
TEST_F(MapEditorDemoFolderTest, TheFlagStripsHoldTheDemoNationsFlags) {
  const struct { const Surface* strip; const char* suffix; int width, height; } strips[] = {
      {&flag_dc_large, "", 21, 14}, {&flag_dc_medium, "02", 20, 13}, {&flag_dc_small, "03", 9, 9}};
  for (const auto& s : strips) {
    ASSERT_EQ(s.strip->Width(), 6 * s.width);
    for (int n = 1; n <= ed_nation_count; ++n) {
      Surface flag;
      ASSERT_TRUE(flag.Load(folder_ / ("flags/" + ed_nation_names(n) + s.suffix + ".bmp"))) << ed_nation_names(n);
      for (int y = 0; y < s.height; y += 3)
        for (int x = 0; x < s.width; x += 2)
          ASSERT_EQ(s.strip->GetPixel(n * s.width + x, y), flag.GetPixel(x, y)) << ed_nation_names(n) << s.suffix;
    }
  }
}

// The random lists shipped are the ones the editor builds from the declarations, and each pattern
// list is what rebuilding it from ptiles.dat and patterns.dat gives.
TEST_F(MapEditorDemoFolderTest, TheShippedListsAreWhatTheDeclarationsGive) {
  EXPECT_EQ(ListFiles(), shipped_lists_);
  int pattern_lists = 0;
  for (const auto& [name, contents] : shipped_lists_) {
    if (!name.ends_with(".txt")) continue;
    ++pattern_lists;
    const int kind = std::stoi(name.substr(1, 2));
    current_tile = static_cast<int16_t>(std::stoi(contents.substr(0, 3)));
    ASSERT_EQ(tile_terrain(current_tile), kind) << name;
    const std::string key = name.substr(4, 6);
    BuildPatternFile(MapEditPath(name), key);
    EXPECT_EQ(folder_.Read("mapedit/" + name), contents) << name;
  }
  EXPECT_GE(pattern_lists, 3);
}

// The sheet has road tiles, and the tiles chosen at random are plain tiles without roads.
TEST_F(MapEditorDemoFolderTest, RoadAndRandomDeclarationsAgree) {
  EXPECT_GT(road_tile_sides(0, 0), 20);
  for (int t = 0; t <= max_tile; ++t) {
    if (ReadRandomTileByte(t) == 1) {
      EXPECT_EQ(road_tile(t), 0) << t;
    }
  }
}

// The demo's declared patterns at work: a hex in a wood of forest and woods takes one of the plain
// forest tiles, a major river between major river hexes north and south a tile whose water runs so.
TEST_F(MapEditorDemoFolderTest, TheDeclaredPatternsChooseFittingTiles) {
  // Hex (1, 1) lies in an odd column: its neighbours are (1, 0), (2, 0), (2, 1), (1, 2), (0, 1), (0, 0).
  const int wood[] = {8, 10, 8, 10, 8, 10};
  const int river[] = {12, 1, 1, 12, 1, 1};
  const int neighbours[6][2] = {{1, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}, {0, 0}};
  const struct {
    int kind;
    const int* around;
    const char* key;
  } cases[] = {{8, wood, "123456"}, {12, river, "100400"}};
  for (const auto& c : cases) {
    for (int n = 0; n < 6; ++n) ed_terrain_map(neighbours[n][0], neighbours[n][1], 0) = static_cast<uint8_t>(c.around[n]);
    std::set<int> chosen;
    for (int draw = 0; draw < 40; ++draw) {
      current_tile = static_cast<int16_t>(c.kind);
      int16_t result = -1;
      AutoDrawTile(1, 1, result);
      chosen.insert(result);
    }
    for (int tile : chosen) {
      ASSERT_GE(tile, 0) << c.kind;
      EXPECT_EQ(tile_terrain(tile), c.kind) << tile;
      EXPECT_EQ(PatternKey(ReadPatternSides(tile)), c.key) << tile;
    }
    EXPECT_GE(chosen.size(), 2u) << c.kind;  // drawn at random among the fitting tiles
  }
}

}  // namespace
