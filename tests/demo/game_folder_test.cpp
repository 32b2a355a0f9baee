#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demo/game_folder.h"
#include "platform/draw/surface.h"
#include "platform/runtime/item_text_file.h"
#include "platform/sound/wav.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

TEST(GameFolder, CreatesEveryFolderTheGameExpects) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  for (const char* folder : {"data", "scenario/dvqx", "default/nations", "default/equipment", "mapedit"})
    EXPECT_TRUE(fs::is_directory(fs::path(target.Path()) / folder)) << folder;
}

// The computer's plan folder holds a plan file for each battle scenario, empty as its first turn makes it.
TEST(GameFolder, HoldsTheComputersPlanFiles) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  int scenarios = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(target.Path()) / "scenario")) {
    if (entry.path().extension() != ".scn") continue;
    ++scenarios;
    const fs::path plan = fs::path(target.Path()) / "ai" / entry.path().filename();
    EXPECT_TRUE(fs::is_regular_file(plan)) << plan;
    EXPECT_EQ(fs::file_size(plan), 0u) << plan;
  }
  EXPECT_GE(scenarios, 3);
  EXPECT_TRUE(fs::is_regular_file(fs::path(target.Path()) / "ai" / "salt_coast.scn"));
}

TEST(GameFolder, HoldsTheStartWindowsFiles) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  struct Picture {
    const char* file;
    int width, height;
  };
  for (const Picture& p : {Picture{"graphics/dravex.jpg", 780, 556}, {"graphics/720x520.gif", 720, 520}}) {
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

// The equipment editor's reference files, and the two names-file slots its tests lean on: a record
// marked "Delete" and a name padded with NULs instead of blanks.
TEST(GameFolder, HoldsTheEquipmentEditorsFiles) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  for (const char* file : {"eqp_edit.txt", "data/classnames.txt", "default/equipment/weapons_table.csv",
                           "default/nations/nations.txt"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(target.Path()) / file)) << file;
  const auto items = [&](const char* file) {
    ItemReader reader(target / file);
    int count = 0;
    for (; !reader.AtEnd(); ++count) reader.ReadText();
    return count;
  };
  EXPECT_EQ(items("eqp_edit.txt"), 31) << "a tool tip for each of the boxes 0..30";
  EXPECT_EQ(items("data/classnames.txt"), 21) << "a name for each class 0..20 of the demo equipment";
  const std::string names = target.Read("default/equipment/dvteqp.txt");
  const size_t count = target.Read("default/equipment/dvteqp.eqp").size() / 152;
  ASSERT_EQ(names.size(), 20 * count);
  // The retired record and the NUL-padded one keep their numbers as records are appended after them.
  ASSERT_GT(count, 37u);
  EXPECT_EQ(names.substr(20 * 36, 20), "Delete" + std::string(14, ' '));
  EXPECT_EQ(names.substr(20 * 37, 20), "Hornet Scout Car" + std::string(4, '\0'));
}

// A folder assembled again over an earlier build holds the learnt patterns of this build only: a mask
// file that an earlier build wrote and this one does not would go on choosing tiles in the editor.
TEST(GameFolder, AssembledAgainKeepsNoLearntPatternOfAnEarlierBuild) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  const fs::path mapedit = fs::path(target.Path()) / "mapedit";
  for (const char* family : {"roadpatterns", "riverpatterns", "bridgepatterns"}) {
    ASSERT_FALSE(fs::is_empty(mapedit / family)) << family;
    std::ofstream(mapedit / family / "9-9-9-9-9-9.txt") << "1-1-1-1-1-1,1\r\n-1\r\n";
  }
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  for (const char* family : {"roadpatterns", "riverpatterns", "bridgepatterns"}) {
    EXPECT_FALSE(fs::exists(mapedit / family / "9-9-9-9-9-9.txt")) << family;
    EXPECT_FALSE(fs::is_empty(mapedit / family)) << family;
  }
}
