#include <gtest/gtest.h>

#include <filesystem>

#include "equipeditor/class_filter_window.h"
#include "equipeditor/copy_buffer.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// Ten records; records 2 and 7 are of class 3. Each is an air unit that does not move by air, so
// showing it gives a warning naming it: the warnings tell which records a command showed.
std::vector<PairRecord> TenRecordsWarning() {
  std::vector<PairRecord> records;
  for (int n = 0; n < 10; ++n) records.push_back({"Unit " + std::to_string(n), {{1, n == 2 || n == 7 ? 3 : 1}, {15, 1}, {16, 3}}});
  return records;
}

// The record numbers named by the warnings shown since message `from`, and the other messages.
struct Shown {
  std::vector<int> records;
  std::vector<std::string> others;
};
Shown ShownSince(size_t from) {
  Shown shown;
  const std::vector<std::string> texts = Messages();
  for (size_t i = from; i < texts.size(); ++i) {
    if (texts[i].rfind("Record number ", 0) == 0) {
      shown.records.push_back(std::stoi(texts[i].substr(14)));
    } else {
      shown.others.push_back(texts[i]);
    }
  }
  return shown;
}

// Sets a box's text as a person retypes it.
void Retype(TextBox& box, const std::string& text) {
  box.SetText("");
  TypeText(box, text);
}

// Shows record n as the unit list's click does.
void ShowRecord(int n) { SelectListItem(*Form4->List1, n); }

const std::vector<PairRecord> kEditorRecords = {
    {"Alpha", {{0, 9}, {1, 0}, {16, 3}, {17, 3}, {35, 1}, {44, 1}, {45, 1}, {60, 6}}},
    {"Bravo", {{0, 8}, {1, 1}, {16, 3}, {17, 6}, {35, 2}, {44, 2}, {45, 2}, {60, 7}}},
    {"Charlie", {{0, 7}, {1, 2}, {16, 3}, {17, 8}, {35, 4}, {44, 3}, {45, 3}, {60, 8}}},
};

}  // namespace

// "Next" and "Prev" go round the file; with a class filter they show every record on the way and stop
// at the first of that class, or after a full circle with a message.
TEST(RecordEditorCommands, NextAndPrevStepThroughTheFilteredClass) {
  const struct {
    const char* what;
    int records;
    int16_t filter;
    int start;
    bool next;
    std::vector<int> shown;
    std::vector<std::string> messages;
  } cases[] = {
      {"one record, no filter", 1, -1, 0, true, {0}, {}},
      {"one record, filter 4", 1, 4, 0, true, {0}, {"No class 4 found"}},
      {"next of class 3", 10, 3, 2, true, {3, 4, 5, 6, 7}, {}},
      {"prev of class 3, round the start", 10, 3, 2, false, {1, 0, 9, 8, 7}, {}},
      {"next of none", 10, 9, 4, true, {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}, {"No class 9 found"}},
      {"prev of none", 10, 9, 4, false, {3, 2, 1, 0, 9, 8, 7, 6, 5, 4}, {"No units of class 9 found."}},
      {"next, no filter, at the end", 10, -1, 9, true, {0}, {}},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    std::vector<PairRecord> records = TenRecordsWarning();
    records.resize(static_cast<size_t>(c.records));
    folder.OpenInWindow(records);
    ShowRecord(c.start);
    class_filter = c.filter;
    const size_t mark = Messages().size();
    ClickControl(c.next ? *Form1->Command1 : *Form1->Command2);
    const Shown shown = ShownSince(mark);
    EXPECT_EQ(shown.records, c.shown) << c.what;
    EXPECT_EQ(shown.others, c.messages) << c.what;
    EXPECT_EQ(current_record, c.shown.back()) << c.what;
    EXPECT_EQ(Form1->Text33->Text(), Str(c.shown.back())) << c.what;
  }
}

// "Read" shows the record whose number is typed; a number outside the file shows nothing, but "Next"
// goes on from it (beyond the end, to record 0; before the start, to record 0 as well).
TEST(RecordEditorCommands, ReadShowsTheTypedRecord) {
  const struct {
    const char* typed;
    std::vector<int> read_shows, next_shows;
    std::vector<std::string> messages;
  } cases[] = {
      {"7", {7}, {8}, {}},
      {"9999", {}, {0}, {}},
      {"-5", {}, {0}, {}},
      {"70000", {}, {5}, {"The record number 70000 lies beyond -32768 to 32767."}},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow(TenRecordsWarning());
    ShowRecord(4);
    const size_t mark = Messages().size();
    Retype(*Form1->Text33, c.typed);
    ClickControl(*Form1->Command5);
    EXPECT_EQ(ShownSince(mark).records, c.read_shows) << c.typed;
    EXPECT_EQ(ShownSince(mark).others, c.messages) << c.typed;
    const size_t after_read = Messages().size();
    ClickControl(*Form1->Command1);
    EXPECT_EQ(ShownSince(after_read).records, c.next_shows) << c.typed;
  }
}

// "Write (F5)" saves the shown values under the typed number, so a record can be copied over another;
// a number outside the file is refused with a message and the files stay byte for byte (a write past
// the end would stand outside the list, a write further on would leave unnamed records).
TEST(RecordEditorCommands, WriteSavesUnderTheTypedNumberInsideTheFile) {
  const struct {
    const char* typed;
    bool refused;
  } cases[] = {{"2", false}, {"3", true}, {"4", true}, {"-1", true}, {"40000", true}};
  for (const auto& c : cases) {
    EditorFolder folder;
    const std::string path = folder.OpenInWindow(kEditorRecords);
    const std::string efile = folder.Efile();
    const std::string names = folder.Names();
    ShowRecord(0);
    Retype(*Form1->Text33, c.typed);
    ClickControl(*Form1->Command3);
    if (c.refused) {
      ASSERT_EQ(Messages().size(), 1u) << c.typed;
      EXPECT_EQ(folder.Efile(), efile) << c.typed;
      EXPECT_EQ(folder.Names(), names) << c.typed;
      EXPECT_EQ(last_record, 2) << c.typed;
    } else {
      EXPECT_TRUE(Messages().empty()) << c.typed;
      EXPECT_EQ(folder.Efile().substr(304), efile.substr(0, 152)) << "record 0's values now stand as record 2";
      EXPECT_EQ(SlotOf(folder.Names(), 2), Slot("Alpha"));
      EXPECT_EQ(Form1->ShownRecord(), 2);
    }
  }
  // The message names the number as typed, a negative one too.
  for (const std::string typed : {"3", "-1"}) {
    EditorFolder folder;
    const std::string path = folder.OpenInWindow(kEditorRecords);
    Retype(*Form1->Text33, typed);
    ClickControl(*Form1->Command3);
    EXPECT_EQ(Messages(), std::vector<std::string>{path + ": record " + typed +
                                                   " cannot be written; the file holds records 0 to 2. "
                                                   "\"Add\" saves the shown values as a new record at its end."});
  }
}

// F5 in any box saves the shown record under the number in the box, and the focus moves to the button.
TEST(RecordEditorCommands, FunctionKeysActAsTheirButtons) {
  EditorFolder folder;
  folder.OpenInWindow(TenRecordsWarning());
  ShowRecord(1);
  size_t mark = Messages().size();
  SendKey(*Form1->Text1[40], vbKeyF2);
  EXPECT_EQ(ShownSince(mark).records, std::vector<int>{2});
  mark = Messages().size();
  SendKey(*Form1->Text1[40], vbKeyF1);
  EXPECT_EQ(ShownSince(mark).records, std::vector<int>{1});
  Retype(*Form1->Text1[60], "42");
  bool write_focused = false;
  Form1->Command3->GotFocus = [&] { write_focused = true; };
  SendKey(*Form1->Text1[60], vbKeyF5);
  EXPECT_TRUE(write_focused) << "the focus moves to \"Write (F5)\"";
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 60), 42);
  EXPECT_EQ(Form1->Text1[60]->Text(), " 42") << "the saved record shows again";
}

TEST(RecordEditorCommands, KeysWaitForAnOpenFileAsTheButtonsDo) {
  EditorFolder folder;
  Form1->Show();
  SendKey(*Form1->Text1[5], vbKeyF2);
  SendKey(*Form1->Text1[5], vbKeyF5);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ShownRecord(), -1);
}

// "Clear" empties the name and fields 1..30; the rest of the window and the file stay.
TEST(RecordEditorCommands, ClearEmptiesTheFirstThirtyOneBoxes) {
  EditorFolder folder;
  folder.OpenInWindow(kEditorRecords);
  const std::string efile = folder.Efile();
  ClickControl(*Form1->Command4);
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(Form1->Text1[k]->Text(), "") << k;
  EXPECT_EQ(Form1->Text1[60]->Text(), " 6");
  EXPECT_EQ(Form1->Check1[0]->Value(), vbChecked);
  EXPECT_EQ(folder.Efile(), efile);
}

// "Add" appends the shown values as the next record with the typed name and a new unit-list row; the
// record shown before is unchanged. A refused value leaves the file, the list and last_record alone.
TEST(RecordEditorCommands, AddAppendsTheShownValues) {
  EditorFolder folder;
  folder.OpenInWindow(kEditorRecords);
  ShowRecord(1);
  const std::string efile = folder.Efile();
  Form1->Text1[0]->SetText("Bravo Two");
  Retype(*Form1->Text1[17], "11");
  ClickControl(*Form1->Command7);
  EXPECT_EQ(last_record, 3);
  EXPECT_EQ(current_record, 3);
  EXPECT_EQ(Form1->ShownRecord(), 3);
  EXPECT_EQ(Rows(*Form4->List1).back(), Slot("Bravo Two"));
  EXPECT_EQ(folder.Efile().substr(0, 456), efile) << "the record shown before is unchanged";
  EXPECT_EQ(SlotOf(folder.Names(), 3), Slot("Bravo Two"));
  EXPECT_EQ(FieldOf(folder.Efile(), 3, 17), 11);
  EXPECT_EQ(FieldOf(folder.Efile(), 3, 0), 8) << "field 0 of the record shown before";
  EXPECT_EQ(FieldOf(folder.Efile(), 3, 35), 2);

  const std::string before_refusal = folder.Efile();
  Retype(*Form1->Text1[17], "99999");
  ClickControl(*Form1->Command7);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(folder.Efile(), before_refusal);
  EXPECT_EQ(last_record, 3);
  EXPECT_EQ(Form4->List1->ListCount(), 4);

  // An empty file grows from its first record.
  EditorFolder empty;
  empty.OpenInWindow({});
  Form1->Text1[0]->SetText("First");
  ClickControl(*Form1->Command7);
  EXPECT_EQ(last_record, 0);
  EXPECT_EQ(empty.Names(), Slot("First"));
  EXPECT_EQ(empty.Efile().size(), 152u);
}

// Copy puts the shown record's name and fields 1..45 into eqprec.tmp; Paste fills the Name box and boxes
// 1..43 from it, and a save then takes field 35 from the check boxes, 44 and 45 from the nation lists,
// 46..75 from the boxes of the record shown: so the copy reaches another file's record.
TEST(RecordEditorCommands, CopyAndPasteCarryARecordToAnotherFile) {
  EditorFolder folder;
  folder.LoadNations({"Alvora", "Belmark", "Corvenia"});
  folder.OpenInWindow(kEditorRecords);
  ShowRecord(2);
  PickMenu(*Form1->Edit_Copy);
  const std::string copied = folder.Read("eqprec.tmp");
  ASSERT_EQ(copied.size(), 172u);
  EXPECT_EQ(copied.substr(0, 20), Slot("Charlie"));
  EXPECT_EQ(FieldOf(copied.substr(20), 0, 0), 0) << "field 0 is not copied";
  EXPECT_EQ(FieldOf(copied.substr(20), 0, 17), 8);
  EXPECT_EQ(FieldOf(copied.substr(20), 0, 44), 3);
  EXPECT_EQ(FieldOf(copied.substr(20), 0, 60), 0) << "fields 46..75 are not copied";

  const std::string other = folder.WritePair("other/other", {{"Delta", {{0, 5}, {16, 3}, {17, 1}, {35, 1}, {44, 1}, {45, 2}, {60, 9}}}});
  Form1->open_eqp();
  PickMenu(*Form1->Edit_Paste);
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Charlie"));
  EXPECT_EQ(Form1->Text1[17]->Text(), " 8");
  EXPECT_EQ(Form1->Text1[35]->Text(), " 4") << "the copied engineer value shows";
  EXPECT_EQ(Form1->Text1[60]->Text(), " 9") << "fields beyond 43 stay";
  EXPECT_EQ(Form1->List1->Text(), "Alvora( 1)") << "the nations of the record shown stay";
  ClickControl(*Form1->Command3);
  const std::string efile = folder.Read("other/other.eqp");
  EXPECT_EQ(SlotOf(folder.Read("other/other.txt"), 0), Slot("Charlie"));
  EXPECT_EQ(FieldOf(efile, 0, 17), 8);
  EXPECT_EQ(FieldOf(efile, 0, 35), 1) << "from the check boxes, which Paste does not change";
  EXPECT_EQ(FieldOf(efile, 0, 44), 1);
  EXPECT_EQ(FieldOf(efile, 0, 45), 2);
  EXPECT_EQ(FieldOf(efile, 0, 60), 9);
  EXPECT_EQ(FieldOf(efile, 0, 0), 5);
}

// A paste needs a whole copied record: with nothing copied, or a copy file too short to hold one (such
// as the 152 bytes an old Copy wrote before any record was shown), it is refused and the boxes stay.
TEST(RecordEditorCommands, PasteRefusesAnEmptyOrShortCopy) {
  const struct {
    const char* what;
    std::optional<std::string> file;
    const char* message;
  } cases[] = {
      {"nothing copied", std::nullopt, "Nothing has been copied yet"},
      {"empty file", std::string(), "eqprec.tmp: holds 0 bytes"},
      {"fields only", std::string(152, '\x01'), "eqprec.tmp: holds 152 bytes, not the 172 of a copied record"},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow(kEditorRecords);
    const std::string efile = folder.Efile();
    if (c.file) folder.Write("eqprec.tmp", *c.file);
    PickMenu(*Form1->Edit_Paste);
    ClickControl(*Form1->Command3);  // a save after the refused paste saves the record as shown
    EXPECT_EQ(folder.Efile(), efile) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_NE(Messages()[0].find(c.message), std::string::npos) << Messages()[0];
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Alpha")) << c.what;
    EXPECT_EQ(Form1->Text1[17]->Text(), " 3") << c.what;
  }
  EditorFolder folder;
  Form1->Show();
  PickMenu(*Form1->Edit_Copy);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No record is shown yet, so there is nothing to copy."});
  EXPECT_FALSE(folder.Exists("eqprec.tmp"));
}

// A command acts only on the record shown: a nation pick after the list fill writes the shown record,
// and after "Read" of a number beyond the file (which shows nothing) a nation pick or "Delete" writes
// nothing past the end.
TEST(RecordEditorCommands, CommandsActOnTheRecordShownOnly) {
  EditorFolder folder;
  folder.LoadNations({"Alvora", "Belmark", "Corvenia"});
  folder.OpenInWindow(kEditorRecords);
  ShowRecord(0);
  Form1->load_List1();
  const std::string efile = folder.Efile();
  SelectListItem(*Form1->List1, 2);  // Belmark
  std::string expected = efile;
  expected.replace(88, 4, Int16Bytes(2) + Int16Bytes(2));
  EXPECT_EQ(folder.Efile(), expected) << "record 0 gets nation 2; no other record is copied over it";

  for (const char* typed : {"3", "300"}) {
    const std::string before = folder.Efile();
    const std::string names = folder.Names();
    Retype(*Form1->Text33, typed);
    ClickControl(*Form1->Command5);
    SelectListItem(*Form1->List1, 3);
    ClickControl(*Form1->Command11);
    EXPECT_EQ(folder.Efile().size(), before.size()) << typed << ": nothing is written past the end";
    EXPECT_EQ(folder.Names().size(), names.size()) << typed;
    EXPECT_EQ(SlotOf(folder.Names(), 0), Slot("Delete")) << typed << ": Delete marks the record shown";
    EXPECT_EQ(FieldOf(folder.Efile(), 0, 44), 3) << typed << ": the pick wrote the record shown";
  }
}

// The filter, list, version and icon commands.
TEST(RecordEditorCommands, SmallerCommands) {
  EditorFolder folder;
  folder.OpenInWindow(kEditorRecords);
  class_filter = 4;
  ClickControl(*Form1->Command9);
  EXPECT_EQ(class_filter, -1);
  EXPECT_EQ(Form1->Label2->Caption(), "Showing All Classes");

  PickMenu(*Form1->mVnum);
  EXPECT_EQ(Messages().back(), "dvt_edit version 3");

  Form4->Hide();
  PickMenu(*Form1->mListUnits);
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->WindowState(), vbNormal);

  PickMenu(*Form1->OpenFile);
  EXPECT_TRUE(Form5->Visible());
  EXPECT_FALSE(Form5->IsModal()) << "the main window stays usable";
  EXPECT_EQ(wanted_file_kind, ".eqp");

  ClickControl(*Form1->Command8);
  EXPECT_EQ(change_icon_on, 1);
}

// "Exit" ends at once and keeps the copy for the next run's Paste; closing the main window deletes it
// and closes the other windows.
TEST(RecordEditorCommands, ExitKeepsTheCopyAndClosingDeletesIt) {
  {
    EditorFolder folder;
    folder.OpenInWindow(kEditorRecords);
    PickMenu(*Form1->Edit_Copy);
    PickMenu(*Form1->file_exit);
    EXPECT_TRUE(folder.Exists("eqprec.tmp"));
    EXPECT_FALSE(EquipmentPairOpen());
  }
  EditorFolder folder;
  folder.OpenInWindow(kEditorRecords);
  PickMenu(*Form1->Edit_Copy);
  PickMenu(*Form1->mListUnits);
  ClickCloseBox(*Form1);
  EXPECT_FALSE(folder.Exists("eqprec.tmp"));
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_FALSE(Form4.Loaded());
  EXPECT_FALSE(Form6.Loaded());
}

// Values typed into the boxes and not yet saved are not lost without a word: "Exit" and the close box
// ask "Save the changes to record 1 of <file> ?"; Yes saves them and ends, No ends without them, Cancel
// keeps the window with the values typed. A record shown as stored asks nothing, even when a save would
// add to it of itself (the fuel of a wheeled truck with none, a nation beyond those loaded).
TEST(RecordEditorCommands, ExitAndTheCloseBoxAskBeforeTypedValuesGo) {
  const std::vector<PairRecord> records = {{"Alpha", {{16, 3}, {17, 3}}}, {"Truck", {{16, 2}, {17, 6}, {44, 7}}}};
  const struct {
    const char* what;
    bool close_box;
    const char* typed;  // into box 17; nullptr: nothing typed
    int answer;         // 0: no question
    int16_t stored;     // field 17 of record 1 afterwards
    bool ends;
  } cases[] = {
      {"Exit, Yes", false, "9", vbYes, 9, true},
      {"Exit, No", false, "9", vbNo, 6, true},
      {"Exit, Cancel", false, "9", vbCancel, 6, false},
      {"close box, Yes", true, "9", vbYes, 9, true},
      {"close box, No", true, "9", vbNo, 6, true},
      {"close box, Cancel", true, "9", vbCancel, 6, false},
      {"Exit, nothing typed", false, nullptr, 0, 6, true},
      {"close box, nothing typed", true, nullptr, 0, 6, true},
      {"close box, the stored value typed again", true, " 6", 0, 6, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFolder folder;
    const std::string path = folder.OpenInWindow(records);
    ShowRecord(1);
    const std::string efile = folder.Efile();
    if (c.typed != nullptr) Retype(*Form1->Text1[17], c.typed);
    if (c.answer != 0) ScriptMsgBoxAnswers({c.answer});
    if (c.close_box)
      ClickCloseBox(*Form1);
    else
      PickMenu(*Form1->file_exit);
    if (c.answer == 0) {
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      EXPECT_EQ(folder.Efile(), efile) << "nothing written";
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{"Save the changes to record 1 of " + path + " ?"});
    }
    EXPECT_EQ(FieldOf(folder.Efile(), 1, 17), c.stored);
    EXPECT_EQ(c.close_box ? Form1.Loaded() : EquipmentPairOpen(), !c.ends);
    if (!c.ends) {
      EXPECT_EQ(Form1->Text1[17]->Text(), c.typed) << "the typed value stays in its box";
    }
  }
}
