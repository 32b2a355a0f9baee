#include <gtest/gtest.h>

#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/options_file.h"
#include "game/data/start_files.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The demo folder's own start files read without a fault: the default options in the file's layout,
// the hex geometry, and scenarios in both folders with their descriptions.
TEST(DemoStartFiles, ReadWithoutAFault) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), {"opt_set.txt", "data/hex_info.txt", "scenario/velm_crossing.scn",
                                "scenario/velm_crossing.txt", "scenario/dvqx/estrava_campaign1.scn",
                                "scenario/dvqx/estrava_campaign1.txt"});
  const OptionsReadResult options = ReadOptionsFile();
  EXPECT_TRUE(options.faults.empty());
  EXPECT_EQ(OptionsFileText(), folder.Read("opt_set.txt"));
  EXPECT_EQ(ReadHexInfoFile(), "");
  EXPECT_EQ(column_step, 45);
  for (std::string kind : {"scn", "cam"}) {
    const std::vector<std::string> names = ListStartFiles(kind);
    ASSERT_EQ(names.size(), 1u) << kind;
    const FileDescription description = ReadFileDescription(kind, names[0]);
    EXPECT_TRUE(description.found) << names[0];
    EXPECT_EQ(description.fault, "") << names[0];
    EXPECT_GE(description.lines.size(), 2u) << names[0];
  }
}

}  // namespace
