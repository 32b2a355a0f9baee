// The map file set: the layout the game reads, every file read back byte for byte, the objective
// list, the older versions and layout, and damaged or unwritable files that lose nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/surface.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/support/editor_map_pattern.h"
#include "tests/support/map_editor_folder.h"

namespace {

using namespace map_pattern;

int Int16At(const std::string& bytes, size_t offset) {
  int16_t value;
  std::memcpy(&value, bytes.data() + offset, 2);
  return value;
}
std::string Int16Bytes(int value) {
  const auto word = static_cast<uint16_t>(value);
  return {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

class MapFileSetTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(7);
    Form1->Show();
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  // A new map of the given highest indexes at <program folder>\<name>.map, filled with the pattern.
  void NewPatternMap(int max_x, int max_y, const std::string& name = "pattern") {
    ed_map_max_x = static_cast<int16_t>(max_x);
    ed_map_max_y = static_cast<int16_t>(max_y);
    map_file_name = name + ".map";
    map_path = folder_ / (name + ".map");
    CreateNewMap();
    FillEditorMapWithPattern(false);
  }
  // Opens the map at a path as the file dialog does; true when it came in.
  static bool Open(const std::string& path) {
    map_path = path;
    return Form1->LoadMap();
  }
  // Every grid of the document as the pattern has it after a save and a load.
  static void ExpectThePattern() {
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        ASSERT_EQ(ed_tile_map(x, y), Tile(x, y)) << x << ", " << y;
        ASSERT_EQ(ed_terrain_map(x, y, 0), Terrain(x, y)) << x << ", " << y;
        for (int d = 1; d <= 6; ++d) ASSERT_EQ(ed_terrain_map(x, y, d), Link(x, y, d)) << x << ", " << y;
        ASSERT_EQ(ed_control_map(x, y, 0), Controller(x, y)) << x << ", " << y;
        ASSERT_EQ(ed_control_map(x, y, 1), SavedObjectiveKind(x, y)) << x << ", " << y;
        ASSERT_EQ(ed_deployment_nation(x, y), Deployment(x, y)) << x << ", " << y;
        ASSERT_EQ(ed_land_mass(x, y), LandMass(x, y)) << x << ", " << y;
        ASSERT_EQ(ed_elevation_map(x, y), Elevation(x, y)) << x << ", " << y;
        // Only objective hexes get their original owner back from the file.
        ASSERT_EQ(ed_original_owner(x, y), SavedObjectiveKind(x, y) ? OriginalOwner(x, y) : 0) << x << ", " << y;
      }
  }

  MapEditorFolder folder_;
};

// The map file holds its header, seven terrain planes, the tiles, two control planes, the deployment
// and land-mass grids, the objective list and the set name, at the offsets the game reads.
TEST_F(MapFileSetTest, TheSavedMapHasTheLayoutTheGameReads) {
  NewPatternMap(32, 30);
  ed_control_map.Redim(32, 30, 1);
  ed_tile_map(3, 2) = 17;
  ed_terrain_map(3, 2, 4) = 2;
  ASSERT_TRUE(Form1->SaveMap());
  const std::string map = folder_.Read("pattern.map");
  const size_t hexes = 33 * 31;
  ASSERT_EQ(map.size(), 15382u);  // 18 + 15 x 1023 + 12 + 7: no objectives, the set "default"
  EXPECT_EQ(map.substr(0, 8), "Version ");
  EXPECT_EQ(Int16At(map, 8), 570);
  EXPECT_EQ(Int16At(map, 10), 32);
  EXPECT_EQ(Int16At(map, 12), 30);
  const size_t hex = 2 * 33 + 3;
  EXPECT_EQ(map[14 + hex], Terrain(3, 2));
  EXPECT_EQ(map[14 + 4 * hexes + hex], 2);
  EXPECT_EQ(Int16At(map, 14 + 7 * hexes + 2 * hex), 17);
  EXPECT_EQ(Int16At(map, 14 + 15 * hexes), 0);
  EXPECT_EQ(map.substr(map.size() - 9), Int16Bytes(7) + "default");
  EXPECT_EQ(folder_.Read("pattern.lev").size(), hexes);
  EXPECT_EQ(folder_.Read("pattern.ctl"), std::string(2 * hexes, '\0'));
  // The strategic picture: one pixel a hex in its terrain's colour (the fixture's kind k is 10k, 100 + k,
  // 200 + k), without the last column and row of hexes.
  Surface picture;
  ASSERT_TRUE(picture.Load(folder_ / "pattern.bmp"));
  EXPECT_EQ(picture.Width(), 32);
  EXPECT_EQ(picture.Height(), 30);
  const int kind = Terrain(5, 4);
  EXPECT_EQ(picture.GetPixel(5, 4), RGB(10 * kind, 100 + kind, 200 + kind));
  EXPECT_FALSE(map_edited);
}

// Saved, opened and saved again under another name, every file of the set comes out as it went in, and
// the document holds what was saved, for maps from one hex to the largest the benchmarks use.
TEST_F(MapFileSetTest, EveryFileReadsBackByteForByte) {
  for (const auto& [max_x, max_y] : std::vector<std::pair<int, int>>{{0, 0}, {7, 3}, {32, 30}, {299, 299}}) {
    SCOPED_TRACE(std::to_string(max_x) + " x " + std::to_string(max_y));
    const std::string first = "first" + std::to_string(max_x), second = "second" + std::to_string(max_x);
    NewPatternMap(max_x, max_y, first);
    ASSERT_TRUE(Form1->SaveMap());
    NewPatternMap(2, 2, "other" + std::to_string(max_x));  // another map in between
    ASSERT_TRUE(Open(folder_ / (first + ".map")));
    EXPECT_EQ(ed_map_max_x, max_x);
    EXPECT_EQ(ed_map_max_y, max_y);
    ExpectThePattern();
    map_path = folder_ / (second + ".map");
    ASSERT_TRUE(Form1->SaveMap());
    for (const char* extension : {".map", ".lev", ".ctl", ".bmp"})
      EXPECT_EQ(folder_.Read(second + extension), folder_.Read(first + extension)) << extension;
  }
}

// Rows run column by column, top to bottom in each column; a kind on a hex without controller is
// cleared and left out; home nations are the original owners.
TEST_F(MapFileSetTest, ObjectivesAreListedColumnByColumn) {
  NewPatternMap(9, 9);
  ed_control_map.Redim(9, 9, 1);
  ed_original_owner.Redim(9, 9);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 5}, {0, 7}, {2, 1}}) {
    ed_control_map(x, y, 0) = 2;
    ed_control_map(x, y, 1) = 1;
  }
  ed_original_owner(2, 1) = 1;
  ed_control_map(4, 4, 1) = 2;  // no controller
  BuildObjectiveList();
  ASSERT_EQ(ed_objective_count, 3);
  const int expected[4][6] = {{0, 0, 0, 0, 0, 0}, {0, 7, 2, 0, 0, 3}, {2, 1, 2, 0, 1, 3}, {2, 5, 2, 0, 0, 3}};
  for (int row = 0; row <= 3; ++row)
    for (int field = 0; field <= 5; ++field) EXPECT_EQ(ed_objectives(row, field), expected[row][field]) << row;
  EXPECT_EQ(ed_control_map(4, 4, 1), 0);
  // The file holds the list, and a load gives each objective hex its original owner back.
  ASSERT_TRUE(Form1->SaveMap());
  EXPECT_EQ(folder_.Read("pattern.map").size(), 18u + 15 * 100 + 12 * 4 + 7);
  ed_original_owner.Redim(9, 9);
  ASSERT_TRUE(Open(folder_ / "pattern.map"));
  EXPECT_EQ(ed_original_owner(2, 1), 1);
  EXPECT_EQ(ed_objective_count, 3);
}

// Each version's file holds what that version writes, and is read so: up to 544 neither objective list
// nor set name (the list is rebuilt from the control grid, every home nation 0, and the current set
// stays), from 545 the list, from 558 the set name as well. The next save writes the current layout.
TEST_F(MapFileSetTest, OlderVersionsLoadWhatTheyHold) {
  NewPatternMap(9, 9);
  ed_nations_set = "default";
  ASSERT_TRUE(Form1->SaveMap());
  const std::string saved = folder_.Read("pattern.map");
  const size_t grids_end = 14 + 15 * 100, list_end = saved.size() - 9;
  const int count = Int16At(saved, grids_end);
  ASSERT_GT(count, 0);
  std::vector<int> homes;  // field 4 of rows 1..count, as the file lists them
  for (int row = 1; row <= count; ++row) homes.push_back(Int16At(saved, grids_end + 2 + 2 * (4 * (count + 1) + row)));
  ASSERT_NE(homes, std::vector<int>(count, 0)) << "some objective of the pattern has a home nation";

  struct Case { int version; bool list, name; };
  for (const Case c : {Case{540, false, false}, {544, false, false}, {545, true, false}, {550, true, false},
                       {557, true, false}, {558, true, true}, {570, true, true}}) {
    SCOPED_TRACE(c.version);
    const size_t end = c.name ? saved.size() : c.list ? list_end : grids_end;
    const std::string name = "v" + std::to_string(c.version) + ".map";
    folder_.Write(name, saved.substr(0, 8) + Int16Bytes(c.version) + saved.substr(10, end - 10));
    ed_nations_set = "elsewhere";
    ed_objective_count = 0;
    ASSERT_TRUE(Open(folder_ / name));
    EXPECT_EQ(ed_nations_set, c.name ? "default" : "elsewhere");
    ASSERT_EQ(ed_objective_count, count);
    for (int row = 1; row <= count; ++row) EXPECT_EQ(ed_objectives(row, 4), c.list ? homes[row - 1] : 0) << row;
  }
  map_path = folder_ / "again.map";
  ASSERT_TRUE(Form1->SaveMap());
  EXPECT_EQ(Int16At(folder_.Read("again.map"), 8), 570);
  ed_nations_set = "default";
}

// The set name a map was saved with comes back with it: another set is loaded, the same one is kept.
TEST_F(MapFileSetTest, AMapBringsItsNationsSet) {
  folder_.Write("desert/nations/nations.txt", "1\r\nDrusia,4\r\n");
  NewPatternMap(3, 3);
  ed_nations_set = "desert";
  ASSERT_TRUE(Form1->SaveMap());
  ed_nations_set = "default";
  LoadNationsSet();
  ASSERT_TRUE(Open(folder_ / "pattern.map"));
  EXPECT_EQ(ed_nations_set, "desert");
  EXPECT_EQ(ed_nation_count, 1);
  EXPECT_EQ(ed_nation_names(1), "Drusia");
  ed_nations_set = "default";
}

TEST_F(MapFileSetTest, AMapWithoutElevationIsLevelAndSavesItsElevation) {
  NewPatternMap(4, 4);
  ASSERT_TRUE(Form1->SaveMap());
  std::filesystem::remove(folder_ / "pattern.lev");
  ASSERT_TRUE(Open(folder_ / "pattern.map"));
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 4; ++y) EXPECT_EQ(ed_elevation_map(x, y), 127);
  ASSERT_TRUE(Form1->SaveMap());
  EXPECT_EQ(folder_.Read("pattern.lev"), std::string(25, '\x7f'));
}

// The headerless layout visits the hexes column by column; a city or port hex comes in with roads on
// every side, and a hex takes its tile's terrain.
TEST_F(MapFileSetTest, TheOlderLayoutIsReadHexByHex) {
  NewPatternMap(5, 5);
  const int max_x = 1, max_y = 2;
  std::string file = Int16Bytes(max_x) + Int16Bytes(max_y);
  std::vector<std::pair<int, int>> order;
  for (int x = 0; x <= max_x; ++x)
    for (int y = 0; y <= max_y; ++y) order.emplace_back(x, y);
  for (const auto& [x, y] : order) {
    // Tile 7 a city, tile 3 a forest; tile 40 is off the sheet.
    const int tile = x == 0 && y == 1 ? 7 : x == 1 && y == 2 ? 3 : x == 1 && y == 0 ? 40 : 1;
    const int terrain = (x == 1 && y == 2) || tile == 40 ? 3 : MapEditorFolder::TileKinds()[tile];
    file += static_cast<char>(terrain);
    file += std::string(6, '\0');
    file += Int16Bytes(tile);
  }
  for (const auto& [x, y] : order) file += std::string{static_cast<char>(x + 1), static_cast<char>(y)};
  for (const auto& [x, y] : order) file += Int16Bytes(x + 10 * y);
  file += std::string(2 * order.size(), '\0');
  for (size_t n = 0; n < order.size(); ++n) file[file.size() - 2 * order.size() + 2 * n] = 3;
  folder_.Write("old.map", file);
  folder_.Write("old.lev", std::string(6, '\x90'));
  ASSERT_TRUE(Open(folder_ / "old.map"));
  EXPECT_EQ(ed_map_max_x, 1);
  EXPECT_EQ(ed_map_max_y, 2);
  EXPECT_EQ(map_file_name, folder_ / "old.map");
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(ed_terrain_map(0, 1, d), 1);
    EXPECT_EQ(ed_terrain_map(0, 0, d), 0);
  }
  EXPECT_EQ(ed_terrain_map(1, 2, 0), MapEditorFolder::TileKinds()[3]);
  // A tile the sheet does not have says nothing of the hex: its terrain byte stands.
  EXPECT_EQ(ed_tile_map(1, 0), 40);
  EXPECT_EQ(ed_terrain_map(1, 0, 0), 3);
  EXPECT_EQ(ed_control_map(1, 0, 0), 2);
  EXPECT_EQ(ed_deployment_nation(1, 2), 21);
  EXPECT_EQ(ed_land_mass(0, 2), 3);
  EXPECT_EQ(ed_elevation_map(1, 1), 127);
  EXPECT_EQ(ed_objective_count, 4);
}

// A file that is short, too large or damaged is named in a message, and the map that was open stays
// whole with its names.
TEST_F(MapFileSetTest, DamagedFilesLeaveTheOpenMapUntouched) {
  NewPatternMap(6, 4);
  ASSERT_TRUE(Form1->SaveMap());
  const std::string good = folder_.Read("pattern.map");
  const size_t hexes = 7 * 5;
  const auto with = [&good](size_t offset, const std::string& bytes) {
    std::string damaged = good;
    damaged.replace(offset, bytes.size(), bytes);
    return damaged;
  };
  const struct Case {
    const char* damage;
    std::string map;
    std::string lev;
    const char* said;
  } cases[] = {
      {"empty", "", "", "ends before"},
      {"short header", good.substr(0, 11), "", "ends before"},
      {"short grids", good.substr(0, 14 + 10 * hexes), "", "ends before the end of its grids"},
      {"short objective list", good.substr(0, 14 + 15 * hexes + 4), "", "objective list"},
      {"huge width", with(10, Int16Bytes(30000)), "", "larger than the editor can hold"},
      {"negative height", with(12, Int16Bytes(-5)), "", "without hexes"},
      {"huge size on a short file", with(10, Int16Bytes(1999)), "", "ends before"},
      {"negative objective count", with(14 + 15 * hexes, Int16Bytes(-2)), "", "objective count is -2"},
      {"objective off the map", "", "", "off the map"},
      {"negative set name length", good.substr(0, good.size() - 9) + Int16Bytes(-3), "", "-3 characters"},
      {"short elevation", good, std::string(hexes - 1, '\x7f'), "pattern2.lev"},
      {"older layout cut short", Int16Bytes(3) + Int16Bytes(3) + std::string(40, '\0'), "", "ends before"},
      {"a picture", "BM" + std::string(60, '\0'), "",
       ": the file does not begin with \"Version \", as a map file does, and is no map of the older layout either: "
       "a map width of 19778 is larger than the editor can hold"},
      {"a text", "Hills and rivers\r\n", "", "is no map of the older layout either: a map width of 26952"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    std::string map = c.map;
    if (std::string(c.damage) == "objective off the map") {
      map = good;
      const int16_t count = static_cast<int16_t>(Int16At(good, 14 + 15 * hexes));
      map.replace(16 + 15 * hexes + 2 * (count + 1) + 2, 2, Int16Bytes(9));  // row 1's y, beyond row 4
    }
    folder_.Write("pattern2.map", map);
    std::filesystem::remove(folder_ / "pattern2.lev");
    if (!c.lev.empty()) folder_.Write("pattern2.lev", c.lev);
    const std::string before = MapFileBytes();
    const std::string caption = Form1->Caption();
    const size_t shown = ShownBoxes().size();
    EXPECT_FALSE(Open(folder_ / "pattern2.map"));
    map_path = folder_ / "pattern.map";
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string said = ShownBoxes().back().prompt;
    EXPECT_NE(said.find("pattern2."), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find(". The map that was open is kept."), std::string::npos) << "the fault ends its sentence: " << said;
    EXPECT_EQ(said.find(".."), std::string::npos) << said;
    EXPECT_EQ(MapFileBytes(), before);
    EXPECT_EQ(Form1->Caption(), caption);
  }
}

// A map made with a larger tile sheet or terrain table opens as its file holds it and says once, naming
// the file, how many hexes hold what the tables lack and where the first is; saved again, it writes
// the same bytes, and opened again it says so again.
TEST_F(MapFileSetTest, AMapOfLargerTablesOpensAndSaysWhatItHoldsOnce) {
  NewPatternMap(6, 4);
  ASSERT_TRUE(Form1->SaveMap());
  const std::string good = folder_.Read("pattern.map");
  const size_t hexes = 7 * 5;
  const auto with = [&good](std::vector<std::pair<size_t, std::string>> changes) {
    std::string map = good;
    for (const auto& [offset, bytes] : changes) map.replace(offset, bytes.size(), bytes);
    return map;
  };
  const size_t tiles = 14 + 7 * hexes;  // hex (x, y) at tiles + 2 (7y + x)
  const std::string terrain_20(1, '\x14');
  const struct Case {
    const char* holds;
    std::string map;
    std::vector<std::pair<int, int>> off_sheet;  // hexes whose tile is off the sheet
    const char* said;
  } cases[] = {
      {"a tile beyond the sheet", with({{tiles + 2 * 8, Int16Bytes(32)}}), {{1, 1}},
       "1 hex holds a tile off the tile sheet (tiles 0 to 31), at (1, 1)"},
      {"a negative tile", with({{tiles, Int16Bytes(-1)}}), {{0, 0}},
       "1 hex holds a tile off the tile sheet (tiles 0 to 31), at (0, 0)"},
      {"a terrain type beyond the table", with({{14 + 9, terrain_20}}), {},
       "1 hex holds a terrain type data\\terrain.txt does not have (types 0 to 19), at (2, 1)"},
      {"both, in several hexes",
       with({{tiles + 2 * 5, Int16Bytes(9999)}, {tiles + 2 * 8, Int16Bytes(32)}, {tiles + 2 * 21, Int16Bytes(-7)},
             {14 + 30, terrain_20}, {14 + 13, std::string(1, '\xC8')}}),
       {{5, 0}, {1, 1}, {0, 3}},
       "3 hexes hold a tile off the tile sheet (tiles 0 to 31), the first at (0, 3); 2 hexes hold a terrain type "
       "data\\terrain.txt does not have (types 0 to 19), the first at (2, 4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holds);
    folder_.Write("larger.map", c.map);
    const std::string told = folder_ / "larger.map" + ": " + c.said +
                             ". The map was made with a larger tile sheet or terrain table, or is damaged: a hex whose "
                             "tile is off the sheet shows black, and Options > Verify Hex Data repairs them all.";
    for (int opening = 1; opening <= 2; ++opening) {
      const size_t shown = ShownBoxes().size();
      ASSERT_TRUE(Open(folder_ / "larger.map"));
      ASSERT_EQ(ShownBoxes().size(), shown + 1);
      EXPECT_EQ(ShownBoxes().back().prompt, told);
      for (const auto& [x, y] : c.off_sheet) EXPECT_FALSE(IsTile(ed_tile_map(x, y))) << x << ", " << y;
      // Saved as it came in: the same bytes, and nothing more said.
      ASSERT_TRUE(Form1->SaveMap());
      EXPECT_EQ(ShownBoxes().size(), shown + 1);
      EXPECT_EQ(folder_.Read("larger.map"), c.map);
    }
  }
}

// A missing map is named and the open map stays.
TEST_F(MapFileSetTest, AMissingMapIsNamed) {
  NewPatternMap(3, 3);
  const std::string before = MapFileBytes();
  EXPECT_FALSE(Open(folder_ / "nowhere.map"));
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[1].prompt, folder_ / "nowhere.map" + " not found. The map that was open is kept.");
  EXPECT_EQ(MapFileBytes(), before);
}

// Each file is written beside its place and renamed over it only when all are written: a save that
// cannot write one says which, reports the map unsaved, and leaves the old set as it was.
TEST_F(MapFileSetTest, AFailedSaveLosesNothingAndSaysSo) {
  NewPatternMap(4, 4);
  ASSERT_TRUE(Form1->SaveMap());
  const std::string old_map = folder_.Read("pattern.map"), old_ctl = folder_.Read("pattern.ctl");
  std::filesystem::remove(folder_ / "pattern.bmp");
  std::filesystem::create_directory(folder_ / "pattern.bmp");  // a folder where the picture goes
  ed_tile_map(1, 1) = 30;
  ed_control_map(1, 1, 0) = 2;
  map_edited = true;
  EXPECT_FALSE(Form1->SaveMap());
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_NE(ShownBoxes()[1].prompt.find("pattern.bmp"), std::string::npos) << ShownBoxes()[1].prompt;
  EXPECT_NE(ShownBoxes()[1].prompt.find("The map was not saved."), std::string::npos);
  EXPECT_EQ(Form1->Label3->Caption(), "Map not saved");
  EXPECT_TRUE(map_edited);
  EXPECT_EQ(folder_.Read("pattern.map"), old_map);
  EXPECT_EQ(folder_.Read("pattern.ctl"), old_ctl);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Right after start-up the map has no place: File > Save asks for a name, as Save As does, instead of
// writing nothing without a word.
TEST_F(MapFileSetTest, SaveWithoutAPlaceAsksForAName) {
  ASSERT_EQ(map_path, "");
  PickMenu(*Form1->menu_file_save);
  ASSERT_TRUE(LoadSave.Loaded());
  EXPECT_TRUE(LoadSave->Visible());
  EXPECT_EQ(file_dialog_mode, 3);
  EXPECT_EQ(LoadSave->Text1->Text(), map_file_name);
  EXPECT_TRUE(LoadSave->Command2->Enabled());
}

}  // namespace
