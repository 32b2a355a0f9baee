#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/runtime/file_system.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// A program folder holding the demo set's nations, equipment pair and weapons table.
struct DemoSet : EditorFolder {
  DemoSet() {
    CopyDemoFiles(Path(), {"default/nations/nations.txt", "default/equipment/dvteqp.eqp",
                           "default/equipment/dvteqp.txt"});
  }
};

}  // namespace

// The demo e-file opened as File Open does: with its set's nations, the unit list
// filled, record 0 shown. The demo names file carries a slot padded with NULs, which the fill repairs,
// and a record marked "Delete", which stays until a pack.
TEST(DemoEquipment, OpensWithItsNationsAndFillsTheUnitList) {
  DemoSet folder;
  const std::string names_before = folder.Read("default/equipment/dvteqp.txt");
  const std::string efile_before = folder.Read("default/equipment/dvteqp.eqp");
  Form1->Show();
  OpenEquipmentFileWithNations(folder / "default/equipment/dvteqp.eqp");
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(Form1->Caption(), folder / "default/equipment/dvteqp.eqp");
  EXPECT_EQ(eqp_nation_count, 5);
  EXPECT_EQ(Form1->List1->List(1), "Alvora( 1)");
  EXPECT_EQ(Form1->List1->List(4), "Drusia( 4)");
  EXPECT_EQ(Form1->List1->List(5), "Estrava( 5)");

  const int count = static_cast<int>(efile_before.size() / 152);
  ASSERT_EQ(last_record, count - 1);
  ASSERT_EQ(Form4->List1->ListCount(), count);
  EXPECT_EQ(Form4->List1->List(1), "Alvoran Rifles      ");
  // The retired record is 36 and the NUL-padded one 37, whatever is appended after them.
  constexpr int kDelete = 36, kHornet = 37;
  ASSERT_GT(count, kHornet);
  EXPECT_EQ(Form4->List1->List(kDelete), "Delete              ");
  EXPECT_EQ(Form4->List1->List(kHornet), "Hornet Scout Car    ");
  EXPECT_EQ(Form1->Text1[0]->Text(), "Unassigned          ");

  // (The demo suite checks that the generator pads this slot with NULs; a run of the editor on the
  // assembled folder has repaired it since, as here.)
  const std::string names_after = folder.Read("default/equipment/dvteqp.txt");
  EXPECT_EQ(names_after.substr(0, 20 * kHornet), names_before.substr(0, 20 * kHornet))
      << "only the NUL-padded slot is written";
  EXPECT_EQ(names_after.substr(20 * (kHornet + 1)), names_before.substr(20 * (kHornet + 1)))
      << "only the NUL-padded slot is written";
  EXPECT_EQ(SlotOf(names_after, kHornet), "Hornet Scout Car    ");
  EXPECT_EQ(folder.Read("default/equipment/dvteqp.eqp"), efile_before)
      << "every demo record with a nation has its origin, so no record is rewritten";

  Form1->PackFile();
  EXPECT_EQ(folder.Read("new.eqp").size(), efile_before.size() - 152) << "the pack leaves out the marked record";
  EXPECT_EQ(SlotOf(folder.Read("new.txt"), kDelete), "Hornet Scout Car    ");
}

// File > Create Text File on the demo set: every record line is 145 characters, each column where the
// foreign layout puts it (number, name slot, fields 1 to 22, the icon number, fields 25 to 30, each
// followed by ":"), and a number too wide for its column shows its last digits (a year 1944 as 944).
TEST(DemoEquipment, TheTextListingKeepsEveryColumnInPlace) {
  DemoSet folder;
  Form1->Show();
  OpenEquipmentFileWithNations(folder / "default/equipment/dvteqp.eqp");
  const std::string efile = folder.Read("default/equipment/dvteqp.eqp");
  const std::string names = folder.Read("default/equipment/dvteqp.txt");
  PickMenu(*Form1->SaveText);
  const std::string listing = folder.Read("mordelix.txt");

  // The columns: its first character and width; the number column, the name, then the values.
  struct Column { size_t at, width; int field; };
  std::vector<Column> columns;
  size_t at = 27;
  for (int k = 1; k <= 22; ++k, at += 4) columns.push_back({at, 3, k});
  columns.push_back({at, 5, 23});  // field 24 x 255 + field 23
  at += 6;
  for (int k = 25; k <= 30; ++k, at += 4) columns.push_back({at, 3, k});
  ASSERT_EQ(at, 145u);

  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = listing.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(listing.substr(start, end - start));
  const int count = static_cast<int>(efile.size() / 152);
  ASSERT_EQ(static_cast<int>(lines.size()), count) << "the header and records 1 onwards";
  bool a_year_was_cut = false;
  for (int n = 1; n < count; ++n) {
    SCOPED_TRACE("record " + std::to_string(n));
    ASSERT_EQ(lines[n].size(), 147u) << lines[n];
    const std::string text = lines[n].substr(1, 145);
    EXPECT_EQ(lines[n].front(), '"');
    EXPECT_EQ(lines[n].back(), '"');
    EXPECT_EQ(text.substr(0, 6), std::string(5 - std::to_string(n).size(), ' ') + std::to_string(n) + ":");
    EXPECT_EQ(text.substr(6, 21), SlotOf(names, n) + ":");
    for (const Column& column : columns) {
      const std::string cell = text.substr(column.at, column.width);
      EXPECT_EQ(text[column.at + column.width], ':') << "after field " << column.field;
      long long value = FieldOf(efile, n, column.field);
      if (column.field == 23) value += 255LL * FieldOf(efile, n, 24);
      // What fits shows whole; a wider number shows its last digits.
      long long limit = column.width == 3 ? 1000 : 100000;
      const long long shown = value > -limit / 10 && value < limit ? value : std::llabs(value) % limit;
      EXPECT_EQ(std::stoll(cell), shown) << "field " << column.field << " \"" << cell << "\"";
      if (value >= 1000 && column.width == 3) a_year_was_cut = true;
    }
  }
  EXPECT_TRUE(a_year_was_cut) << "the demo's release years are four digits";
}

// A new user's first session on the demo set: the window starts with no file; File, Open Equipment
// File leads through the folders to the set's e-file; every record can be browsed without a warning
// (the demo's records are plausible); a record found in the unit list is edited and written with F5,
// and opening the file again shows the change.
TEST(DemoEquipment, ANewUserBrowsesEditsAndFindsTheChange) {
  DemoSet folder;
  CopyDemoFiles(folder.Path(), {"data/classnames.txt", "data/movemode.txt", "data/hex_info.txt", "eqp_edit.txt"});
  Form1->Show();
  EXPECT_EQ(Form1->Caption(), "New DVT e-file editor v3");
  EXPECT_FALSE(Form1->Command1->Enabled());

  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / "default");
  Form5->Dir1->SetPath(folder / "default/equipment");
  ASSERT_EQ(Rows(*Form5->List1), std::vector<std::string>{"dvteqp.eqp"});
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  EXPECT_EQ(Form1->Caption(), folder / "default/equipment/dvteqp.eqp");
  EXPECT_EQ(eqp_nation_count, 5);
  ASSERT_TRUE(Form1->Command1->Enabled());

  for (int n = 1; n <= last_record + 1; ++n) ClickControl(*Form1->Command1);
  EXPECT_EQ(current_record, 0) << "round the whole file";
  EXPECT_TRUE(Messages().empty()) << Messages()[0];

  PickMenu(*Form1->mListUnits);
  TypeText(*Form4->Text1, "kestrel");
  SendKey(*Form4->Text1, vbKeyReturn);
  ASSERT_EQ(Form1->Text1[0]->Text(), "Kestrel Medium Tank ");
  const int kestrel = current_record;
  EXPECT_EQ(Form1->List3->Text(), "Tank");
  EXPECT_EQ(Form1->List2->Text(), "Tracked");
  EXPECT_EQ(Form1->List1->Text(), "Corvenia( 3)");
  Form1->Text1[17]->SetText("");
  TypeText(*Form1->Text1[17], "7");
  SendKey(*Form1->Text1[17], vbKeyF5);

  PickMenu(*Form1->OpenFile);
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  EXPECT_EQ(current_record, 0);
  Form1->Text33->SetText(std::to_string(kestrel));
  ClickControl(*Form1->Command5);
  EXPECT_EQ(Form1->Text1[0]->Text(), "Kestrel Medium Tank ");
  EXPECT_EQ(Form1->Text1[17]->Text(), " 7");
  EXPECT_EQ(FieldOf(folder.Read("default/equipment/dvteqp.eqp"), kestrel, 17), 7);
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
}

// The demo folder's foreign equipment file, chosen by name in File Open as a person would try it, is
// refused with its name and what it is; the file stays as it was, nothing is made beside it, and the
// window opens nothing (nor takes an icon sheet from that folder).
TEST(DemoEquipment, TheForeignSetsEquipmentFileIsRefusedByName) {
  DemoSet folder;
  CopyDemoFiles(folder.Path(), {"data/mordelix.eqp"});
  const std::string before = folder.Read("data/mordelix.eqp");
  Form1->Show();
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / "data");
  Form5->Text1->SetText("mordelix.eqp");
  ClickControl(*Form5->Command1);
  const std::vector<std::string> messages = MessageBoxTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind(folder / "data/mordelix.eqp" + ": ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("foreign equipment file"), std::string::npos) << messages[0];
  EXPECT_EQ(folder.Read("data/mordelix.eqp"), before);
  EXPECT_FALSE(folder.Exists("data/mordelix.txt"));
  EXPECT_FALSE(EquipmentPairOpen());
  EXPECT_FALSE(Form1->Command1->Enabled());
  EXPECT_EQ(Form4->List1->ListCount(), 0);
}

// On the demo set the icon picker names the cells of the demo sheet: a new user finds the Drusian tank
// symbol by pointing at the cells, and gives the Kestrel that icon with "Change Icon".
TEST(DemoEquipment, ANewUserPicksAnIconByItsName) {
  DemoSet folder;
  CopyDemoFiles(folder.Path(), {"default/equipment/icons.str"});
  Form1->Show();
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / "default/equipment");
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  PickMenu(*Form1->mListUnits);
  TypeText(*Form4->Text1, "kestrel");
  SendKey(*Form4->Text1, vbKeyReturn);
  const int kestrel = current_record;
  ASSERT_EQ(Form1->Label22->Caption(), "61");

  MouseMoveOn(*Form3->Picture2, 60 + 30, 4 * 50 + 25);
  EXPECT_EQ(Form3->Caption(), "Icon number  81(90,225) Drusia Armour       ");
  ClickControl(*Form1->Command8);
  ClickOn(*Form3->Picture2, vbLeftButton, 60 + 30, 4 * 50 + 25);
  EXPECT_EQ(FieldOf(folder.Read("default/equipment/dvteqp.eqp"), kestrel, 23), 81);
  EXPECT_EQ(Form1->Label22->Caption(), "81");
  const Screenshot preview = GrabScreen(*Form1->Picture1);
  const std::set<int32_t> shown(preview.pixels.begin(), preview.pixels.end());
  EXPECT_TRUE(shown.contains(Form3->Picture2->Point(60 + 30, 4 * 50 + 34))) << "Drusia's red in the preview";
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
}

// Options > Create Country EQS files on the demo set makes the very lists the demo folder carries for
// the game's purchases; Estrava, with no equipment of its own, gets none. Their titles (name and
// number) name no nation, so Update Nation fields from EQS files on them changes no record. Some lines
// of the demo's lists were added by hand, as a list edited outside the editor may have them: Alvora's
// list names its Swift Fighter (record 15) twice, and the game offers it twice; Belmark and Corvenia,
// with no aircraft of their own, buy Alvora's Swift Fighter and Drusia's Albatross Bomber (record 17).
TEST(DemoEquipment, CountryListsAreTheSetsOwn) {
  DemoSet folder;
  const std::vector<std::string> lists = {"Alvora.eqs", "basic.eqs", "Belmark.eqs", "Corvenia.eqs", "Drusia.eqs"};
  for (const std::string& list : lists) CopyDemoFiles(folder.Path(), {"default/equipment/" + list});
  Form1->Show();
  OpenEquipmentFileWithNations(folder / "default/equipment/dvteqp.eqp");
  const std::string efile = folder.Read("default/equipment/dvteqp.eqp");
  PickMenu(*Form1->mCreateEQS);
  ASSERT_EQ(ListFiles(folder / "temp", "*.eqs"), lists);
  // The hand-made lines: as the demo's list carries them, and as the editor makes the list.
  const std::vector<std::pair<std::string, std::string>> aircraft = {
      {"Fighters\r\n15\r\n-1\r\n", "Fighters\r\n-1\r\n"}, {"Level Bombers\r\n17\r\n-1\r\n", "Level Bombers\r\n-1\r\n"}};
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> by_hand = {
      {"Alvora.eqs", {{"Fighters\r\n15\r\n15\r\n", "Fighters\r\n15\r\n"}}}, {"Belmark.eqs", aircraft}, {"Corvenia.eqs", aircraft}};
  for (const std::string& list : lists) {
    std::string demo = folder.Read("default/equipment/" + list);
    for (const auto& [made, edited] : by_hand[list]) {
      const size_t at = demo.find(made);
      ASSERT_NE(at, std::string::npos) << list << ": the hand-made line " << made;
      demo.replace(at, made.size(), edited);
    }
    EXPECT_EQ(folder.Read("temp/" + list), demo) << list;
  }
  PickMenu(*Form1->mNationUpdate);
  EXPECT_EQ(folder.Read("default/equipment/dvteqp.eqp"), efile);
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
}
