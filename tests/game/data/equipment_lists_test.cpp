#include "game/data/equipment_lists.h"

#include <gtest/gtest.h>

#include "platform/runtime/data_file_error.h"
#include "tests/support/temp_game_folder.h"

// The game reads a list as title, then class headings each followed by numbers up to -1: headings are
// taken whatever they hold (digits too), an item that is no number counts as 0, and a last class
// without its -1 ends with the file.
TEST(EquipmentLists, ReadClassByClass) {
  TempGameFolder folder;
  const std::string path = folder.Write("x.eqs", "Any\r\n88mm Guns\r\n3\r\n7\r\n-1\r\nTank\r\n-1\r\nCV\r\nx\r\n12");
  const std::vector<EquipmentListClass> read = ReadEquipmentListFile(path);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].heading, "88mm Guns");
  EXPECT_EQ(read[0].numbers, (std::vector<int16_t>{3, 7}));
  EXPECT_EQ(read[1].heading, "Tank");
  EXPECT_TRUE(read[1].numbers.empty());
  EXPECT_EQ(read[2].numbers, (std::vector<int16_t>{0, 12}));
  EXPECT_TRUE(ReadEquipmentListFile(folder.Write("empty.eqs", "")).empty());
}

TEST(EquipmentLists, ANumberBeyondSixteenBitsIsAFaultOfTheFile) {
  TempGameFolder folder;
  const std::string path = folder.Write("x.eqs", "Any\r\nTank\r\n40000\r\n-1\r\n");
  try {
    ReadEquipmentListFile(path);
    FAIL() << "no fault reported";
  } catch (const DataFileError& error) {
    EXPECT_EQ(std::string(error.what()), path + ": item 3: an equipment number is 40000");
  }
}
