#include "mapeditor/document/hex_geometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mapeditor/document/geometry_files.h"
#include "mapeditor/document/map_document.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Hex = std::pair<int, int>;

class EditorHexGeometryTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHexGeometry(60, 50, 30);
    ed_map_max_x = 6;
    ed_map_max_y = 4;
    BuildHexPixelTable();
  }
  void TearDown() override { SetHexGeometry(60, 50, 30); }

  static Hex PixelHex(int px, int py) {
    int16_t column = -9, row = -9;
    pixel_hex(px, py, column, row);
    return {column, row};
  }
  static Hex Step(int x, int y, int direction) {
    int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
    StepToNeighbourHex(sx, sy, static_cast<int16_t>(direction));
    return {sx, sy};
  }
  static int Distance(int x1, int y1, int x2, int y2) {
    int16_t distance = -1;
    DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                    static_cast<int16_t>(y2), distance);
    return distance;
  }
};

// Even columns lie half a row lower: the default steps are 45 across and 50 down.
TEST_F(EditorHexGeometryTest, PixelOriginsFollowTheColumnParity) {
  EXPECT_EQ(ed_point_offset, 15);
  EXPECT_EQ(ed_column_step, 45);
  EXPECT_EQ(ed_row_step, 50);
  const struct { int column, row, x, y; } cases[] = {{0, 0, 0, 25}, {1, 0, 45, 0}, {2, 3, 90, 175}, {6, 4, 270, 225}};
  for (const auto& c : cases) {
    EXPECT_EQ(ed_hex_pixel(c.column, c.row, 0), c.x) << c.column << "," << c.row;
    EXPECT_EQ(ed_hex_pixel(c.column, c.row, 1), c.y) << c.column << "," << c.row;
  }
}

// Every hex of the map is found again from any point of its column strip and row band: its origin, the
// last pixel of its strip and band, and the middle.
TEST_F(EditorHexGeometryTest, EveryHexIsFoundFromItsOwnPixels) {
  for (int column = 0; column <= ed_map_max_x; ++column)
    for (int row = 0; row <= ed_map_max_y; ++row) {
      const int x = ed_hex_pixel(column, row, 0), y = ed_hex_pixel(column, row, 1);
      for (const auto& [dx, dy] : {Hex{0, 0}, Hex{44, 49}, Hex{22, 25}})
        EXPECT_EQ(PixelHex(x + dx, y + dy), Hex(column, row)) << "hex " << column << "," << row << " +" << dx << "," << dy;
    }
}

// Points off the map are clamped to its edge hexes; the half-row band above an even column is row 0.
TEST_F(EditorHexGeometryTest, PointsOffTheMapGiveEdgeHexes) {
  EXPECT_EQ(PixelHex(10, 10), Hex(0, 0));
  EXPECT_EQ(PixelHex(50, 10), Hex(1, 0));
  EXPECT_EQ(PixelHex(-5, -5), Hex(0, 0));
  EXPECT_EQ(PixelHex(-100, 120), Hex(0, 1));
  EXPECT_EQ(PixelHex(5000, 120), Hex(6, 2));  // the strip of column 111, odd: no half-row shift
  EXPECT_EQ(PixelHex(5000 - 45, 120), Hex(6, 1));
  EXPECT_EQ(PixelHex(100, 5000), Hex(2, 4));
  EXPECT_EQ(PixelHex(5000, 5000), Hex(6, 4));
}

TEST_F(EditorHexGeometryTest, NeighboursDependOnTheColumnParity) {
  const struct { int x, y, direction; Hex to; } cases[] = {
      {2, 2, 1, {3, 3}}, {2, 2, 2, {2, 3}}, {2, 2, 3, {1, 3}}, {2, 2, 4, {1, 2}}, {2, 2, 5, {2, 1}}, {2, 2, 6, {3, 2}},
      {3, 2, 1, {4, 2}}, {3, 2, 2, {3, 3}}, {3, 2, 3, {2, 2}}, {3, 2, 4, {2, 1}}, {3, 2, 5, {3, 1}}, {3, 2, 6, {4, 1}},
      // Off the map the steps go on, unclamped: the caller rejects such hexes.
      {0, 0, 4, {-1, 0}}, {0, 0, 5, {0, -1}}, {6, 4, 1, {7, 5}},
      // Any other direction stays.
      {2, 2, 0, {2, 2}}, {2, 2, 7, {2, 2}}};
  for (const auto& c : cases) EXPECT_EQ(Step(c.x, c.y, c.direction), c.to) << c.x << "," << c.y << " toward " << c.direction;
}

// The pattern code walks round a hex from its north neighbour, stepping 1 to 6 from where it got:
// -1 counts as an odd column.
TEST_F(EditorHexGeometryTest, TheWalkRoundAHexEndsWhereItBegan) {
  int16_t x = 0, y = -1;
  std::vector<Hex> visited;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    StepToNeighbourHex(x, y, direction);
    visited.push_back({x, y});
  }
  EXPECT_EQ(visited, (std::vector<Hex>{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}}));
}

TEST_F(EditorHexGeometryTest, DistancesCountHexSteps) {
  const struct { int x1, y1, x2, y2, distance; } cases[] = {
      {0, 0, 1, 1, 1}, {1, 0, 0, 0, 1}, {0, 0, 3, 2, 3}, {0, 2, 3, 0, 4}, {4, 4, 4, 1, 3}, {2, 5, 7, 5, 5}, {1, 1, 2, 3, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Distance(c.x1, c.y1, c.x2, c.y2), c.distance) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_EQ(Distance(c.x2, c.y2, c.x1, c.y1), c.distance) << "back";
  }
  // Each step to a neighbour is one hex away.
  for (int16_t direction = 1; direction <= 6; ++direction)
    for (int x : {2, 3}) {
      const auto [nx, ny] = Step(x, 2, direction);
      EXPECT_EQ(Distance(x, 2, nx, ny), 1) << x << " toward " << direction;
    }
}

TEST_F(EditorHexGeometryTest, AnotherMapSizeRebuildsEveryEntry) {
  ed_map_max_x = 9;
  ed_map_max_y = 0;
  BuildHexPixelTable();
  EXPECT_EQ(ed_hex_pixel.Upper(1), 9);
  EXPECT_EQ(ed_hex_pixel.Upper(2), 0);
  EXPECT_EQ(ed_hex_pixel(9, 0, 0), 405);
  EXPECT_EQ(ed_hex_pixel(9, 0, 1), 0);
}

// The hex size file: defaults without it, its sizes with it, and a file that would give no step is
// refused with a message naming it.
TEST(EditorHexInfoTest, SizesComeFromTheFileOrTheDefaults) {
  TempGameFolder folder;
  EXPECT_EQ(ReadEditorHexInfo(), "");
  EXPECT_EQ(ed_column_step, 45);
  EXPECT_EQ(ReadFlagOffsets(), "");
  EXPECT_EQ(ed_flag_offset_x, 20);
  EXPECT_EQ(ed_flag_offset_y, 30);

  folder.Write("data/hex_info.txt", "\"hex width\",90\r\n\"hex height\",70\r\n\"hex top edge\",50\r\n\"icon width\",60\r\n");
  EXPECT_EQ(ReadEditorHexInfo(), "");
  EXPECT_EQ(ed_hex_width, 90);
  EXPECT_EQ(ed_point_offset, 20);
  EXPECT_EQ(ed_column_step, 70);
  EXPECT_EQ(ed_row_step, 70);
  folder.Write("flags.xy", "19,31\r\n");
  EXPECT_EQ(ReadFlagOffsets(), "");
  EXPECT_EQ(ed_flag_offset_x, 19);
  EXPECT_EQ(ed_flag_offset_y, 31);

  for (const char* damaged : {"\"w\",0\r\n\"h\",50\r\n\"t\",30\r\n", "\"w\",60\r\n\"h\",0\r\n\"t\",30\r\n",
                              "\"w\",1\r\n\"h\",50\r\n\"t\",0\r\n", "\"w\",60\r\n\"h\",50\r\n\"t\",70\r\n",
                              "\"w\",60\r\n\"h\",50\r\n", "\"w\",-60\r\n\"h\",50\r\n\"t\",30\r\n"}) {
    folder.Write("data/hex_info.txt", damaged);
    const std::string fault = ReadEditorHexInfo();
    EXPECT_NE(fault.find("hex_info.txt"), std::string::npos) << damaged;
    EXPECT_EQ(ed_column_step, 45) << damaged;
    EXPECT_EQ(ed_row_step, 50) << damaged;
  }
  folder.Write("flags.xy", "300,31\r\n");
  EXPECT_NE(ReadFlagOffsets().find("flags.xy"), std::string::npos);
  EXPECT_EQ(ed_flag_offset_x, 20);
}

}  // namespace
