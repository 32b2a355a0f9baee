/*
 * Loads a nation set from a temporary copy of the demo files and checks the global tables that
 * come out of it. LoadNationsFile takes the set's name by reference and returns an empty string on
 * success or a fault text, while trouble in the equipment files reaches the tests as message boxes
 * read through ShownBoxes. A DemoNationsSet has to be made before any load, as it supplies the
 * files and the starting state. The last test fills the tables by hand to check name order and the
 * nation list.
 */
#include <gtest/gtest.h>

#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/hex_info_file.h"
#include "game/data/nations_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The tables, bitmaps and counts are globals that outlive a test, so the destructor clears them
// for the next one. It runs before the base class's destructor, while the folder object still
// exists.
struct DemoNationsSet : TempGameFolder {
  DemoNationsSet() {
    CopyDemoFiles(Path(), {"default/nations/nations.txt", "default/nations/medals.txt", "default/equipment/dvteqp.eqp",
                           "default/equipment/dvteqp.txt", "default/equipment/generic.eqs", "default/equipment/icons.bmp",
                           "default/equipment/iconsm.bmp", "flags/Alvora.bmp", "flags/Alvora02.bmp",
                           "flags/Alvora03.bmp", "flags/Belmark.bmp", "flags/Belmark02.bmp", "flags/Belmark03.bmp",
                           "flags/Corvenia.bmp", "flags/Corvenia02.bmp", "flags/Corvenia03.bmp", "flags/Drusia.bmp",
                           "flags/Drusia02.bmp", "flags/Drusia03.bmp", "flags/Estrava.bmp", "flags/Estrava02.bmp",
                           "flags/Estrava03.bmp"});
    equipment_set = "";
    icon_width = 60;
    // Forgets the boxes of earlier tests and loop passes, so that a count of one box below means
    // one box from this load.
    ResetTestHooks();
  }
  ~DemoNationsSet() {
    DeleteInterfaceBitmaps();
    EraseAllGameTables();
    side_count = 0;
  }
};

// A window holding the list a nation list is filled into.
struct ListWindow : Form {
  ListWindow() { List1 = Add<ListBox>("List1", 0, 0, 200, 200); }
  ListBox* List1;
};

}  // namespace

TEST(NationsFile, DemoSetLoadsNationsMedalsFlagsIconsAndGenericList) {
  DemoNationsSet folder;
  // A previous set of two nations left its purchase weights behind.
  last_class_index = 20;
  // The old weight at (1, 3) lies inside both the old bounds of 2 by 20 and the new ones of 5 by
  // 20. A resize that kept its contents would carry the 7 over and be caught.
  purchase_weights.Redim(2, 20);
  purchase_weights(1, 3) = 7;
  std::string set;
  ASSERT_EQ(LoadNationsFile(set), "");
  EXPECT_EQ(set, "default") << "an empty set becomes the default one in the caller's variable";
  EXPECT_EQ(purchase_weights.Upper(1), 5) << "the weights are made anew for the set's nations";
  EXPECT_EQ(purchase_weights.Upper(2), 20);
  EXPECT_EQ(purchase_weights(1, 3), 0) << "no weight of the last set survives";
  EXPECT_TRUE(ShownBoxes().empty());
  ASSERT_EQ(nation_count, 5);
  EXPECT_EQ(NationRecord.name(3), "Corvenia");
  EXPECT_EQ(NationRecord.tile_id(1), 6);
  EXPECT_EQ(NationRecord.tile_id(4), 12);
  EXPECT_EQ(NationRecord.medal_value(4), 4);
  EXPECT_EQ(NationRecord.display_order(1), 1);
  EXPECT_EQ(flag_strip_dc.Width(), 21 * 6);
  EXPECT_EQ(icons_per_row, 20);
  EXPECT_EQ(generic_depot, 26);
  EXPECT_EQ(generic_rail, 27);
  // These two numbers run downwards, 33 and then 32, so a loader that filled the slots in the
  // wrong order would fail here.
  EXPECT_EQ(generic_build3, 33);
  EXPECT_EQ(generic_build4, 32);
}

TEST(NationsFile, FaultsLeaveTheNationsAsTheyWere) {
  struct Case {
    const char* file;
    const char* text;
    const char* fault;
  };
  // Each text breaks one rule. The third announces 3 nations but gives 2, and the medals text has
  // one row where nations.txt still lists five. The number -32768 would fit in 16 bits, yet the
  // accepted range stops at -32767.
  const Case cases[] = {
      {"default/nations/nations.txt", "300\r\n", "the number of nations is 300, outside 1 to 255"},
      {"default/nations/nations.txt", "0\r\n", "nations.txt: item 1: the number of nations is 0, outside 1 to 255"},
      {"default/nations/nations.txt", "3\r\nAlvora,7\r\nBelmark,9\r\n", "nations.txt: ends before item"},
      {"default/nations/medals.txt", "Medals\r\nAlvora,1\r\n", "medals.txt: ends before item"},
      {"default/nations/nations.txt", "1\r\nAlvora,-32768\r\n", "a tile number is -32768, outside -32767 to 32767"},
      // A name that is a path would be refused by the saved games that carry it, and names flag files.
      {"default/nations/nations.txt", "1\r\nNorth/South,7\r\n", "a nation's name \"North/South\" is not a plain file name"},
  };
  for (const Case& c : cases) {
    DemoNationsSet folder;
    std::string set = "default";
    // The good load comes first, so there are five nations in place for the faulty load to leave
    // alone.
    ASSERT_EQ(LoadNationsFile(set), "");
    WriteFileText(folder / c.file, c.text);
    const std::string message = LoadNationsFile(set);
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    EXPECT_EQ(nation_count, 5);
    EXPECT_EQ(NationRecord.name(4), "Drusia");
  }
  DemoNationsSet folder;
  std::string set = "../default";
  EXPECT_NE(LoadNationsFile(set).find("../default"), std::string::npos) << "a set may not lead out of the folder";
}

// Loading a set at start-up tells of an empty equipment file, which would otherwise equip every unit
// with zeros without a word.
TEST(NationsFile, LoadingASetTellsOfAnEmptyEquipmentFile) {
  DemoNationsSet folder;
  WriteFileText(folder / "default/equipment/dvteqp.eqp", "");
  std::string set = "default";
  // An empty equipment file does not fail the load: the returned text stays empty and the notice
  // comes as a box.
  ASSERT_EQ(LoadNationsFile(set), "");
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, folder / "default/equipment/dvteqp.eqp is empty: it holds no equipment record.");
}

TEST(NationsFile, MissingOrDamagedGenericListIsReportedAndLeavesItEmpty) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* message;
  };
  // Every row holds two items, a name and a number. Three rows make six items, so the second text
  // runs out before item 7, and 40000 in the third is item 2.
  const Case cases[] = {
      {nullptr, "default/equipment/generic.eqs not found."},
      {"Supply depot,26\r\nReserved,0\r\nPartisans,3\r\n", "default/equipment/generic.eqs: ends before item 7"},
      {"Supply depot,40000\r\n", "default/equipment/generic.eqs: item 2: an equipment number is 40000"},
  };
  for (const Case& c : cases) {
    DemoNationsSet folder;
    const std::string path = folder / "default/equipment/generic.eqs";
    if (c.text) WriteFileText(path, c.text);
    else std::filesystem::remove(path);
    // A value that no case expects, so the 0 checked below must come from the load. In the second
    // case the first row does give 26 before the file runs out, which shows that a half-read list
    // is dropped whole.
    generic_depot = 5;
    std::string set = "default";
    ASSERT_EQ(LoadNationsFile(set), "");
    ASSERT_EQ(ShownBoxes().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the prompt begins with the folder's path and the expected message.
    EXPECT_EQ(ShownBoxes()[0].prompt.rfind(folder / c.message, 0), 0u) << ShownBoxes()[0].prompt;
    EXPECT_EQ(generic_depot, 0);
  }
}

TEST(NationsFile, NameOrderAndTheNationList) {
  DemoNationsSet folder;
  // The counts are set before the Create calls, which take no size as an argument.
  nation_count = 4;
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  side_count = 2;
  CreateSideArrays();
  // Side 1 bears the same name as nation 2, which belongs to it, to reach the case where the list
  // adds no bracket.
  SideRecord.name(1) = "Dravia";
  SideRecord.name(2) = "League";
  // Nations are numbered from 1, so entry 0 is filler in both arrays. Side 0 marks nation 3 as out
  // of play.
  const char* names[] = {"", "Corvenia", "Dravia", "Alvora", "Alvora"};
  const int sides[] = {0, 2, 1, 0, 2};
  for (int i = 1; i <= 4; ++i) {
    NationRecord.name(i) = names[i];
    NationRecord.side(i) = static_cast<uint8_t>(sides[i]);
  }
  OrderNationsByName();
  EXPECT_EQ(NationRecord.display_order(1), 3) << "equal names keep their number order";
  EXPECT_EQ(NationRecord.display_order(2), 4);
  EXPECT_EQ(NationRecord.display_order(3), 1);
  EXPECT_EQ(NationRecord.display_order(4), 2);
  ListWindow window;
  ListBox& list = *window.List1;
  // The rows give the nation number behind each list line. Display order 3, 4, 1, 2 without nation
  // 3 leaves 4, 1, 2, so a row number must go through NationOfRow and not through display_order.
  const std::vector<int16_t> rows = FillNationList(list);
  ASSERT_EQ(list.ListCount(), 3) << "nation 3 is not in play";
  EXPECT_EQ(list.List(0), "Alvora (League)");
  EXPECT_EQ(list.List(1), "Corvenia (League)");
  EXPECT_EQ(list.List(2), "Dravia") << "named like its side: no bracket";
  EXPECT_EQ(rows, (std::vector<int16_t>{4, 1, 2}));
  EXPECT_EQ(NationOfRow(rows, 2), 2);
  EXPECT_EQ(NationOfRow(rows, 3), 0) << "no such row";
}
