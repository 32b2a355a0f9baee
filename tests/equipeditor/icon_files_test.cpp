// The icon sheet's cells, the icon names file, the icon list and the names of exported icons.

#include <gtest/gtest.h>

#include "equipeditor/icon_list.h"
#include "equipeditor/icon_names.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/safe_file_name.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// Checks the cell arithmetic, the names file, the icon list text and the export names without
// opening a window. The arithmetic, list and export-name checks compare results with literal
// values, while the names file is a real one in the test's own folder, read back after each
// change. Cells count from 0, left to right and then down, and that one number also picks a name's
// slot and a unit's place in the list.
TEST(IconSheet, CellsAreCountedWithOneCellSize) {
  EXPECT_EQ(IconsPerRow(600, 60), 10);
  EXPECT_EQ(IconsPerRow(600, 50), 12);
  EXPECT_EQ(IconsPerRow(40, 60), 1) << "a sheet narrower than a cell still has a row of one";
  EXPECT_EQ(IconsPerRow(600, 0), 600);
  struct Row { int x, y; long long cell; };
  // The cell is y / 50 * 10 + x / 60 in whole numbers: (130,60) is row 1, column 2, so 12. The
  // points (59,49) and (60,0) stand on either side of a cell's edge.
  for (const Row row : {Row{59, 49, 0}, {60, 0, 1}, {0, 50, 10}, {130, 60, 12}, {599, 99, 19}}) {
    EXPECT_EQ(IconCellAt(row.x, row.y, 10, 60, 50), row.cell) << row.x << "," << row.y;
  }
  EXPECT_EQ(IconCellAt(0, 50 * 200, 10, 60, 50), 2000) << "cells beyond 1638 count";
  const IconCellOrigin cell23 = IconCellOriginOf(23, 10, 60, 50);
  EXPECT_EQ(cell23.x, 180);
  EXPECT_EQ(cell23.y, 100);
  // The same cell number lands elsewhere when the row length changes: 23 is row 2, column 3 at 10
  // per row, but row 1, column 11 at 12 per row.
  const IconCellOrigin small = IconCellOriginOf(23, 12, 50, 40);
  EXPECT_EQ(small.x, 550);
  EXPECT_EQ(small.y, 40);
  EXPECT_EQ(HighestIconCell(600, 100, 60, 50), 19);
  // A sheet narrower than one cell holds no whole cell, hence -1, although IconsPerRow still
  // answers 1 for it.
  EXPECT_EQ(HighestIconCell(40, 100, 60, 50), -1);
  struct Split { long long n, low, high; };
  // The split is by 255, not 256: 300 is 1 * 255 + 45, and 32767 is 128 * 255 + 127. The low part
  // therefore never reaches 255.
  for (const Split row : {Split{300, 45, 1}, {255, 0, 1}, {254, 254, 0}, {0, 0, 0}, {32767, 127, 128}}) {
    EXPECT_EQ(SplitIconNumber(row.n).low, row.low) << row.n;
    EXPECT_EQ(SplitIconNumber(row.n).high, row.high) << row.n;
  }
}

TEST(IconNames, SlotsAreReadAndWrittenByCellNumber) {
  EditorFolder folder;
  IconNames names;
  EXPECT_EQ(names.Name(0), std::string(20, ' ')) << "no names file open";
  names.Rename(0, "Nothing");
  EXPECT_FALSE(names.IsOpen());

  folder.Write("equipment/icons.str", "Rifles              Tank");  // the second slot cut short
  ASSERT_TRUE(names.Open(folder / "equipment/icons.str"));
  EXPECT_EQ(names.Name(0), "Rifles              ");
  EXPECT_EQ(names.Name(1), "Tank                ");
  EXPECT_EQ(names.Name(7), std::string(20, ' ')) << "beyond the end";
  // Slot 5 starts at byte 100 and the file ends at 24, so the gap is filled with 76 blanks: 16 to
  // complete slot 1 and 60 for slots 2 to 4.
  names.Rename(5, "Tiger");
  std::string want = "Rifles              Tank" + std::string(16 + 3 * 20, ' ') + "Tiger" + std::string(15, ' ');
  EXPECT_EQ(folder.Read("equipment/icons.str"), want);
  EXPECT_EQ(names.Name(5), "Tiger               ");
  names.Rename(0, "A name longer than twenty");
  EXPECT_EQ(folder.Read("equipment/icons.str").substr(0, 20), "A name longer than t");
  names.Rename(1700, "Far");  // past 16-bit positions
  EXPECT_EQ(folder.Read("equipment/icons.str").size(), 1701u * 20);
  EXPECT_EQ(folder.Read("equipment/icons.str").substr(1700 * 20), "Far                 ");

  // Another folder's names file replaces it; a missing one is created empty.
  folder.Write("other/readme.txt", "");
  ASSERT_TRUE(names.Open(folder / "other/icons.str"));
  EXPECT_TRUE(folder.Exists("other/icons.str"));
  EXPECT_EQ(names.Name(5), std::string(20, ' '));
}

TEST(IconList, ListsEachCellsUsersThenEveryBigIcon) {
  EditorFolder::UseNations(3);
  eqp_nation_names(3) = "Corvenia";
  const ListedNations nations{eqp_nation_count, &eqp_nation_names};
  auto unit = [](const std::string& name, std::map<int, int> fields) {
    StoredRecord stored{(name + std::string(20, ' ')).substr(0, 20), EquipmentRecord{}};
    for (const auto& [k, v] : fields) stored.record.Field(k) = static_cast<int16_t>(v);
    return stored;
  };
  // Only 19 is passed as the highest cell and three nations exist, so icon 20 drops out of the
  // first part but keeps its big icon line, and nations 9 and 4 count as none.
  const std::vector<StoredRecord> records = {
      unit("Averages", {{23, 1}}),  // record 0 is listed nowhere
      unit("Tiger I", {{23, 1}, {40, 40}, {44, 3}, {45, 3}, {27, 8}, {28, 1942}, {29, 1945}}),
      unit("Scout", {{23, 19}, {40, 7}, {44, 9}}),
      unit("Odd", {{23, 20}, {40, -5}, {45, 4}}),
      unit("Wide", {{23, 1}, {40, 12345}}),
  };
  std::vector<long long> heard;
  const std::string list = BuildIconList(records, 19, nations, [&](long long cell) { heard.push_back(cell); });
  std::string want = "Units using icon # 0\r\nUnits using icon # 1\r\nTiger I             Corvenia\r\nWide                \r\n";
  for (int k = 2; k <= 18; ++k) want += "Units using icon # " + std::to_string(k) + "\r\n";
  want += "Units using icon # 19\r\nScout               \r\n";
  want += "Big Icons\r\n";
  want += "0040: Tiger I             Corvenia:  dates 8/1942-1945\r\n";
  want += "0007: Scout               Any Nation : dates 0/0-0\r\n";
  // The sign stands outside the four padded digits, and a number of five digits is not cut.
  want += "-0005: Odd                 Any Nation : dates 0/0-0\r\n";
  want += "12345: Wide                Any Nation : dates 0/0-0\r\n";
  EXPECT_EQ(list, want);
  EXPECT_EQ(heard.size(), 20u);
}

TEST(ExportNames, StayInTheirFolder) {
  std::string slot = "M4A3/76 W.          ";
  EXPECT_EQ(MakeSafeFileName(slot), "M4A3-76 W-");
  EXPECT_EQ(slot, "M4A3/76 W.") << "the caller's text is trimmed";
  struct Row { std::string name; const char* safe; bool portable; };
  for (const Row& row : {Row{"Tank\\Mk II", "Tank-Mk II", true}, Row{"..\\..\\x", "------x", true},
                         Row{std::string("Gun\0\0", 5), "Gun", true}, Row{"Flak 38: quad", "Flak 38: quad", false},
                         Row{"   ", "   ", false}, Row{"What?", "What?", false}}) {
    // A copy is needed because MakeSafeFileName trims the string it is given.
    std::string text = row.name;
    const std::string safe = MakeSafeFileName(text);
    EXPECT_EQ(safe, row.safe);
    EXPECT_EQ(IsPortableFileName(safe), row.portable) << safe;
  }
}

}  // namespace
