#include <gtest/gtest.h>

#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/twips.h"
#include "tests/equipeditor/editor_folder.h"

// The nation lists show the names in order while each row keeps its nation's own number, so row i of
// either list means nation eqp_nation_order(i).
TEST(EditorNations, ListsTheNationsByNameWithTheirNumbers) {
  EditorFolder folder;
  std::string path = folder.Write("game/nations/nations.txt",
                                  "7\r\nEstrava,5\r\nBelmark,7\r\nDrusia,9\r\nCorvenia,11\r\n\"Vel, Free City\",3\r\n"
                                  "Belmark,13\r\nAlbania,15\r\nleftover,1\r\n");
  LoadEditorNationsFile(path);
  EXPECT_EQ(path, folder / "game/nations/nations.txt") << "a file that exists is kept";
  EXPECT_EQ(eqp_nation_count, 7);
  EXPECT_EQ(eqp_nation_names(5), "Vel, Free City");
  const std::vector<std::string> expected = {"Any",         "Albania( 7)", "Belmark( 2)", "Belmark( 6)",
                                             "Corvenia( 4)", "Drusia( 3)",  "Estrava( 1)", "Vel, Free City( 5)"};
  EXPECT_EQ(Rows(*Form1->List1), expected);
  EXPECT_EQ(Rows(*Form1->List4), expected);
  EXPECT_EQ(eqp_nation_order(0), 0);
  EXPECT_EQ(eqp_nation_order(1), 7);
}

TEST(EditorNations, AMissingFileGivesTheEditorsOwn) {
  EditorFolder folder;
  folder.Write("default/nations/nations.txt", "2\r\nBelmark,7\r\nAlvora,5\r\n");
  std::string path = folder / "elsewhere/nations/nations.txt";
  LoadEditorNationsFile(path);
  EXPECT_EQ(path, folder / "default/nations/nations.txt") << "the caller learns which file was read";
  EXPECT_EQ(Rows(*Form1->List1), (std::vector<std::string>{"Any", "Alvora( 2)", "Belmark( 1)"}));
  EXPECT_TRUE(ShownBoxes().empty()) << "the fallback needs no message";
}

// A count that is no number gives no nations; a file that ends before its nations or counts below zero
// is named in a message and changes nothing.
TEST(EditorNations, DamagedFiles) {
  const struct {
    const char* what;
    std::string text;
    int count;            // -1: the file is refused
    const char* message;  // part of the message, when refused
  } cases[] = {
      {"no nations", "0\r\n", 0, ""},
      {"a count that is text", "many\r\nAlvora,5\r\n", 0, ""},
      {"a count with words after it", "2 nations\r\nAlvora,5\r\nBelmark,7\r\n", 2, ""},
      {"ends early", "3\r\nAlvora,5\r\nBelmark,7\r\n", -1, "nations.txt"},
      {"negative count", "-2\r\nAlvora,5\r\n", -1, "the nation count -2 is below 0"},
      {"empty file", "", -1, "nations.txt"},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    EditorFolder::UseNations(1);
    std::string path = folder.Write("nations/nations.txt", c.text);
    LoadEditorNationsFile(path);
    if (c.count >= 0) {
      EXPECT_TRUE(ShownBoxes().empty()) << c.what;
      EXPECT_EQ(eqp_nation_count, c.count) << c.what;
      EXPECT_EQ(Form1->List1->ListCount(), c.count + 1) << c.what;
      EXPECT_EQ(Form1->List4->ListCount(), c.count + 1) << c.what;
    } else {
      ASSERT_EQ(ShownBoxes().size(), 1u) << c.what;
      EXPECT_NE(ShownBoxes()[0].prompt.find(c.message), std::string::npos) << ShownBoxes()[0].prompt;
      EXPECT_EQ(eqp_nation_count, 1) << c.what << ": the nations in use stay";
    }
  }
}

// The nations file belongs with the game folder that holds the e-file's "equipment" folder, however
// that folder's name is spelt.
TEST(EditorNations, GameFolderOfAnEquipmentFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/games/dravex/equipment", "/games/dravex/"},
      {"/sets/x/equipment/old", "/sets/x/"},
      {"/games/dravex/Equipment", "/games/dravex/"},
      {"/games/dravex/EQUIPMENT/old", "/games/dravex/"},
      {"C:\\game\\equipment", "C:\\game\\"},
      {"/games/dravex/data", ""},
      {"/games/myequipment", ""},
      {"", ""},
  };
  for (const auto& [folder, root] : cases) EXPECT_EQ(EquipmentGameRoot(folder), root) << folder;
  EXPECT_EQ(NationsFileForFolder("/games/dravex/Equipment"), "/games/dravex/nations/nations.txt");
  EXPECT_EQ(NationsFileForFolder("/games/dravex/data"), "nations\\nations.txt");
}

// Opening an e-file from a folder spelt "Equipment" loads its own game folder's nations, so the list
// fill judges origins against the right nations and rewrites nothing.
TEST(EditorNations, OpeningAnEfileLoadsItsGameFoldersNations) {
  EditorFolder folder;
  folder.Write("default/nations/nations.txt", "1\r\nAlvora,5\r\n");
  folder.Write("other/Nations/Nations.txt", "3\r\nAlvora,5\r\nBelmark,7\r\nCorvenia,9\r\n");
  const std::vector<PairRecord> records = {{"Rifles", {{44, 3}, {45, 2}}}, {"Lancers", {{44, 3}, {45, 3}}}};
  const std::string path = folder.WritePair("other/Equipment/dvteqp", records);
  OpenEquipmentFileWithNations(path);
  EXPECT_EQ(game_root, folder / "other/");
  EXPECT_EQ(eqp_nation_count, 3);
  EXPECT_EQ(Form1->Caption(), path);
  EXPECT_EQ(Form4->List1->ListCount(), 2);
  EXPECT_EQ(folder.Read("other/Equipment/dvteqp.eqp"), EfileBytes(records));
}

// The demo set's weapons table: every row listed with its number and name, the name column's cells
// kept as text and the others as numbers.
TEST(WeaponsTable, LoadsTheDemoTable) {
  EditorFolder folder;
  Form1->Form_Load();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_TRUE(Form6->Visible());
  EXPECT_EQ(Form6->Caption(), "Weapons/Ordnance");
  EXPECT_GE(Form6->Left(), 0);
  EXPECT_LE(Form6->Left() + Form6->Width(), ScreenWidthTwips()) << "the list stands on the screen";
  ASSERT_EQ(eqp_weapon_names.Upper(), 12);
  EXPECT_EQ(Form6->List1->ListCount(), 12);
  EXPECT_EQ(Form6->List1->List(0), "1: 8mm MG");
  EXPECT_EQ(Form6->List1->List(11), "12: 250kg bomb");
  EXPECT_EQ(eqp_weapons_table.Upper(1), 15) << "the \"-1\" heading is the last column";
  EXPECT_EQ(eqp_weapons_table(2, 7), 75) << "calibre of row 7";
  EXPECT_EQ(eqp_weapons_table(13, 7), 0) << "the name column holds no number";
  EXPECT_EQ(eqp_weapons_table(14, 7), 0) << "a description is text, so 0";
  EXPECT_EQ(eqp_weapons_table(5, 0), 0) << "row 0 stays empty";
}

// Tables made by hand: the name column is found by its exact heading, and a number too large for the
// table sticks at the end of its range.
TEST(WeaponsTable, ReadsColumnsByTheirHeadings) {
  EditorFolder folder;
  const struct {
    const char* what;
    std::string text;
    int last_column;
    std::vector<std::string> names;
    int column, row, value;
  } cases[] = {
      {"four headings", "no,wpn_type,calibre,-1\r\n12,75mm L/48,75,0\r\n-5,Flame,\"6\",1\r\n", 3,
       {"", "75mm L/48", "Flame"}, 3, 2, 1},
      {"a negative weapon number", "no,wpn_type,-1\r\n-5,Flame,0\r\n", 2, {"", "Flame"}, 0, 1, -5},
      {"a heading in other letters", "no,WPN_TYPE,-1\r\n3,Mortar,9\r\n", 2, {"", ""}, 1, 1, 0},
      {"a value out of range", "no,wpn_type,power,-1\r\n1,Big gun,99999,0\r\n", 3, {"", "Big gun"}, 2, 1, 32767},
      {"a fraction", "no,wpn_type,power,-1\r\n1,Gun,2.5,0\r\n", 3, {"", "Gun"}, 2, 1, 2},
      {"no rows", "no,wpn_type,-1\r\n", 2, {""}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const WeaponsTable table = ReadWeaponsTable(folder.Write("table.csv", c.text));
    EXPECT_EQ(table.fault, "") << c.what;
    EXPECT_EQ(table.last_column, c.last_column) << c.what;
    ASSERT_EQ(table.names.Upper(), static_cast<int>(c.names.size()) - 1) << c.what;
    for (size_t j = 0; j < c.names.size(); ++j) EXPECT_EQ(table.names(static_cast<int>(j)), c.names[j]) << c.what;
    EXPECT_EQ(table.cells(c.column, c.row), c.value) << c.what;
  }
}

TEST(WeaponsTable, RowTextShowsThePlainNumber) {
  EditorFolder folder;
  folder.Write("default/equipment/weapons_table.csv", "no,wpn_type,-1\r\n-5,Flame,0\r\n12,75mm L/48,0\r\n");
  LoadWeaponsOrdnanceTable();
  EXPECT_EQ(Form6->List1->List(0), "-5: Flame");
  EXPECT_EQ(Form6->List1->List(1), "12: 75mm L/48");
}

// A damaged table is named in a message: a header that never ends keeps no rows, a row cut short is
// dropped with the rows before it kept, and a missing table leaves the window's list empty.
TEST(WeaponsTable, DamagedTablesAreNamed) {
  const struct {
    const char* what;
    const char* text;  // null: no file
    std::string message;
    int rows;
  } cases[] = {
      {"no \"-1\" heading", "no,wpn_type,calibre\r\n1,Gun,75\r\n2,Gun,88\r\n", "has no \"-1\" heading", 0},
      {"a row cut short", "no,wpn_type,calibre,-1\r\n1,Gun,75,0\r\n2,Howitzer\r\n", "row 2 ends after 2 of its 4 cells", 1},
      {"missing", nullptr, "not found !", 0},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    std::filesystem::remove(folder / "default/equipment/weapons_table.csv");
    if (c.text) folder.Write("default/equipment/weapons_table.csv", c.text);
    LoadWeaponsOrdnanceTable();
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.what;
    const std::string& message = ShownBoxes()[0].prompt;
    EXPECT_EQ(message.rfind(folder / "default/equipment/weapons_table.csv", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(Form6->List1->ListCount(), c.rows) << c.what;
    EXPECT_TRUE(Form6->Visible()) << c.what;
  }
}

TEST(MissingFileWarning, NamesTheFileAndGoesOn) {
  EditorFolder folder;
  WarnMissingInputFile(folder.Write("eqp_edit.txt", "\"Name\"\r\n"));
  EXPECT_TRUE(ShownBoxes().empty());
  WarnMissingInputFile(folder / "data/none.txt");
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Error Opening " + folder / "data/none.txt");
  EXPECT_EQ(ShownBoxes()[0].buttons, vbOKOnly);
}
