// Land masses: each connected land area and each connected sea area gets its own number, land areas
// 1..K and sea areas from K' + 2 in the order their first hexes come column by column.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/land_masses.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_folder.h"

namespace {

using editor_map_rows::MakeMap;

// The numbers of the map as rows of text, one digit (or letter past 9) a hex.
std::vector<std::string> Numbers(const VbTable<int16_t>& numbers) {
  std::vector<std::string> rows;
  for (int y = 0; y <= ed_map_max_y; ++y) {
    std::string row;
    for (int x = 0; x <= ed_map_max_x; ++x) {
      const int n = numbers(x, y);
      row += static_cast<char>(n < 10 ? '0' + n : 'a' + n - 10);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Numbered(const std::vector<std::string>& map) {
  MakeMap(map);
  VbTable<int16_t> numbers;
  EXPECT_TRUE(NumberLandMasses(numbers));
  return Numbers(numbers);
}

// The four passes of raster labelling with relabelling, as the numbering was first worked out: every
// area keeps the label its first hex got, then the labels are made dense. The floods must give the same.
VbTable<int16_t> RasterNumbering() {
  VbTable<int16_t> m(ed_map_max_x, ed_map_max_y);
  const auto land = [](int x, int y) { return ed_terrain_map(x, y, 0) != 0; };
  const auto relabel = [&m](int a, int b) {
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y)
        if (m(x, y) == a) m(x, y) = static_cast<int16_t>(b);
  };
  const auto label_pass = [&](bool want_land, int counter) {
    int run = 0;
    for (int x = 0; x <= ed_map_max_x; ++x) {
      for (int y = 0; y <= ed_map_max_y; ++y) {
        if (land(x, y) != want_land) {
          run = 0;
          continue;
        }
        if (m(x, y) != 0) continue;
        int16_t px = static_cast<int16_t>(x), py = static_cast<int16_t>(y - 1);
        int found = 0;
        for (int16_t d = 1; d <= 6 && found == 0; ++d) {
          StepToNeighbourHex(px, py, d);
          if (HexOnMap(px, py) && land(px, py) == want_land && m(px, py) > 0) found = m(px, py);
        }
        if (found == 0) {
          run = ++counter;
        } else if (run == 0) {
          run = found;
        } else {
          if (found < run) {
            relabel(run, found);
            run = found;
          }
          if (run < found) relabel(found, run);
        }
        m(x, y) = static_cast<int16_t>(run);
      }
      run = 0;
    }
  };
  const auto dense_pass = [&](bool sea_only, int f) {
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        const int u = m(x, y);
        if (sea_only && land(x, y)) continue;
        if (u > f && u > 1) relabel(u, ++f);
      }
    return f;
  };
  label_pass(true, 0);
  const int last_land = dense_pass(false, 1);
  label_pass(false, last_land + 1);
  dense_pass(true, last_land + 1);
  return m;
}

TEST(LandMassesTest, AreasAreNumberedLandFirstThenSeaFromTwoAboveTheLastLand) {
  const struct Case {
    const char* what;
    std::vector<std::string> map, numbers;
  } cases[] = {
      {"all sea", {"....", "....", "...."}, {"3333", "3333", "3333"}},
      {"all land", {"####", "#c##", "###p"}, {"1111", "1111", "1111"}},
      {"one island", {".....", ".##..", ".....", "....."}, {"33333", "31133", "33333", "33333"}},
      {"two islands", {"......", ".#..#.", "......", "......"}, {"444444", "414424", "444444", "444444"}},
      // Column 0 is sea, so the outer sea's first hex comes before the lake's.
      {"a lake in an island",
       {".......", ".#####.", ".##.##.", ".#####.", "......."},
       {"3333333", "3111113", "3114113", "3111113", "3333333"}},
      // Column 1 is odd, so its hexes sit half a row above those of columns 0 and 2: (1, 1) touches
      // (0, 0) and (2, 0) and joins them into one area, which cuts the sea hex (1, 0) off from the rest.
      {"a land bridge of one hex", {"#.#", ".#.", "..."}, {"141", "313", "333"}},
      {"land along the border is one area", {"####", "#..#", "#..#", "####"}, {"1111", "1331", "1331", "1111"}},
      // Land touching only the map's edge stays apart: positions off the map join nothing.
      {"edges do not wrap", {"#..#", "....", "#..#"}, {"1..3", "....", "2..4"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.numbers;
    // In the last case the sea is numbered 6 (four land areas).
    for (std::string& row : expected)
      for (char& digit : row)
        if (digit == '.') digit = '6';
    EXPECT_EQ(Numbered(c.map), expected) << c.what;
  }
}

TEST(LandMassesTest, RunningTwiceGivesTheSameNumbers) {
  MakeMap({".#..#.", "##..#.", "....##", "#....."});
  VbTable<int16_t> first, second;
  ASSERT_TRUE(NumberLandMasses(first));
  ASSERT_TRUE(NumberLandMasses(second));
  EXPECT_EQ(Numbers(first), Numbers(second));
}

// On random maps from sparse to dense land the floods number exactly as the raster passes do.
TEST(LandMassesTest, FloodsGiveTheNumbersOfTheRasterPasses) {
  std::mt19937 random(26);
  for (int round = 0; round < 60; ++round) {
    const int columns = 3 + static_cast<int>(random() % 14), rows = 2 + static_cast<int>(random() % 11);
    const unsigned land_in_ten = random() % 10;
    std::vector<std::string> map(rows, std::string(columns, '.'));
    for (std::string& row : map)
      for (char& hex : row)
        if (random() % 10 < land_in_ten) hex = '#';
    MakeMap(map);
    VbTable<int16_t> numbers;
    ASSERT_TRUE(NumberLandMasses(numbers));
    const VbTable<int16_t> expected = RasterNumbering();
    ASSERT_EQ(Numbers(numbers), Numbers(expected)) << "round " << round;
  }
}

// 182 x 182 single-hex islands (land on every even column and even row) are more areas than 16-bit
// numbers hold: the numbering is refused and the old numbers stay.
TEST(LandMassesTest, MoreAreasThanSixteenBitsHoldAreRefused) {
  editor_map_rows::MakeUniformMap(364, 364, '.');
  for (int x = 0; x <= ed_map_max_x; x += 2)
    for (int y = 0; y <= ed_map_max_y; y += 2) ed_terrain_map(x, y, 0) = 1;
  VbTable<int16_t> numbers(0, 0);
  numbers(0, 0) = 77;
  EXPECT_FALSE(NumberLandMasses(numbers));
  EXPECT_EQ(numbers.Upper(1), 0);
  EXPECT_EQ(numbers(0, 0), 77);
  // One island fewer per row in the last 26 columns keeps it within 32767 land areas plus the sea.
  for (int x = 312; x <= ed_map_max_x; x += 2)
    for (int y = 0; y <= ed_map_max_y; y += 2) ed_terrain_map(x, y, 0) = 0;
  ASSERT_TRUE(NumberLandMasses(numbers));
  EXPECT_EQ(numbers(310, 362), 156 * 182);
  EXPECT_EQ(numbers(1, 1), 156 * 182 + 2);
}

class LandMassCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(3);
    Form1->Show();
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }
  MapEditorFolder folder_;
};

// The menu entry numbers the map's own grid, shows the last column scanned and the row count, and marks
// the map edited (the numbers are saved with it); the view is not redrawn for it.
TEST_F(LandMassCommandTest, TheMenuEntryNumbersTheMapsLandMasses) {
  MakeMap({"#.##", "#..#", "...."});
  map_edited = false;
  PickMenu(*Form1->menu_LandMass);
  EXPECT_EQ(ed_land_mass(0, 0), 1);
  EXPECT_EQ(ed_land_mass(2, 0), 2);
  EXPECT_EQ(ed_land_mass(1, 2), 4);
  EXPECT_EQ(Form1->Label3->Caption(), "3,3");
  EXPECT_EQ(Form1->Picture1->MousePointer(), vbArrow);
  EXPECT_TRUE(map_edited);
  EXPECT_TRUE(ShownBoxes().empty() || ShownBoxes().back().prompt.find("land") == std::string::npos);
}

TEST_F(LandMassCommandTest, TooManyAreasAreReportedAndTheOldNumbersStay) {
  editor_map_rows::MakeUniformMap(364, 364, '.');
  for (int x = 0; x <= ed_map_max_x; x += 2)
    for (int y = 0; y <= ed_map_max_y; y += 2) ed_terrain_map(x, y, 0) = 1;
  ed_land_mass(5, 5) = 9;
  map_edited = false;
  const size_t shown = ShownBoxes().size();
  Form1->menu_LandMass_Click();
  ASSERT_EQ(ShownBoxes().size(), shown + 1);
  EXPECT_NE(ShownBoxes().back().prompt.find("more than 32767 separate land and sea areas"), std::string::npos);
  EXPECT_EQ(ed_land_mass(5, 5), 9);
  EXPECT_FALSE(map_edited);
}

}  // namespace
