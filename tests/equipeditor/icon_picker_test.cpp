// The icon picker as a person uses it: the sheet of the open set in a scrolled window, the caption naming
// the cell pointed at, the pick that "Change Icon" arms, naming cells, and the preview in the record
// editor window copied from the sheet.

#include <gtest/gtest.h>

#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/equipeditor/icon_sheet_fixture.h"

namespace {

// Drives the picker, Form3, and the record editor, Form1, through menus, clicks and mouse moves,
// then checks captions, screen pixels and the bytes saved in the e-file. Opening a file through
// Form5 also brings in the sheet and names file of its folder. A pick must first be armed with
// Command8; the click then stores the cell in field 23 of the shown record and redraws the
// preview. The two records here start with cells 1 and 2, so a step between them shows.
const std::vector<PairRecord> kTwo = {{"Rifles", {{1, 0}, {16, 3}, {23, 1}}}, {"Tank", {{1, 1}, {16, 2}, {23, 2}}}};

// A set folder "equipment" holding the pair, a sheet of 20 x 2 cells and names for cells 0..2 and 22.
void WriteSet(const EditorFolder& folder) {
  folder.Write("default/nations/nations.txt", "1\r\nOnly,1\r\n");
  folder.WritePair("equipment/test", kTwo);
  ASSERT_TRUE(WriteCellSheet(folder / "equipment/icons.bmp", 20, 2));
  // Three named slots, then 19 blank ones for cells 3 to 21, put the last name in slot 22, which
  // is row 1, column 2 of the 20-cell rows.
  std::string names = "Zero                One                 Two                 ";
  names += std::string(20 * 19, ' ') + "Twenty-two          ";
  folder.Write("equipment/icons.str", names);
}

// Opens an e-file through "File Open", as a person does.
void OpenThroughDialog(const EditorFolder& folder, const std::string& set, const std::string& name) {
  // The menu comes first because it brings up the dialog whose folder and name are then filled in;
  // Command1 loads the file.
  PickMenu(*Form1->OpenFile);
  Form5->Dir1->SetPath(folder / set);
  Form5->Text1->SetText(name);
  ClickControl(*Form5->Command1);
}

// The colour in the middle of the record editor window's preview, as the screen shows it.
int32_t PreviewColour() {
  // One pixel is enough to tell the cell, since the test sheet paints each cell in one flat
  // colour.
  const Screenshot preview = GrabScreen(*Form1->Picture1);
  return preview.Pixel(preview.width / 2, preview.height / 2);
}

TEST(IconPicker, StandsBesideTheEditorWithTheSetsSheet) {
  EditorFolder folder;
  WriteSet(folder);
  Form1->Show();
  ASSERT_TRUE(Form3.Loaded());
  EXPECT_TRUE(Form3->Visible()) << "shown with the main window";
  EXPECT_EQ(Form3->Picture2->PictureWidth(), 1200) << "the default sheet";
  EXPECT_FALSE(icon_names.IsOpen());
  // Row 1, column 2 at 20 cells to a row: 60 / 50 * 20 + 130 / 60 = 22.
  MouseMoveOn(*Form3->Picture2, 130, 60);
  EXPECT_EQ(Form3->Caption(), "Icon number  22(130,60) " + std::string(20, ' ')) << "no names before a set is opened";

  OpenThroughDialog(folder, "equipment", "test.eqp");
  // The message after << is evaluated only when the check fails, so Messages()[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Form3->Picture2->PictureWidth(), 1200);
  // The height tells the two sheets apart: both are 1200 wide, but the default one is 1200 high
  // and the set's has two rows of 50.
  EXPECT_EQ(Form3->Picture2->PictureHeight(), 100);
  EXPECT_EQ(eqp_icons_per_row, 20);
  MouseMoveOn(*Form3->Picture2, 130, 60);
  EXPECT_EQ(Form3->Caption(), "Icon number  22(130,60) Twenty-two          ");
  MouseMoveOn(*Form3->Picture2, 59, 49);
  EXPECT_EQ(Form3->Caption(), "Icon number  0(59,49) Zero                ");
  MouseMoveOn(*Form3->Picture2, 1190, 10);
  EXPECT_EQ(Form3->Caption(), "Icon number  19(1190,10) " + std::string(20, ' ')) << "a slot beyond the names file";

  // The preview shows record 0's icon, cell 1 of the set's sheet.
  EXPECT_EQ(PreviewColour(), CellColour(1));
  EXPECT_EQ(Form1->Label22->Caption(), "1");
  // Moves on to record 1, whose icon is cell 2.
  ClickControl(*Form1->Command1);
  EXPECT_EQ(PreviewColour(), CellColour(2));
}

TEST(IconPicker, ClosedAndShownAgainItKeepsTheSetsSheet) {
  EditorFolder folder;
  WriteSet(folder);
  folder.OpenInWindow(kTwo);
  OpenThroughDialog(folder, "equipment", "test.eqp");
  ClickCloseBox(*Form3);
  EXPECT_FALSE(Form3.Loaded());
  // Command8 does two things here: it brings the closed picker back and arms the pick, which is
  // why the click below stores cell 22.
  ClickControl(*Form1->Command8);
  ASSERT_TRUE(Form3->Visible());
  EXPECT_EQ(Form3->Picture2->PictureHeight(), 100) << "the set's sheet, not the default one";
  ClickOn(*Form3->Picture2, vbLeftButton, 130, 60);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 23), 22);
  EXPECT_EQ(PreviewColour(), CellColour(22));
}

TEST(IconPicker, ScrollsACellAtATime) {
  EditorFolder folder;
  WriteSet(folder);
  Form1->Show();
  OpenThroughDialog(folder, "equipment", "test.eqp");
  ClickScrollBar(*Form3->HScroll1, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(Form3->Picture2->Left(), -60);
  // With the sheet 60 pixels to the left, window point (5,5) lies over sheet point (65,5), in cell
  // 1.
  EXPECT_EQ(GrabScreen(*Form3->Picture1).Pixel(5, 5), CellColour(1)) << "the sheet moved one cell left";
  EXPECT_EQ(Form3->VScroll1->Max(), 0) << "the two rows fit the window";
}

TEST(IconPicker, AnArmedClickStoresTheCellAsTheShownRecordsIcon) {
  EditorFolder folder;
  WriteSet(folder);
  folder.OpenInWindow(kTwo);  // the unit list shown as well
  OpenThroughDialog(folder, "equipment", "test.eqp");
  const std::string before = folder.Efile();
  // Column 3 of row 1, cell 23, is used both unarmed and armed, so the arming alone makes the
  // difference.
  ClickOn(*Form3->Picture2, vbLeftButton, 190, 60);
  EXPECT_EQ(folder.Efile(), before) << "not armed: nothing happens";

  ClickControl(*Form1->Command8);
  ASSERT_EQ(change_icon_on, 1);
  ClickOn(*Form3->Picture2, vbLeftButton, 190, 60);
  EXPECT_EQ(change_icon_on, 0);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 23), 23);
  EXPECT_EQ(Form1->Text1[23]->Text(), " 23");
  EXPECT_EQ(Form1->Label22->Caption(), "23");
  EXPECT_EQ(PreviewColour(), CellColour(23));
  EXPECT_EQ(folder.Efile().substr(152), before.substr(152)) << "only the shown record is saved";

  // This point is cell 0, so a pick still armed would turn the 23 into 0.
  ClickOn(*Form3->Picture2, vbLeftButton, 10, 10);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 23), 23) << "one pick for one arming";
}

TEST(IconPicker, APickWithNoFileOpenStoresNothing) {
  EditorFolder folder;
  Form1->Show();
  ClickControl(*Form1->Command8);
  ClickOn(*Form3->Picture2, vbLeftButton, 10, 10);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No equipment file is open, so no icon is stored."});
  // The arming is used up even though nothing could be stored.
  EXPECT_EQ(change_icon_on, 0);
}

TEST(IconPicker, ARightClickNamesTheCell) {
  EditorFolder folder;
  WriteSet(folder);
  Form1->Show();
  ClickOn(*Form3->Picture2, vbRightButton, 10, 10);
  EXPECT_EQ(Messages().size(), 1u) << "no names file before a set is opened";

  OpenThroughDialog(folder, "equipment", "test.eqp");
  // The answers are taken in order: the first names cell 5, the empty one stands for Cancel on
  // cell 1.
  ScriptInputBoxAnswers({"Tiger", ""});
  ClickOn(*Form3->Picture2, vbRightButton, 5 * 60 + 5, 5);
  // The count includes the message from the right click before the set was opened, so the input
  // boxes are entries 1 and 2.
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[1].kind, ShownBox::kInput);
  EXPECT_EQ(ShownBoxes()[1].prompt, std::string(20, ' ')) << "the prompt is the cell's name as it stands";
  // Slot 5 of 20 characters begins at byte 100.
  EXPECT_EQ(folder.Read("equipment/icons.str").substr(100, 20), "Tiger               ");
  const std::string named = folder.Read("equipment/icons.str");
  ClickOn(*Form3->Picture2, vbRightButton, 60 + 5, 5);
  ASSERT_EQ(ShownBoxes().size(), 3u);
  EXPECT_EQ(ShownBoxes()[2].prompt, "One                 ");
  EXPECT_EQ(folder.Read("equipment/icons.str"), named) << "Cancel changes nothing";
  MouseMoveOn(*Form3->Picture2, 305, 5);
  EXPECT_EQ(Form3->Caption(), "Icon number  5(305,5) Tiger               ");
}

// The icon size of the hex geometry file counts the cells for picking and for the preview alike.
TEST(IconPicker, OneCellSizeForPickingAndThePreview) {
  EditorFolder folder;
  // The hex size and the icon size differ on purpose: at (20,45) cells of 50 x 40 give row 1, cell
  // 12, while 60 x 50 would give row 0, cell 0.
  folder.Write("data/hex_info.txt", "\"hex width\",60\r\n\"hex height\",50\r\n\"top\",30\r\n\"icon width\",50\r\n"
                                    "\"icon height\",40\r\n");
  folder.WritePair("equipment/test", kTwo);
  ASSERT_TRUE(WriteCellSheet(folder / "equipment/icons.bmp", 12, 3, 50, 40));
  folder.OpenInWindow(kTwo);
  OpenThroughDialog(folder, "equipment", "test.eqp");
  // The sheet is 600 pixels wide, which makes 12 cells of 50 but only 10 of 60.
  EXPECT_EQ(eqp_icons_per_row, 12);
  ClickControl(*Form1->Command8);
  ClickOn(*Form3->Picture2, vbLeftButton, 20, 45);  // row 1, column 0 of 50 x 40 cells
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 23), 12);
  EXPECT_EQ(PreviewColour(), CellColour(12));
  MouseMoveOn(*Form3->Picture2, 60, 0);
  EXPECT_EQ(Form3->Caption().substr(0, 15), "Icon number  1(");
}

// A set without a sheet of its own falls back to the default sheet and says so; its names file is
// made beside the e-file, and each set opened has its own.
TEST(IconPicker, EachSetHasItsOwnNamesFile) {
  EditorFolder folder;
  WriteSet(folder);
  folder.WritePair("other/test", kTwo);
  Form1->Show();
  OpenThroughDialog(folder, "equipment", "test.eqp");
  EXPECT_EQ(icon_names.Path(), folder / "equipment/icons.str");
  OpenThroughDialog(folder, "other", "test.eqp");
  // The whole list is compared, so this also shows that opening the first set, which has its own
  // sheet, reported nothing.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Using " + DefaultIconSheetPath() + " icon file."});
  EXPECT_EQ(Form3->Picture2->PictureWidth(), 1200);
  EXPECT_EQ(Form3->Picture2->PictureHeight(), 1200);
  EXPECT_EQ(icon_names.Path(), folder / "other/icons.str");
  EXPECT_TRUE(folder.Exists("other/icons.str"));
  // Cell 0 was "Zero" in the first set, so blanks here show that its names did not carry over.
  EXPECT_EQ(icon_names.Name(0), std::string(20, ' '));
}

TEST(IconPicker, AMissingDefaultSheetIsNamed) {
  EditorFolder folder;
  // The sheet has to go before Form1 is shown, because the picker comes up with that window and
  // loads the default sheet then.
  std::filesystem::remove(folder / "default/equipment/icons.bmp");
  Form1->Show();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(DefaultIconSheetPath()), std::string::npos) << Messages()[0];
  EXPECT_FALSE(Form3->Picture2->HasPicture());
  MouseMoveOn(*Form3->Picture2, 0, 0);
  ClickOn(*Form3->Picture2, vbRightButton, 0, 0);
  EXPECT_EQ(Messages().size(), 1u) << "an empty picker does nothing";
}

TEST(IconPicker, ACombinedIconNumberIsSplitIntoItsTwoFields) {
  EditorFolder folder;
  WriteSet(folder);
  folder.OpenInWindow(kTwo);
  OpenThroughDialog(folder, "equipment", "test.eqp");
  struct Row { const char* text; const char* low; const char* high; };
  // The fields hold the number split by 255, so 300 becomes 45 and 1, and 255 becomes 0 and 1,
  // while the label keeps the combined number as given.
  for (const Row row : {Row{"300", " 45", " 1"}, {"255", " 0", " 1"}, {"254", " 254", " 0"}}) {
    Form1->ShowSplitIconNumber(row.text);
    EXPECT_EQ(Form1->Text1[23]->Text(), row.low) << row.text;
    EXPECT_EQ(Form1->Text1[24]->Text(), row.high) << row.text;
    EXPECT_EQ(Form1->Label22->Caption(), row.text);
  }
  // Cell 25 lies on the 40-cell sheet, at row 1, column 5, unlike the three numbers above, so its
  // colour can be checked in the preview.
  Form1->ShowSplitIconNumber("25");
  EXPECT_EQ(PreviewColour(), CellColour(25)) << "the combined number's cell";
}

}  // namespace
