#include <gtest/gtest.h>

#include "mapeditor/tools/seasonal_sheets.h"

// The demo generator draws the game's seven tile sheets itself; the map editor's rules are the
// reference for the six derived ones. Read through the files of the assembled game folder, every
// sheet the game draws for another season must be what the editor makes from the normal sheet.
TEST(DemoSeasonalSheets, TheGameFolderSheetsAreWhatTheEditorDerives) {
  const std::string folder = std::string(DRAVEX_GAME_FOLDER) + "/bmp/";
  Surface light;
  ASSERT_TRUE(light.Load(folder + "mapl.bmp")) << light.LastError();
  const std::vector<std::string> outputs = SeasonalOutputPaths(folder + "mapl.bmp");
  ASSERT_EQ(outputs.size(), 6u);

  PixelBuffer work;
  size_t index = 0;
  DeriveSeasonalVariants([&](PixelBuffer& pixels) { ReadSurfacePixels(light, pixels); }, MakeShadeTables(),
                         work, [&](const SeasonalVariant& variant, const PixelBuffer& derived) {
                           Surface sheet;
                           EXPECT_TRUE(sheet.Load(outputs[index])) << outputs[index];
                           const PixelBuffer shipped = ReadSurfacePixels(sheet);
                           EXPECT_EQ(shipped.width, derived.width) << variant.suffix;
                           EXPECT_EQ(shipped.height, derived.height) << variant.suffix;
                           EXPECT_TRUE(shipped.bytes == derived.bytes) << "map" << variant.suffix << ".bmp";
                           ++index;
                           return true;
                         });
  EXPECT_EQ(index, 6u);
}
