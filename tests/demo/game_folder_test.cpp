#include <gtest/gtest.h>

#include <filesystem>

#include "demo/game_folder.h"
#include "platform/draw/surface.h"
#include "platform/sound/wav.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

TEST(GameFolder, CreatesEveryFolderTheGameExpects) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  for (const char* folder : {"data", "scenario/dvqx", "default/nations", "default/equipment", "mapedit"})
    EXPECT_TRUE(fs::is_directory(fs::path(target.Path()) / folder)) << folder;
}

TEST(GameFolder, HoldsTheStartWindowsFiles) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  struct Picture {
    const char* file;
    int width, height;
  };
  for (const Picture& p : {Picture{"graphics/dravex.jpg", 800, 600}, {"graphics/720x520.gif", 720, 520}}) {
    Surface picture;
    ASSERT_TRUE(picture.Load(target / p.file)) << p.file;
    EXPECT_EQ(picture.Width(), p.width) << p.file;
    EXPECT_EQ(picture.Height(), p.height) << p.file;
  }
  WavSound chime;
  std::string error;
  EXPECT_TRUE(ReadWav(target / "sounds/2072.wav", chime, error)) << error;
  for (const char* file : {"opt_set.txt", "data/hex_info.txt", "scenario/velm_crossing.scn",
                           "scenario/velm_crossing.txt", "scenario/dvqx/estrava_campaign1.txt"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(target.Path()) / file)) << file;
}
