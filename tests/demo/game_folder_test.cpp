#include <gtest/gtest.h>

#include <filesystem>

#include "demo/game_folder.h"

namespace fs = std::filesystem;

TEST(GameFolder, CreatesEveryFolderTheGameExpects) {
  const fs::path target = fs::temp_directory_path() / "dravex_demo_folder_test";
  fs::remove_all(target);
  ASSERT_EQ(AssembleGameFolder("", target.string()), "");
  for (const char* folder : {"data", "scenario/dvqx", "default/nations", "default/equipment", "mapedit"})
    EXPECT_TRUE(fs::is_directory(target / folder)) << folder;
  fs::remove_all(target);
}
