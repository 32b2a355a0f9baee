#include <gtest/gtest.h>

#include <map>

#include "mapeditor/tools/seasonal_sheets.h"
#include "tests/mapeditor/tools/pixel_fixtures.h"

namespace {

// The six variants of a buffer, by suffix.
std::map<std::string, PixelBuffer> VariantsOf(const PixelBuffer& light) {
  std::map<std::string, PixelBuffer> made;
  PixelBuffer work;
  DeriveSeasonalVariants([&](PixelBuffer& p) { p = light; }, MakeShadeTables(), work, [&](const SeasonalVariant& v, const PixelBuffer& p) {
    made[v.suffix] = p;
    return true;
  });
  return made;
}

// What one pixel becomes in each variant, in the order d, r, wl, wd, ml, md.
std::vector<int32_t> OnePixelVariants(int32_t colour) {
  const auto made = VariantsOf(PixelsOf({{colour}}, 42));
  std::vector<int32_t> colours;
  for (const char* suffix : {"d", "r", "wl", "wd", "ml", "md"}) {
    colours.push_back(made.at(suffix).ColourAt(0, 0));
    EXPECT_EQ(made.at(suffix)(3, 0, 0), 42) << suffix;  // the fourth byte is carried along
  }
  return colours;
}

}  // namespace

TEST(SeasonalSheets, ShadeTablesAreThreeQuartersAndTwoAndAQuarterRoundedDown) {
  const ShadeTables tables = MakeShadeTables();
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(tables.dark[v], 3 * v / 4) << v;
    EXPECT_EQ(tables.bright[v], std::min(255, 9 * v / 4)) << v;
  }
  EXPECT_EQ(tables.dark[255], 191);
  EXPECT_EQ(tables.bright[113], 254);
  EXPECT_EQ(tables.bright[114], 255);
  BuildShadeTables();
  EXPECT_EQ(dark_shade_table, tables.dark);
  EXPECT_EQ(bright_shade_table, tables.bright);
}

// Each colour rule on known pixels: d, r, wl, wd, ml, md.
TEST(SeasonalSheets, EachVariantFollowsItsColourRule) {
  const struct {
    int32_t light;
    std::vector<int32_t> variants;
  } cases[] = {
      {RGB(255, 255, 255), {RGB(191, 191, 191), RGB(255, 0, 0), RGB(255, 255, 255), RGB(191, 191, 191),
                            RGB(255, 255, 255), RGB(191, 191, 191)}},
      {RGB(0, 0, 0), {0, 0, 0, 0, 0, 0}},
      {RGB(200, 100, 50), {RGB(150, 75, 37), RGB(200, 0, 0), RGB(200, 100, 50), RGB(150, 75, 37),
                           RGB(200, 100, 50), RGB(150, 75, 37)}},
      // the winter colour turns white, then grey; it is not a mud colour
      {RGB(195, 195, 119), {RGB(146, 146, 89), RGB(195, 0, 0), RGB(255, 255, 255), RGB(191, 191, 191),
                            RGB(195, 195, 119), RGB(146, 146, 89)}},
      // one step off the winter colour is left as it is
      {RGB(194, 195, 119), {RGB(145, 146, 89), RGB(194, 0, 0), RGB(194, 195, 119), RGB(145, 146, 89),
                            RGB(194, 195, 119), RGB(145, 146, 89)}},
      // a mud colour darkens twice; it is not the winter colour
      {RGB(179, 179, 115), {RGB(134, 134, 86), RGB(179, 0, 0), RGB(179, 179, 115), RGB(134, 134, 86),
                            RGB(100, 100, 64), RGB(75, 75, 48)}},
      {RGB(179, 179, 116), {RGB(134, 134, 87), RGB(179, 0, 0), RGB(179, 179, 116), RGB(134, 134, 87),
                            RGB(179, 179, 116), RGB(134, 134, 87)}},
  };
  for (const auto& c : cases) EXPECT_EQ(OnePixelVariants(c.light), c.variants) << std::hex << c.light;
}

TEST(SeasonalSheets, EveryMudColourDarkensTwiceOnTheMudSheets) {
  const struct {
    int32_t mud, ml, md;
  } table[] = {
      {RGB(179, 179, 115), RGB(100, 100, 64), RGB(75, 75, 48)},
      {RGB(239, 219, 127), RGB(134, 123, 71), RGB(100, 92, 53)},
      {RGB(227, 199, 119), RGB(127, 111, 66), RGB(95, 83, 49)},
      {RGB(207, 207, 119), RGB(116, 116, 66), RGB(87, 87, 49)},
      {RGB(223, 219, 123), RGB(125, 123, 69), RGB(93, 92, 51)},
      {RGB(219, 191, 111), RGB(123, 107, 62), RGB(92, 80, 46)},
      {RGB(239, 235, 163), RGB(134, 132, 91), RGB(100, 99, 68)},
  };
  std::vector<int32_t> row;
  for (const auto& t : table) row.push_back(t.mud);
  const auto made = VariantsOf(PixelsOf({row}));
  for (size_t i = 0; i < row.size(); ++i) {
    const int x = static_cast<int>(i);
    EXPECT_EQ(made.at("ml").ColourAt(x, 0), table[i].ml) << i;
    EXPECT_EQ(made.at("md").ColourAt(x, 0), table[i].md) << i;
    EXPECT_EQ(made.at("wl").ColourAt(x, 0), table[i].mud) << i;  // mud colours are no winter colour
  }
}

TEST(SeasonalSheets, OutputsAreNamedFromTheNormalSheetLessItsLetter) {
  EXPECT_EQ(SeasonalOutputPaths("/game/bmp/mapl.bmp"),
            (std::vector<std::string>{"/game/bmp/mapd.bmp", "/game/bmp/mapr.bmp", "/game/bmp/mapwl.bmp",
                                      "/game/bmp/mapwd.bmp", "/game/bmp/mapml.bmp", "/game/bmp/mapmd.bmp"}));
  // A one-letter name still gives six names in its folder; a name without letters gives none.
  EXPECT_EQ(SeasonalOutputPaths("l.bmp").front(), "d.bmp");
  EXPECT_TRUE(SeasonalOutputPaths("/game/bmp/").empty());
  EXPECT_TRUE(SeasonalOutputPaths("").empty());
}

TEST(SeasonalSheets, AFailedWriteStopsThePass) {
  PixelBuffer work;
  std::vector<std::string> written;
  const PixelBuffer light = PixelsOf({{RGB(1, 2, 3)}});
  const bool done = DeriveSeasonalVariants([&](PixelBuffer& p) { p = light; }, MakeShadeTables(), work,
                                           [&](const SeasonalVariant& v, const PixelBuffer&) {
                                             written.push_back(v.suffix);
                                             return written.size() < 3;
                                           });
  EXPECT_FALSE(done);
  EXPECT_EQ(written, (std::vector<std::string>{"d", "r", "wl"}));
}
