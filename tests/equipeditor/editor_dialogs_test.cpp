#include <gtest/gtest.h>

#include <filesystem>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/support/bitmap_file_bytes.h"

namespace {

// Opens "File Open" from the File menu in `folder` and picks the file `name` from its list.
void PickInFileOpen(const std::string& folder, const std::string& name) {
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder);
  const std::vector<std::string> rows = Rows(*Form5->List1);
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == name) SelectListItem(*Form5->List1, static_cast<int>(row));
  }
}

}  // namespace

// For ".eqp" the dialog lists only the game's own e-file, whatever its letter case; other e-files are
// opened by typing their names. Other kinds list every file ending in the kind.
TEST(FileOpenDialog, ListsTheFilesOfTheWantedKind) {
  EditorFolder folder;
  for (const char* name : {"set/equipment/DVTEQP.eqp", "set/equipment/other.eqp", "set/equipment/a.csv",
                           "set/equipment/b.CSV", "set/equipment/c.csv.txt"}) {
    folder.Write(name, "");
  }
  const std::string set = folder / "set/equipment";
  EXPECT_EQ(FilesOfKind(set, ".eqp"), std::vector<std::string>{"DVTEQP.eqp"});
  EXPECT_EQ(FilesOfKind(set, ".csv"), (std::vector<std::string>{"a.csv", "b.CSV"}));
  EXPECT_TRUE(FilesOfKind(folder.Path(), ".eqp").empty());

  Form1->Show();
  PickMenu(*Form1->OpenFile);
  EXPECT_EQ(Form5->Dir1->Path(), folder.Path()) << "the first opening starts in the program folder";
  Form5->Dir1->SetPath(set);
  EXPECT_EQ(Rows(*Form5->List1), std::vector<std::string>{"DVTEQP.eqp"});
  SelectListItem(*Form5->List1, 0);
  EXPECT_EQ(Form5->Text1->Text(), "DVTEQP.eqp");
}

// "Load" opens the chosen e-file with the nations of its game folder (the folder above "equipment"),
// shows record 0, and remembers the folder for the next opening; the dialog closes.
TEST(FileOpenDialog, LoadOpensASetWithItsNations) {
  EditorFolder folder;
  folder.Write("sets/west/nations/nations.txt", "2\r\nZeland,1\r\nAustra,2\r\n");
  folder.WritePair("sets/west/equipment/dvteqp", {{"Scout", {{16, 3}, {44, 1}, {45, 1}}}, {"Gun", {{16, 4}}}});
  folder.PutIconSheet("sets/west/equipment");
  efile_path.clear();
  Form1->Show();
  PickInFileOpen(folder / "sets/west/equipment", "dvteqp.eqp");
  ClickControl(*Form5->Command1);
  EXPECT_FALSE(Form5.Loaded()) << "the dialog closes";
  EXPECT_EQ(efile_path, folder / "sets/west/equipment/dvteqp.eqp");
  EXPECT_EQ(Form1->Caption(), efile_path);
  EXPECT_EQ(last_record, 1);
  EXPECT_EQ(eqp_nation_count, 2);
  EXPECT_EQ(Rows(*Form1->List1), (std::vector<std::string>{"Any", "Austra( 2)", "Zeland( 1)"}));
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Scout"));
  EXPECT_EQ(Form1->List1->Text(), "Zeland( 1)");
  EXPECT_TRUE(Form1->Command1->Enabled());
  EXPECT_EQ(last_folder, folder / "sets/west/equipment");
  EXPECT_TRUE(Messages().empty()) << Messages()[0];

  PickMenu(*Form1->OpenFile);
  EXPECT_EQ(Form5->Dir1->Path(), last_folder) << "the next opening starts where the last load was";
  ClickControl(*Form5->Command3);
  EXPECT_FALSE(Form5.Loaded());
  EXPECT_EQ(efile_path, folder / "sets/west/equipment/dvteqp.eqp") << "Cancel changes nothing";
}

// A name typed that the folder does not hold is passed on: for ".eqp" an empty pair of that name is
// made. An empty name box loads nothing. The ".eqp" ending is an e-file's in any letter case.
TEST(FileOpenDialog, TypedNamesArePassedOn) {
  EditorFolder folder;
  folder.Write("default/nations/nations.txt", "1\r\nOnly,1\r\n");
  folder.PutIconSheet("equipment");
  Form1->Show();
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / "equipment");
  ClickControl(*Form5->Command1);
  EXPECT_TRUE(Form5->Visible()) << "nothing to load yet";
  Form5->Text1->SetText("fresh.eqp");
  ClickControl(*Form5->Command1);
  EXPECT_TRUE(folder.Exists("equipment/fresh.eqp"));
  EXPECT_TRUE(folder.Exists("equipment/fresh.txt"));
  EXPECT_EQ(last_record, -1);

  folder.Write("equipment/OLD.EQP", EfileBytes({{"Alpha", {{1, 2}}}, {"Bravo", {{1, 3}}}}));
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / "equipment");
  Form5->Text1->SetText("OLD.EQP");
  ClickControl(*Form5->Command1);
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(efile_path, folder / "equipment/OLD.EQP");
  EXPECT_EQ(last_record, 1);
}

// A path typed whole into the name box, as a person types it, names the file wherever the dialog's
// folder list stands: a picture so typed is refused by its own path, not by the path joined to the folder,
// and an e-file so typed opens, with the nations of its own game folder and the icon sheet beside it.
TEST(FileOpenDialog, APathTypedWholeIsTakenAsTyped) {
  EditorFolder folder;
  const std::vector<uint8_t> bmp = BmpBytes(24, {}, {{0x0000FF, 0x00FF00}, {0xFF0000, 0xFFFFFF}});
  const std::string picture = folder.Write("sets/east/flags/Torvia.bmp", std::string(bmp.begin(), bmp.end()));
  folder.Write("sets/east/nations/nations.txt", "2\r\nKessel,1\r\nTorvia,2\r\n");
  const std::string efile = folder.WritePair("sets/east/equipment/ours", {{"Lancer", {{16, 3}, {44, 2}, {45, 2}}}});
  folder.PutIconSheet("sets/east/equipment");
  efile_path.clear();
  Form1->Show();
  std::filesystem::create_directories(folder / "elsewhere");
  auto type_and_load = [&folder](const std::string& typed) {
    PickMenu(*Form1->OpenFile);
    Form5->Dir1->SetPath(folder / "elsewhere");
    Form5->Text1->SetText("");
    TypeText(*Form5->Text1, typed);
    ClickControl(*Form5->Command1);
  };

  type_and_load(picture);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(picture + ": a picture (BMP), not an equipment file", 0), 0u) << Messages()[0];
  EXPECT_FALSE(EquipmentPairOpen());

  type_and_load(efile);
  EXPECT_EQ(Messages().size(), 1u) << Messages().back();
  EXPECT_EQ(efile_path, efile);
  EXPECT_EQ(Form1->Caption(), efile);
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Lancer"));
  EXPECT_EQ(eqp_nation_count, 2);
  EXPECT_EQ(Form1->List1->Text(), "Torvia( 2)");
  EXPECT_EQ(eqp_icon_sheet_path, folder / "sets/east/equipment/icons.bmp");
}

// A name typed for ".eqp" that is not an e-file is refused by name before anything is read or written:
// a picture, a text (a names file among them, which would be its own names file), records under a
// name of another kind, a name of another kind that does not exist yet. The message names the file
// and what it is; the folder holds the same files with the same bytes, no names file made beside it,
// and the nations loaded stay.
TEST(FileOpenDialog, RefusesWhatIsNotAnEquipmentFile) {
  const std::vector<uint8_t> bmp = BmpBytes(8, {0x000000, 0xFFFFFF}, {{0, 1, 1}, {1, 0, 1}});
  const struct {
    const char* folder;
    const char* name;
    std::string bytes;  // empty: no such file
    const char* what;
  } cases[] = {
      {"bmp", "c0.bmp", std::string(bmp.begin(), bmp.end()), "a picture (BMP), not an equipment file"},
      {"data", "rd.csv", "Class,1,2,3\r\nInfantry,5,10,15\r\n", "a text, not an equipment file"},
      {"equipment", "keep.txt", Slot("Precious"), "a text, not an equipment file"},
      {"equipment", "units.dat", EfileBytes({{"Alpha", {{1, 2}}}}), "the name of a .dat file, not of an equipment file"},
      {"equipment", "notes.dvf", "", "the name of a .dvf file, not of an equipment file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFolder folder;
    folder.Write("default/nations/nations.txt", "1\r\nOnly,1\r\n");
    folder.Write("nations/nations.txt", "2\r\nFirst,1\r\nSecond,2\r\n");
    std::string nations = folder / "default/nations/nations.txt";
    LoadEditorNationsFile(nations);
    const std::string path = std::string(c.folder) + "/" + c.name;
    if (!c.bytes.empty()) folder.Write(path, c.bytes);
    std::filesystem::create_directories(folder / c.folder);
    const auto before = folder.Snapshot();
    Form1->Show();
    PickMenu(*Form1->OpenFile);
    Form5->Dir1->SetPath(folder / c.folder);
    Form5->Text1->SetText(c.name);
    ClickControl(*Form5->Command1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(folder / path + ": " + c.what, 0), 0u) << Messages()[0];
    EXPECT_EQ(folder.Snapshot(), before) << "nothing read into the records, written or made beside it";
    EXPECT_FALSE(EquipmentPairOpen());
    EXPECT_EQ(Form4->List1->ListCount(), 0);
    EXPECT_FALSE(Form1->Command1->Enabled()) << "no file is open, so the record buttons wait";
    EXPECT_EQ(Form1->Caption(), "New DVT e-file editor v3") << "nor does the caption name one";
    EXPECT_EQ(eqp_nation_count, 1) << "the nations stay as they were";
  }
}

// A file refused while an e-file is open leaves that one open as the person left it, and the message
// says so: the caption still names it, the record shown and the unit list stay, Prev, Next and Read go
// on through its records and Write saves into it; the refused file's folder brings neither its icon
// sheet nor its nations, and nothing is written there. So does a name in a folder that does not exist,
// which cannot be made.
TEST(FileOpenDialog, ARefusedFileLeavesTheOpenEfileOpen) {
  const std::vector<uint8_t> bmp = BmpBytes(8, {0x000000, 0xFFFFFF}, {{0, 1, 1}, {1, 0, 1}});
  const struct {
    const char* name;
    std::string bytes;  // empty: no such file
    const char* told;   // what the message says after the file's path
  } cases[] = {
      {"c0.bmp", std::string(bmp.begin(), bmp.end()),
       "a picture (BMP), not an equipment file of 152-byte records. It was not opened."},
      {"notes.eqp", "plain words\r\n", "a text, not an equipment file of 152-byte records. It was not opened."},
      {"gone/x.eqp", "", "cannot be opened (No such file or directory)\r(the equipment file could not be opened)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFolder folder;
    folder.Write("nations/nations.txt", "2\r\nFirst,1\r\nSecond,2\r\n");
    if (!c.bytes.empty()) folder.Write("pictures/" + std::string(c.name), c.bytes);
    folder.PutIconSheet("pictures");
    folder.Write("default/nations/nations.txt", "1\r\nOnly,1\r\n");
    std::string nations = folder / "default/nations/nations.txt";
    LoadEditorNationsFile(nations);
    const std::vector<PairRecord> records = {{"Alpha", {{1, 2}, {16, 3}}}, {"Bravo", {{1, 3}, {16, 3}}},
                                             {"Charlie", {{1, 4}, {16, 3}}}};
    const std::string path = folder.OpenInWindow(records);
    ClickControl(*Form1->Command1);
    const std::string sheet = eqp_icon_sheet_path;
    const auto before = folder.Snapshot();

    PickMenu(*Form1->OpenFile);
    Form5->Dir1->SetPath(folder / "pictures");
    Form5->Text1->SetText(c.name);
    ClickControl(*Form5->Command1);
    EXPECT_EQ(Messages(), std::vector<std::string>{folder / "pictures/" + c.name + ": " + c.told +
                                                   "\rThe equipment file that was open is kept."});
    EXPECT_EQ(folder.Snapshot(), before);
    EXPECT_EQ(Form1->Caption(), path);
    EXPECT_EQ(efile_path, path);
    EXPECT_EQ(eqp_icon_sheet_path, sheet);
    EXPECT_EQ(eqp_nation_count, 1);
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Bravo")) << "the record shown stays";
    EXPECT_EQ(Rows(*Form4->List1), (std::vector<std::string>{Slot("Alpha"), Slot("Bravo"), Slot("Charlie")}));
    for (CommandButton* button : {Form1->Command1, Form1->Command2, Form1->Command3, Form1->Command5})
      EXPECT_TRUE(button->Enabled()) << button->Caption();
    ClickControl(*Form1->Command1);
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Charlie")) << "Next";
    ClickControl(*Form1->Command2);
    ClickControl(*Form1->Command2);
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Alpha")) << "Prev";
    Form1->Text33->SetText("2");
    ClickControl(*Form1->Command5);
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Charlie")) << "Read";
    Form1->Text1[2]->SetText("9");
    ClickControl(*Form1->Command3);
    EXPECT_EQ(FieldOf(folder.Read("equipment/test.eqp"), 2, 2), 9) << "Write saves into the file kept";
  }
}

// An e-file's first field is never shown and is written back as read, so it may hold anything, a
// picture's head among them (19778 is "BM"): a file of whole records that begins with the head of a BMP,
// a GIF, a JPEG or a PNG, and holds no more of such a picture, opens from File Open without a word; its
// records browse with Next, Prev and Read, and each saved back with Write leaves the pair as it was,
// byte for byte.
TEST(FileOpenDialog, EfilesWhoseFirstFieldHoldsAPictureHeadOpen) {
  const struct {
    const char* head;
    std::map<int, int> fields;  // the first fields of record 0
  } rows[] = {
      {"BM", {{0, 0x4D42}}},
      {"GIF87a", {{0, 0x4947}, {1, 0x3846}, {2, 0x6137}}},
      {"GIF89a", {{0, 0x4947}, {1, 0x3846}, {2, 0x6139}}},
      {"FF D8 FF E0", {{0, 0xD8FF}, {1, 0xE0FF}}},
      {"89 P N G CR LF 1A LF", {{0, 0x5089}, {1, 0x474E}, {2, 0x0A0D}, {3, 0x0A1A}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.head);
    EditorFolder folder;
    folder.Write("nations/nations.txt", "1\r\nOnly,1\r\n");
    folder.PutIconSheet("equipment");
    std::vector<PairRecord> records = {{"Alpha", row.fields}, {"Bravo", {{0, 0x4D42}, {1, 1}, {16, 3}, {17, 6}}},
                                       {"Charlie", {{1, 2}, {16, 3}, {17, 8}, {44, 1}, {45, 1}}}};
    records[0].fields[16] = 3;  // on foot: a save gives it no fuel
    folder.WritePair("equipment/dvteqp", records);
    Form1->Show();
    PickInFileOpen(folder / "equipment", "dvteqp.eqp");
    ClickControl(*Form5->Command1);
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    ASSERT_TRUE(EquipmentPairOpen());
    ASSERT_EQ(last_record, 2);
    EXPECT_EQ(Form1->Caption(), folder / "equipment/dvteqp.eqp");
    struct Step { CommandButton* button; const char* record; const char* name; };
    for (const Step& step : {Step{nullptr, "0", "Alpha"}, Step{Form1->Command1, "1", "Bravo"},
                             Step{Form1->Command1, "2", "Charlie"}, Step{Form1->Command2, "1", "Bravo"},
                             Step{Form1->Command5, "0", "Alpha"}}) {
      if (step.button == Form1->Command5) Form1->Text33->SetText(step.record);
      if (step.button) ClickControl(*step.button);
      EXPECT_EQ(Form1->Text1[0]->Text(), Slot(step.name));
      ClickControl(*Form1->Command3);
      EXPECT_EQ(folder.Read("equipment/dvteqp.eqp"), EfileBytes(records)) << "record " << step.record << " saved back";
      EXPECT_EQ(folder.Read("equipment/dvteqp.txt"), NamesBytes(records));
    }
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
  }
}

// Kind ".txt" (which no menu asks for yet) loads the chosen file as the nations file.
TEST(FileOpenDialog, LoadsANationsFileForKindTxt) {
  EditorFolder folder;
  folder.Write("mine/list.txt", "1\r\nOnly,1\r\n");
  Form1->Show();
  wanted_file_kind = ".txt";
  Form5->Show();
  Form5->Dir1->SetPath(folder / "mine");
  EXPECT_EQ(Rows(*Form5->List1), std::vector<std::string>{"list.txt"});
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  EXPECT_EQ(eqp_nation_count, 1);
  EXPECT_EQ(Rows(*Form1->List1), (std::vector<std::string>{"Any", "Only( 1)"}));
}

// The filter dialog starts at all classes every time; a picked class becomes the filter, "Done" names
// it in the main window, and the close box keeps the filter chosen so far without naming it.
TEST(ClassFilterDialog, SetsTheClassTheNavigationStopsAt) {
  EditorFolder folder;
  Form1->Show();
  class_filter = 5;
  OnModalShown([](Form& dialog) {
    auto& filter = static_cast<ClassFilterWindow&>(dialog);
    EXPECT_EQ(filter.Text1->Text(), "All Classes");
    EXPECT_EQ(class_filter, -1);
    EXPECT_EQ(filter.List1->ListCount(), 21);
    SelectListItem(*filter.List1, 3);
    EXPECT_EQ(filter.Text1->Text(), "Anti-Tank");
    ClickControl(*filter.Command2);
  });
  ClickControl(*Form1->Command6);
  EXPECT_EQ(class_filter, 3);
  EXPECT_EQ(Form1->Label2->Caption(), "Filter: Anti-Tank");
  EXPECT_FALSE(Form2.Loaded());

  OnModalShown([](Form& dialog) {
    auto& filter = static_cast<ClassFilterWindow&>(dialog);
    SelectListItem(*filter.List1, 1);
    ClickControl(*filter.Command1);
    EXPECT_EQ(filter.Text1->Text(), "All Classes");
    ClickControl(*filter.Command2);
  });
  PickMenu(*Form1->mFilter);
  EXPECT_EQ(class_filter, -1);
  EXPECT_EQ(Form1->Label2->Caption(), "All Classes");

  class_filter = 3;
  Form1->Label2->SetCaption("Filter: Anti-Tank");
  OnModalShown([](Form& dialog) { ClickCloseBox(dialog); });
  ClickControl(*Form1->Command6);
  EXPECT_EQ(class_filter, -1) << "the opening cleared it";
  EXPECT_EQ(Form1->Label2->Caption(), "Filter: Anti-Tank") << "the label still names the old filter";
}

// The find: a prefix after the selection, then a substring after it, then both again from row 1 (row
// 0 only ever before any selection); letter case does not count.
TEST(UnitListFind, FindsTheNextMatchingRow) {
  const std::vector<std::string> rows = {"Tiger Scout", "Rifles", "KING TIGER", "Truck", "Jeep", "TIGER I"};
  const struct {
    int selected;
    const char* text;
    int found;
  } cases[] = {
      {0, "tig", 5},   // the prefix pass finds row 5 before the substring pass could find row 2
      {2, "tig", 5},  {5, "tig", 5},  {5, "king", 2}, {-1, "tig", 0}, {3, "tiger s", -1}, {5, "", 1},
      {1, "", 2},     {4, "jeep", 4}, {-1, "zzz", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindUnitListRow(rows, c.selected, c.text), c.found) << c.selected << " " << c.text;
}

// The unit list shows a clicked row's record; Enter in its find box selects and shows the match; it
// follows the record the main window shows without showing it twice.
TEST(UnitListWindow, ShowsFindsAndFollowsRecords) {
  EditorFolder folder;
  std::vector<PairRecord> records;
  for (const char* name : {"Unassigned", "KING TIGER", "Rifles", "Truck", "TIGER I"}) records.push_back({name, {{16, 3}}});
  records[2].fields = {{15, 1}, {16, 3}};  // its warning shows each time record 2 is shown
  folder.OpenInWindow(records);
  SelectListItem(*Form4->List1, 3);
  EXPECT_EQ(current_record, 3);
  EXPECT_EQ(Form1->Text33->Text(), " 3");
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Truck"));

  SelectListItem(*Form4->List1, 0);
  TypeText(*Form4->Text1, "tig");
  SendKey(*Form4->Text1, vbKeyReturn);
  EXPECT_EQ(Form4->List1->ListIndex(), 4);
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("TIGER I"));

  const size_t mark = Messages().size();
  ClickControl(*Form1->Command2);
  ClickControl(*Form1->Command2);
  EXPECT_EQ(Form4->List1->ListIndex(), 2) << "the list follows the navigation";
  EXPECT_EQ(Messages().size(), mark + 1) << "record 2 is shown once: the list's own move does not show it again";

  Form4->SetWindowState(vbMinimized);
  ClickControl(*Form1->Command2);
  Form4->SetWindowState(vbNormal);
  EXPECT_EQ(Form4->List1->ListIndex(), 2) << "a minimised list does not follow";
}

// The list stands under the find box and its height follows the window's.
TEST(UnitListWindow, TheListFollowsTheWindowsHeight) {
  EditorFolder folder;
  folder.OpenInWindow({{"One", {}}});
  EXPECT_EQ(Form4->List1->Top(), Form4->Text1->Top() + Form4->Text1->Height() + 1);
  Form4->SetHeight(Form4->Height() + 15 * 100);
  EXPECT_EQ(Form4->List1->Height(), Form4->ScaleHeight() - Form4->List1->Top() - 13);
}

// Loaded after a file is open (closed and asked for again), the unit list picks the current record
// and shows it, as a click does.
TEST(UnitListWindow, ALoadedListPicksTheCurrentRecord) {
  EditorFolder folder;
  folder.OpenInWindow({{"One", {{16, 3}}}, {"Two", {{16, 3}}}, {"Three", {{16, 3}}}});
  SelectListItem(*Form4->List1, 2);
  ClickCloseBox(*Form4);
  EXPECT_FALSE(Form4.Loaded());
  PickMenu(*Form1->mListUnits);
  EXPECT_EQ(Form4->List1->ListCount(), 3);
  EXPECT_EQ(Form4->List1->ListIndex(), 2);
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Three"));
}
