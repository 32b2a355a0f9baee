// The demo game folder as the map editor finds it: its tile sheet, tile tables and declarations fit
// one another, so the editor starts on it without rebuilding anything.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
#include "tests/support/demo_sheet_drawing.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace demo_sheet_drawing;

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
    // The declared terrain lists lie in t<NN>; the learnt pattern folders are another family.
    if (!name.ends_with(".txt") || name[0] != 't' || !std::isdigit(static_cast<unsigned char>(name[1]))) continue;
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

// The demo's learnt road, river and bridge patterns at work, as a person draws with auto-tiling on, hex
// by hex: each road or river hex placed next to the last one runs on straight from it; placed again
// where the line turns, branches or crosses another, a hex bends, branches or crosses toward every
// neighbour of its lines; a road laid over the river becomes a bridge. What is checked is what the tile sheet pictures: the road or
// river of each hex reaching exactly the sides the drawing asks for.
class DemoPatternDrawing : public MapEditorDemoFolderTest {
 protected:
  void SetUp() override {
    MapEditorDemoFolderTest::SetUp();
    ASSERT_TRUE(sheet_.Load(folder_ / "bmp/mapl.bmp"));
  }

  // Picks tile t on the tile sheet, then turns auto-tiling on again.
  static void PickWithAutoTile(int tile) {
    ASSERT_TRUE(demo_sheet_drawing::PickWithAutoTile(tile)) << "tile " << tile << " picked with auto-tiling on";
  }
  static void ClickHex(int x, int y) { demo_sheet_drawing::ClickHex({x, y}); }
  // The first tile of the sheet whose picture shows exactly these road and river sides.
  int TileShowing(const std::set<int>& roads, const std::set<int>& rivers, const std::set<int>& rails = {}) const {
    return demo_sheet_drawing::TileShowing(sheet_, roads, rivers, rails);
  }
  std::set<int> Roads(Hex hex) const { return FeatureSides(sheet_, ed_tile_map(hex.first, hex.second), kRoadColour); }
  std::set<int> Rivers(Hex hex) const { return FeatureSides(sheet_, ed_tile_map(hex.first, hex.second), kRiverColour); }
  // The six hexside links of a hex as digits, HexDirection 1..6.
  static std::string Links(Hex hex) {
    std::string links;
    for (int d = 1; d <= 6; ++d) links += static_cast<char>('0' + ed_terrain_map(hex.first, hex.second, d));
    return links;
  }

  Surface sheet_;
};

TEST_F(DemoPatternDrawing, ARoadJoinsInRunsBendsAndJunctions) {
  // A road drawn south from (6, 3) for four hexes, then two hexes south-east; the first hex is the
  // straight north-south road picked on the sheet.
  const int straight = TileShowing({N, S}, {});
  ASSERT_GE(straight, 0);
  PickWithAutoTile(straight);
  std::vector<Hex> road{{6, 3}};
  for (int direction : {S, S, S, SE, SE}) road.push_back(Step(road.back(), direction));
  for (const auto& hex : road) ClickHex(hex.first, hex.second);
  const std::set<int> runs[] = {{N, S}, {N, S}, {N, S}, {N, S}, {NW, SE}, {NW, SE}};
  for (size_t n = 0; n < road.size(); ++n) EXPECT_EQ(Roads(road[n]), runs[n]) << "hex " << n << " of the road";
  // A branch leaves the second hex north-east.
  const auto branch = Step(road[1], NE);
  ClickHex(branch.first, branch.second);
  EXPECT_EQ(Roads(branch), (std::set<int>{SW, NE}));
  // Clicked again, the hex where the road turns bends, and the hex the branch leaves joins all three.
  ClickHex(road[3].first, road[3].second);
  EXPECT_EQ(Roads(road[3]), (std::set<int>{N, SE}));
  ClickHex(road[1].first, road[1].second);
  EXPECT_EQ(Roads(road[1]), (std::set<int>{N, S, NE}));
  for (const auto& hex : road) EXPECT_EQ(ed_terrain_map(hex.first, hex.second, 0), 1);
}

TEST_F(DemoPatternDrawing, ARiverRunsOnAndARoadCrossesItOnABridge) {
  // A river drawn south from (10, 2) for five hexes, starting with the plain river tile.
  const int river_tile = TileShowing({}, {N, S});
  ASSERT_GE(river_tile, 0);
  PickWithAutoTile(river_tile);
  std::vector<Hex> river{{10, 2}};
  for (int n = 0; n < 4; ++n) river.push_back(Step(river.back(), S));
  for (const auto& hex : river) ClickHex(hex.first, hex.second);
  for (size_t n = 0; n < river.size(); ++n) {
    EXPECT_EQ(Rivers(river[n]), (std::set<int>{N, S})) << "hex " << n << " of the river";
    EXPECT_TRUE(Roads(river[n]).empty()) << "hex " << n << " of the river";
  }
  // A road from the north-west across the middle of the river, drawn hex by hex.
  const int road_tile = TileShowing({NW, SE}, {});
  ASSERT_GE(road_tile, 0);
  PickWithAutoTile(road_tile);
  const auto near = Step(river[2], NW), start = Step(near, NW), far = Step(river[2], SE);
  for (const auto& hex : {start, near, river[2], far}) ClickHex(hex.first, hex.second);
  EXPECT_EQ(Roads(near), (std::set<int>{NW, SE}));
  EXPECT_EQ(Roads(river[2]), (std::set<int>{NW, SE})) << "the bridge carries the road";
  EXPECT_EQ(Rivers(river[2]), (std::set<int>{N, S})) << "the river flows on under the bridge";
  EXPECT_EQ(ed_terrain_map(river[2].first, river[2].second, 0), 2);
  EXPECT_EQ(Roads(far), (std::set<int>{NW, SE}));
}

// The other way round: a river drawn across a road bridges it and flows on as a river, the tool still
// placing a river.
TEST_F(DemoPatternDrawing, ARiverDrawnAcrossARoadFlowsOnPastTheBridge) {
  const int road = TileShowing({N, S}, {});
  ASSERT_GE(road, 0);
  PickWithAutoTile(road);
  for (int y = 3; y <= 7; ++y) ClickHex(6, y);
  const int river_tile = TileShowing({}, {N, S});
  ASSERT_GE(river_tile, 0);
  PickWithAutoTile(river_tile);
  std::vector<Hex> river{{4, 4}};
  for (int n = 0; n < 4; ++n) river.push_back(Step(river.back(), SE));
  ASSERT_EQ(river[2], (Hex{6, 5}));
  for (const auto& hex : river) ClickHex(hex.first, hex.second);
  EXPECT_EQ(Roads(river[2]), (std::set<int>{N, S})) << "the bridge carries the road";
  EXPECT_EQ(Rivers(river[2]), (std::set<int>{NW, SE})) << "the river flows under the bridge";
  for (size_t n = 3; n < river.size(); ++n) {
    EXPECT_EQ(ed_terrain_map(river[n].first, river[n].second, 0), 2) << "hex " << n << " of the river";
    EXPECT_TRUE(Roads(river[n]).empty()) << "hex " << n << " of the river";
    EXPECT_EQ(Rivers(river[n]), (std::set<int>{NW, SE})) << "hex " << n << " of the river";
  }
  EXPECT_EQ(tile_terrain(current_tile), 2);
  EXPECT_EQ(road_tile(current_tile), 0) << "the tool places a river still";
}

// A river drawn past a railway bridge, which carries another river, touches it at two hexes, the second
// of them straight upstream of the bridge: the river runs on straight past the bridge, as it would past
// any hex it has no part in, and the bridge stays as it was. A railway is no line the river drawing lays,
// so a river that turned into it would join a river there with a railway left hanging at both ends.
TEST_F(DemoPatternDrawing, ARiverDrawnBesideARailwayBridgeRunsOnPastIt) {
  const Hex bridge{6, 4};
  const int railway_bridge = TileShowing({}, {N, S}, {NW, SE});
  ASSERT_GE(railway_bridge, 0);
  PickWithAutoTile(railway_bridge);
  ClickHex(bridge.first, bridge.second);
  ASSERT_EQ(ed_tile_map(bridge.first, bridge.second), railway_bridge);
  PickWithAutoTile(TileShowing({}, {NW, SE}));
  const std::vector<Hex> river = Line({4, 4}, SE, 5);
  ASSERT_EQ(Step(river[2], N), bridge) << "the bridge's river flows on toward the river's third hex";
  ClickHexes(river);
  for (size_t n = 0; n < river.size(); ++n) {
    EXPECT_EQ(Rivers(river[n]), (std::set<int>{NW, SE})) << "hex " << n << " of the river";
    EXPECT_EQ(ed_terrain_map(river[n].first, river[n].second, 0), 2) << "hex " << n << " of the river";
  }
  EXPECT_EQ(ed_tile_map(bridge.first, bridge.second), railway_bridge);
}

// Two lines drawn across each other, hex by hex with auto-tiling on: the second road reaches the first
// and branches from it there, runs on straight beyond it, and the crossing hex placed again (as a hex
// where a road bends or branches is) joins all four roads. Each road runs on whole through the crossing,
// its hexes linked to their neighbours along it on both facing hexsides, the crossing's links those of
// both roads, whichever way the two lines run and whichever is drawn first. A road across a river still
// crosses on a bridge, the river flowing on under it.
TEST_F(DemoPatternDrawing, TwoRoadsDrawnAcrossEachOtherJoinAtTheCrossing) {
  const Hex crossing{6, 5};
  const struct {
    const char* what;
    int first, second;  // the directions the two lines are drawn in, each through the crossing
    bool river;         // the first line is a river
  } cases[] = {
      {"a road south, then one south-east across it", S, SE, false},
      {"a road south, then one north-west across it", S, NW, false},
      {"a road south, then one south-west across it", S, SW, false},
      {"a road north-east, then one south across it", NE, S, false},
      {"a road south-east, then one north-east across it", SE, NE, false},
      {"a river south, then a road south-east across it", S, SE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh map of clear ground.
    current_tile = 1;
    random_tiles_on = 0;
    CreateNewMap();
    // Each line of five hexes has the crossing for its third.
    auto line = [&](int direction) {
      return Line(Step(Step(crossing, Opposite(direction)), Opposite(direction)), direction, 5);
    };
    const std::vector<Hex> first = line(c.first), second = line(c.second);
    PickWithAutoTile(TileShowing(c.river ? std::set<int>{} : std::set<int>{c.first, Opposite(c.first)},
                                 c.river ? std::set<int>{c.first, Opposite(c.first)} : std::set<int>{}));
    ClickHexes(first);
    PickWithAutoTile(TileShowing({c.second, Opposite(c.second)}, {}));
    ClickHexes(second);
    ClickHex(crossing.first, crossing.second);

    const std::set<int> first_sides{c.first, Opposite(c.first)}, second_sides{c.second, Opposite(c.second)};
    std::set<int> both = second_sides;
    if (!c.river) both.insert(first_sides.begin(), first_sides.end());
    EXPECT_EQ(Roads(crossing), both) << "the crossing";
    EXPECT_EQ(Rivers(crossing), c.river ? first_sides : std::set<int>{}) << "the crossing";
    EXPECT_EQ(ed_terrain_map(crossing.first, crossing.second, 0), c.river ? 2 : 1);
    std::string links = "000000";
    for (int d : both) links[static_cast<size_t>(d - 1)] = '1';
    EXPECT_EQ(Links(crossing), links) << "the crossing's links";
    for (size_t n = 0; n < 5; ++n) {
      if (first[n] == crossing) continue;
      EXPECT_EQ(c.river ? Rivers(first[n]) : Roads(first[n]), first_sides) << "hex " << n << " of the first line";
      EXPECT_EQ(Roads(second[n]), second_sides) << "hex " << n << " of the road drawn across it";
    }
    // Along each road, every hex and the next are joined on both of their facing sides.
    for (const auto& [road, direction] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
      if (c.river && direction == c.first) continue;
      for (size_t n = 0; n + 1 < road.size(); ++n) {
        EXPECT_EQ(ed_terrain_map(road[n].first, road[n].second, direction), 1) << "hex " << n << " toward " << direction;
        EXPECT_EQ(ed_terrain_map(road[n + 1].first, road[n + 1].second, Opposite(direction)), 1)
            << "hex " << n + 1 << " back toward " << Opposite(direction);
      }
    }
  }
}

// The crossing shows on the screen as the sheet draws it, four roads leaving the hex, and the map
// picture after the clicks, each of which drew its hex alone over its neighbours, is what drawing the
// whole view anew gives.
TEST_F(DemoPatternDrawing, TheCrossingShowsAsAFullRedrawDrawsIt) {
  PickWithAutoTile(TileShowing({N, S}, {}));
  ClickHexes(Line({6, 3}, S, 5));
  PickWithAutoTile(TileShowing({NW, SE}, {}));
  ClickHexes(Line({4, 4}, SE, 5));
  ClickHex(6, 5);
  ASSERT_EQ(Roads({6, 5}), (std::set<int>{N, S, NW, SE}));

  const Screenshot shown = GrabScreen(*Form1->Picture1);
  // On the screen the road leaves the crossing by its four sides, and by no other.
  const int left = ed_hex_pixel(6, 5, 0) - ed_column_step * ed_view_left;
  const int top = ed_hex_pixel(6, 5, 1) - ed_row_step * ed_view_top;
  std::set<int> shown_roads;
  for (int d = 1; d <= 6; ++d) {
    const auto [x, y] = SideProbe(d);
    if (static_cast<uint32_t>(shown.Pixel(left + x, top + y)) == kRoadColour) shown_roads.insert(d);
  }
  EXPECT_EQ(shown_roads, (std::set<int>{N, S, NW, SE}));
  Form1->RedrawBuffers();
  const Screenshot redrawn = GrabScreen(*Form1->Picture1);
  ASSERT_EQ(shown.width, redrawn.width);
  ASSERT_EQ(shown.height, redrawn.height);
  size_t differing = 0;
  for (size_t i = 0; i < shown.pixels.size(); ++i) differing += shown.pixels[i] != redrawn.pixels[i];
  EXPECT_EQ(differing, 0u) << "pixels of the map picture that a full redraw draws otherwise";
}

}  // namespace
