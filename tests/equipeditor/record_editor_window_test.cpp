#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "equipeditor/editor_reference_files.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// The ticks of the three engineer check boxes.
std::vector<int> Ticks() {
  return {Form1->Check1[0]->Value(), Form1->Check1[1]->Value(), Form1->Check1[2]->Value()};
}

// Sets a box's text as a person retypes it.
void Retype(int box, const std::string& text) {
  Form1->Text1[box]->SetText("");
  TypeText(*Form1->Text1[box], text);
}

// A tank on tracks (move mode 2 uses fuel) with values in many fields.
const PairRecord kTank = {"Kestrel", {{0, 77}, {1, 1}, {2, 4}, {15, 0}, {16, 2}, {17, 6}, {18, 20}, {35, 3},
                                      {44, 2}, {45, 1}, {46, 9}, {63, -5}, {75, 1234}}};
// Infantry on foot (move mode 3 uses no fuel).
const PairRecord kRifles = {"Rifles", {{1, 0}, {16, 3}, {17, 3}}};

// A move-mode file of `count` modes: the game's modes 0 to 9 as the demo names them, then modes of its
// maker's past rail.
std::string MoveModesFile(int count) {
  const char* names[] = {"Tracked", "Half-Track", "Wheeled", "Leg", "Towed", "Air", "Naval", "All-Terrain", "Mountain", "Rail"};
  std::string text = "Move modes\r\n" + std::to_string(count) + "\r\n";
  for (int m = 0; m < count; ++m)
    text += std::to_string(m) + "," + (m < 10 ? std::string(names[m]) : "Extra " + std::to_string(m)) + ",0\r\n";
  return text;
}

}  // namespace

// At start-up the window reads its reference files: the class and move-mode lists fill, the labels of
// boxes 0..30 carry the tool tips of the tool-tip file and their boxes a blank; no file is open, so the
// six record buttons wait.
TEST(RecordEditorWindow, StartsWithItsReferenceFiles) {
  EditorFolder folder;
  Form1->Show();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Form1->Caption(), "New DVT e-file editor v3");
  EXPECT_TRUE(Form1->KeyPreview()) << "the function keys reach the window from any box";
  ASSERT_EQ(Form1->List3->ListCount(), 21);
  EXPECT_EQ(Form1->List3->List(14), "CV");
  EXPECT_EQ(eqp_last_class_index, 20);
  EXPECT_EQ(eqp_class_names(3), "Anti-Tank");
  ASSERT_EQ(Form1->List2->ListCount(), 10);
  EXPECT_EQ(Form1->List2->List(5), "Air");
  EXPECT_EQ(eqp_move_mode_uses_fuel(2), 1);
  EXPECT_EQ(eqp_move_mode_uses_fuel(3), 0);
  EXPECT_EQ(eqp_icon_width, 60);
  EXPECT_EQ(eqp_icon_height, 50);
  EXPECT_EQ(Form1->BoxLabel[0]->ToolTipText(), "Name of the unit type, up to 20 characters");
  EXPECT_EQ(Form1->BoxLabel[30]->ToolTipText(), "Kind of passenger it is when carried");
  EXPECT_EQ(Form1->BoxLabel[35]->ToolTipText(), "Total Eng Flags");
  EXPECT_EQ(Form1->BoxLabel[39]->ToolTipText(), "Which row of Factors.bmp to use for strength tile. (0=Nation Normal.)");
  EXPECT_EQ(Form1->BoxLabel[17]->Caption(), "Move (17)");
  EXPECT_EQ(Form1->Check1[1]->ToolTipText(), "Ignores Entrenchment.");
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(Form1->Text1[k]->Text(), " ") << k;
  for (CommandButton* button : {Form1->Command1, Form1->Command2, Form1->Command3, Form1->Command4,
                                Form1->Command5, Form1->Command7}) {
    EXPECT_FALSE(button->Enabled()) << button->Caption();
  }
  EXPECT_TRUE(Form1->Command6->Enabled());
  EXPECT_TRUE(Form1->Text1[35]->Locked() && Form1->Text1[44]->Locked() && Form1->Text1[45]->Locked());
  EXPECT_FALSE(Form1->Text1[36]->Locked());
}

// A missing class names or hex geometry file is silent (an empty list, 60 by 50 icons); a missing
// tool-tip or move-mode file is named; damaged files are named and change nothing. A move-mode file of
// fewer modes than the game's rules move units of (0 to 9) is listed, and named as the game would name
// it, with the modes that a record shows unnamed; one of more is listed without a word.
TEST(RecordEditorWindow, ReportsMissingAndDamagedReferenceFiles) {
  const struct {
    const char* what;
    std::function<void(EditorFolder&)> damage;
    std::string message;  // the start of the one message expected ("" for none)
    int classes, modes, icon_width;
  } cases[] = {
      {"no class names", [](EditorFolder& f) { std::filesystem::remove(f / "data/classnames.txt"); }, "", 0, 10, 60},
      {"no hex geometry", [](EditorFolder& f) { std::filesystem::remove(f / "data/hex_info.txt"); }, "", 21, 10, 60},
      {"icons 40 wide", [](EditorFolder& f) {
         f.Write("data/hex_info.txt", "\"a\",1\r\n\"b\",2\r\n\"c\",3\r\n\"icon width\",40\r\n\"icon height\",30\r\n");
       }, "", 21, 10, 40},
      {"hex geometry cut short", [](EditorFolder& f) { f.Write("data/hex_info.txt", "\"a\",1\r\n\"b\",2\r\n"); },
       "hex_info.txt", 21, 10, 60},
      {"icons 0 wide", [](EditorFolder& f) {
         f.Write("data/hex_info.txt", "\"a\",1\r\n\"b\",2\r\n\"c\",3\r\n\"icon width\",0\r\n\"icon height\",30\r\n");
       }, "hex_info.txt", 21, 10, 60},
      {"icons of a negative width", [](EditorFolder& f) {
         f.Write("data/hex_info.txt", "\"a\",1\r\n\"b\",2\r\n\"c\",3\r\n\"icon width\",-4\r\n\"icon height\",30\r\n");
       }, "the icon size -4 by 30 is not", 21, 10, 60},
      {"no tool tips", [](EditorFolder& f) { std::filesystem::remove(f / "eqp_edit.txt"); }, "Error Opening ", 21, 10, 60},
      {"tool tips cut short", [](EditorFolder& f) { f.Write("eqp_edit.txt", "\"one\"\r\n\"two\"\r\n"); },
       "eqp_edit.txt", 21, 10, 60},
      {"no move modes", [](EditorFolder& f) { std::filesystem::remove(f / "data/movemode.txt"); }, "Error Opening ", 21, 0, 60},
      {"move modes cut short", [](EditorFolder& f) { f.Write("data/movemode.txt", "Move modes\r\n4\r\n0,Wheeled,1\r\n"); },
       "movemode.txt", 21, 0, 60},
      {"a negative move-mode count", [](EditorFolder& f) { f.Write("data/movemode.txt", "Move modes\r\n-3\r\n"); },
       "the move-mode count -3 is below 0", 21, 0, 60},
      {"nine move modes", [](EditorFolder& f) { f.Write("data/movemode.txt", MoveModesFile(9)); },
       "movemode.txt holds 9 move modes, while the game's rules move units of 10 modes, 0 to 9: the game does not "
       "start with such a file, and a record of mode 9 shows no move mode here.", 21, 9, 60},
      {"one move mode", [](EditorFolder& f) { f.Write("data/movemode.txt", MoveModesFile(1)); },
       "movemode.txt holds 1 move mode, while the game's rules move units of 10 modes, 0 to 9: the game does not "
       "start with such a file, and a record of modes 1 to 9 shows no move mode here.", 21, 1, 60},
      {"no move mode", [](EditorFolder& f) { f.Write("data/movemode.txt", MoveModesFile(0)); },
       "movemode.txt holds 0 move modes, while", 21, 0, 60},
      {"ten move modes", [](EditorFolder& f) { f.Write("data/movemode.txt", MoveModesFile(10)); }, "", 21, 10, 60},
      {"eleven move modes", [](EditorFolder& f) { f.Write("data/movemode.txt", MoveModesFile(11)); }, "", 21, 11, 60},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    c.damage(folder);
    Form1->Show();
    if (c.message.empty()) {
      EXPECT_TRUE(Messages().empty()) << c.what << ": " << Messages()[0];
    } else {
      ASSERT_EQ(Messages().size(), 1u) << c.what;
      EXPECT_NE(Messages()[0].find(c.message), std::string::npos) << c.what << ": " << Messages()[0];
    }
    EXPECT_EQ(Form1->List3->ListCount(), c.classes) << c.what;
    EXPECT_EQ(Form1->List2->ListCount(), c.modes) << c.what;
    EXPECT_EQ(eqp_icon_width, c.icon_width) << c.what;
  }
}

// A record shows with its number, its whole name slot and its fields in the signed number form; the
// lists select its class and move mode, and the fuel label tells the mode's fuel use. Showing writes
// nothing.
TEST(RecordEditorWindow, ShowsARecord) {
  EditorFolder folder;
  folder.LoadNations({"Alvora", "Belmark", "Corvenia"});
  folder.OpenInWindow({kRifles, kTank});
  const std::string efile = folder.Efile();
  Form1->read_unit(1);
  EXPECT_EQ(Form1->Text33->Text(), " 1");
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Kestrel"));
  EXPECT_EQ(Form1->Text1[2]->Text(), " 4");
  EXPECT_EQ(Form1->Text1[63]->Text(), "-5");
  EXPECT_EQ(Form1->Text1[75]->Text(), " 1234");
  EXPECT_EQ(Form1->Text1[44]->Text(), " 2");
  EXPECT_EQ(Form1->List3->ListIndex(), 1);
  EXPECT_EQ(Form1->List2->ListIndex(), 2);
  EXPECT_EQ(Form1->Label9->Caption(), "Uses Fuel");
  EXPECT_EQ(Form1->List1->Text(), "Belmark( 2)");
  EXPECT_EQ(Form1->List4->Text(), "Alvora( 1)");
  EXPECT_EQ(Form1->ShownRecord(), 1);
  Form1->read_unit(0);
  EXPECT_EQ(Form1->Label9->Caption(), "Does not use Fuel.");
  EXPECT_EQ(Form1->List1->Text(), "Any");
  EXPECT_EQ(folder.Efile(), efile);
  EXPECT_TRUE(Messages().empty());
}

// The engineer value shows as ticks, and box 35 as their sum: a value the three boxes cannot show
// (outside 1..7) ticks none and shows 0.
TEST(RecordEditorWindow, ShowsTheEngineerValueAsTicks) {
  const struct {
    int16_t value;
    std::vector<int> ticks;
    const char* box;
  } cases[] = {
      {0, {0, 0, 0}, "0"}, {1, {1, 0, 0}, "1"}, {3, {1, 1, 0}, "3"}, {6, {0, 1, 1}, "6"},
      {7, {1, 1, 1}, "7"}, {8, {0, 0, 0}, "0"}, {-1, {0, 0, 0}, "0"},
  };
  EditorFolder folder;
  std::vector<PairRecord> records;
  for (const auto& c : cases) records.push_back({"E", {{16, 3}, {35, c.value}}});
  folder.OpenInWindow(records);
  for (size_t n = 0; n < std::size(cases); ++n) {
    Form1->read_unit(static_cast<int16_t>(n));
    EXPECT_EQ(Ticks(), cases[n].ticks) << cases[n].value;
    EXPECT_EQ(Form1->Text1[35]->Text(), cases[n].box) << cases[n].value;
  }
}

// The two plausibility warnings only inform: an air unit that does not move as one, and a carrier
// without aircraft capacity.
TEST(RecordEditorWindow, WarnsOfImplausibleRecords) {
  const struct {
    const char* what;
    PairRecord record;
    std::vector<std::string> messages;
  } cases[] = {
      {"air unit moving by air", {"Fighter", {{15, 1}, {16, 5}}}, {}},
      {"air unit on tracks", {"Flying Tank", {{15, 1}, {16, 3}}}, {"Record number  1\rAir Unit with non-Air movemode ?"}},
      {"carrier without aircraft", {"Carrier", {{1, 14}, {16, 6}, {41, 0}}}, {"CV with Zero aircraft capacity ?"}},
      {"carrier with aircraft", {"Carrier", {{1, 14}, {16, 6}, {41, 30}}}, {}},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow({kRifles, c.record});
    Form1->read_unit(1);
    EXPECT_EQ(Messages(), c.messages) << c.what;
    EXPECT_EQ(Form1->Text1[0]->Text(), Slot(c.record.name)) << c.what << ": the display goes on";
  }
}

// "Write (F5)" saves what the boxes show: the fields from their boxes, field 0 as read, the engineer
// value from the ticks, the name trimmed and filled to 20 characters; then the record shows again.
TEST(RecordEditorWindow, SavesTheShownValues) {
  EditorFolder folder;
  folder.OpenInWindow({kRifles, kTank});
  Form1->read_unit(1);
  Form1->Text1[0]->SetText("Kestrel Mk II   ");
  Retype(2, "7");
  Retype(46, "-2.5");  // halves go to the even neighbour
  Retype(63, "12abc");
  Retype(75, "");
  ClickControl(*Form1->Check1[2]);
  ClickControl(*Form1->Command3);
  const std::string efile = folder.Efile();
  EXPECT_EQ(SlotOf(folder.Names(), 1), Slot("Kestrel Mk II"));
  EXPECT_EQ(Rows(*Form4->List1)[1], Slot("Kestrel Mk II"));
  EXPECT_EQ(FieldOf(efile, 1, 0), 77) << "field 0 is written back as read";
  EXPECT_EQ(FieldOf(efile, 1, 2), 7);
  EXPECT_EQ(FieldOf(efile, 1, 46), -2);
  EXPECT_EQ(FieldOf(efile, 1, 63), 12);
  EXPECT_EQ(FieldOf(efile, 1, 75), 0);
  EXPECT_EQ(FieldOf(efile, 1, 35), 7) << "ticks 1 and 2 as shown, 4 added";
  EXPECT_EQ(FieldOf(efile, 1, 18), 20);
  EXPECT_EQ(efile.substr(0, 152), EfileBytes({kRifles})) << "the other record stays";
  EXPECT_EQ(Form1->Label21->Caption(), "Record Saved");
  EXPECT_EQ(Form1->Text1[46]->Text(), "-2") << "the saved record is shown again";
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 1, 1}));
}

TEST(RecordEditorWindow, SavesNamesAsTheirSlotsHoldThem) {
  const struct {
    const char* typed;
    std::string slot;
  } cases[] = {
      {"Tiger   ", Slot("Tiger")},
      {"Twenty-five letters long!", "Twenty-five letters "},
      {"", Slot("Rifles")},  // an empty Name box leaves the slot and the list row alone
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow({kRifles});
    Form1->Text1[0]->SetText(c.typed);
    Retype(17, "4");
    ClickControl(*Form1->Command3);
    EXPECT_EQ(SlotOf(folder.Names(), 0), c.slot) << c.typed;
    EXPECT_EQ(Rows(*Form4->List1)[0], c.slot) << c.typed;
    EXPECT_EQ(FieldOf(folder.Efile(), 0, 17), 4) << c.typed << ": the fields are written either way";
  }
}

// A save gives a unit whose move mode uses fuel (flag exactly 1) and that has none three turns of
// movement; a mode without fuel keeps 0.
TEST(RecordEditorWindow, SaveGivesFuelToModesThatUseIt) {
  const struct {
    int mode, rate, fuel, saved;
  } cases[] = {
      {2, 6, 0, 18}, {3, 6, 0, 0}, {2, 6, 5, 5}, {99, 6, 0, 0}, {2, 20000, 0, 32767},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow({{"Unit", {{16, c.mode}, {17, c.rate}, {18, c.fuel}}}});
    ClickControl(*Form1->Command3);
    EXPECT_EQ(FieldOf(folder.Efile(), 0, 18), c.saved) << "mode " << c.mode << " rate " << c.rate;
    EXPECT_EQ(Form1->Text1[18]->Text(), Str(c.saved)) << "mode " << c.mode;
  }
}

// The nation lists show fields 44 and 45; a number beyond the loaded nations shows as "Any" without
// touching the file, and a save then writes 0. A pick in "Nation used by (44)" makes both nations that
// one and writes the record at once, while values typed into other boxes stay only in the boxes.
TEST(RecordEditorWindow, NationListsShowAndSetBothNations) {
  EditorFolder folder;
  folder.LoadNations({"Corvenia", "Alvora", "Belmark"});  // rows: Any, Alvora(2), Belmark(3), Corvenia(1)
  folder.OpenInWindow({kRifles, {"Far Lancers", {{16, 3}, {44, 15}, {45, 2}}}});
  const std::string efile = folder.Efile();
  Form1->read_unit(1);
  EXPECT_EQ(Form1->List1->Text(), "Any");
  EXPECT_EQ(Form1->List4->Text(), "Alvora( 2)");
  EXPECT_EQ(Form1->Text1[44]->Text(), " 15");
  EXPECT_EQ(folder.Efile(), efile);
  ClickControl(*Form1->Command3);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 44), 0) << "a save writes the \"Any\" shown";
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 2);

  Retype(17, "9");
  SelectListItem(*Form1->List1, 3);
  EXPECT_EQ(Form1->Text1[44]->Text(), "1");
  EXPECT_EQ(Form1->Text1[45]->Text(), "1");
  EXPECT_EQ(Form1->List4->ListIndex(), 3);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 44), 1) << "written at once";
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 1);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 17), 0) << "the typed move is not saved by the pick";

  SelectListItem(*Form1->List4, 1);
  EXPECT_EQ(Form1->Text1[45]->Text(), "2");
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 1) << "the origin waits for a save";
  ClickControl(*Form1->Command3);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 2);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 17), 9);

  // Picking "Any" makes both nations 0.
  SelectListItem(*Form1->List1, 0);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 44), 0);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 0);

}

// The lists, labels and check boxes put their values into the boxes; nothing is written until a save.
TEST(RecordEditorWindow, ListsLabelsAndTicksFillTheirBoxes) {
  EditorFolder folder;
  folder.OpenInWindow({kTank});
  const std::string efile = folder.Efile();
  SelectListItem(*Form1->List3, 14);
  EXPECT_EQ(Form1->Text1[1]->Text(), " 14");
  SelectListItem(*Form1->List2, 4);
  EXPECT_EQ(Form1->Text1[16]->Text(), " 4");
  EXPECT_EQ(Form1->Label9->Caption(), "Does not use Fuel.");
  SelectListItem(*Form1->List2, 0);
  EXPECT_EQ(Form1->Label9->Caption(), "Uses Fuel");
  ClickControl(*Form1->Label6);
  EXPECT_EQ(Form1->Text1[15]->Text(), " 1");
  ClickControl(*Form1->Label5);
  EXPECT_EQ(Form1->Text1[15]->Text(), " 0");
  ClickControl(*Form1->Check1[0]);
  EXPECT_EQ(Form1->Text1[35]->Text(), "2");
  ClickControl(*Form1->Check1[2]);
  EXPECT_EQ(Form1->Text1[35]->Text(), "6");
  EXPECT_EQ(folder.Efile(), efile);

  MouseMoveOn(*Form1->Label5, 5, 5);
  EXPECT_TRUE(Form1->Label5->FontBold());
  MouseMoveOn(*Form1->Label6, 5, 5);
  EXPECT_TRUE(Form1->Label6->FontBold());
  MouseMoveOnForm(*Form1, 600, 40);
  EXPECT_FALSE(Form1->Label5->FontBold());
  EXPECT_FALSE(Form1->Label6->FontBold());
}

// An engineer value the check boxes cannot show would be saved as 0: the save is refused with a
// message and the record is left as it is, until the person ticks the boxes it should have.
TEST(RecordEditorWindow, RefusesToTurnAnUnshowableEngineerValueIntoZero) {
  for (int16_t value : {int16_t{8}, int16_t{-1}, int16_t{100}}) {
    EditorFolder folder;
    const std::string path = folder.OpenInWindow({{"Sappers", {{16, 3}, {35, value}, {17, 2}}}});
    const std::string efile = folder.Efile();
    const std::string names = folder.Names();
    Retype(17, "5");
    Form1->Text1[0]->SetText("Sappers II");
    ClickControl(*Form1->Command3);
    ASSERT_EQ(Messages().size(), 1u) << value;
    EXPECT_NE(Messages()[0].find("engineer value " + PlainNumber(value)), std::string::npos) << Messages()[0];
    EXPECT_EQ(folder.Efile(), efile) << value;
    EXPECT_EQ(folder.Names(), names) << value;
    EXPECT_EQ(Form1->Text1[17]->Text(), "5") << "the typed values stay in the boxes";

    ClickControl(*Form1->Check1[1]);
    ClickControl(*Form1->Command3);
    EXPECT_EQ(Messages().size(), 1u) << value;
    EXPECT_EQ(FieldOf(folder.Efile(), 0, 35), 2) << value;
    EXPECT_EQ(FieldOf(folder.Efile(), 0, 17), 5) << value;
  }
}

// A number typed beyond the 16-bit range is refused with a message naming the box, never wrapped or
// cut to the range's end; the record stays as it was.
TEST(RecordEditorWindow, RefusesNumbersBeyondSixteenBits) {
  const struct {
    int box;
    const char* typed;
    bool refused;
  } cases[] = {
      {17, "40000", true},  {17, "-32769", true}, {22, "1e9", true},   {75, "99999999999999999999", true},
      {2, "32767", false},  {2, "-32768", false}, {2, "32767.4", false}, {2, "-32768.5", false},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.OpenInWindow({kRifles});
    const std::string efile = folder.Efile();
    Form1->Text1[c.box]->SetText(c.typed);
    ClickControl(*Form1->Command3);
    if (c.refused) {
      ASSERT_EQ(Messages().size(), 1u) << c.typed;
      EXPECT_NE(Messages()[0].find("box" + Str(c.box)), std::string::npos) << Messages()[0];
      EXPECT_NE(Messages()[0].find(c.typed), std::string::npos) << Messages()[0];
      EXPECT_EQ(folder.Efile(), efile) << c.typed;
    } else {
      EXPECT_TRUE(Messages().empty()) << c.typed;
      EXPECT_EQ(FieldOf(folder.Efile(), 0, c.box), static_cast<int>(Val(c.typed) > 0 ? 32767 : -32768)) << c.typed;
    }
  }
}

// What a person sees once a file is open: the record's icon in the preview, the labels and boxes drawn.
TEST(RecordEditorWindow, ShowsTheRecordOnScreen) {
  EditorFolder folder;
  folder.OpenInWindow({kTank});
  const Screenshot preview = GrabScreen(*Form1->Picture1);
  std::set<int32_t> icon_colours(preview.pixels.begin(), preview.pixels.end());
  EXPECT_TRUE(icon_colours.contains(Form3->Picture2->Point(30, 34))) << "cell 0 of the sheet, the record's icon";
  EXPECT_GT(icon_colours.size(), 3u);
  // A label with text has pixels of the text's colour and of the background.
  const Screenshot label = GrabScreen(*Form1->BoxLabel[17]);
  std::set<int32_t> colours(label.pixels.begin(), label.pixels.end());
  EXPECT_GT(colours.size(), 2u) << "the caption \"Move (17)\" is drawn";
  const Screenshot window = GrabScreen(*Form1);
  EXPECT_GE(window.width, Form1->Command12->Left() + Form1->Command12->Width()) << "every control fits the window";
  EXPECT_GE(window.height, Form1->Command12->Top() + Form1->Command12->Height());
}
