#include <gtest/gtest.h>

#include <filesystem>

#include "demo/game_folder.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

TEST(GameFolder, CreatesEveryFolderTheGameExpects) {
  TemporaryFolder target;
  ASSERT_EQ(AssembleGameFolder(DRAVEX_DEMO_SOURCES, target.Path()), "");
  for (const char* folder : {"data", "scenario/dvqx", "default/nations", "default/equipment", "mapedit"})
    EXPECT_TRUE(fs::is_directory(fs::path(target.Path()) / folder)) << folder;
}
