// Icons out of the editor as a person works them: "Export Icon" saves the preview as a picture named
// after the record, "Create Icon List" writes iconlist.txt, and F10 moves every icon number up by 256.

#include <gtest/gtest.h>

#include "equipeditor/icon_list.h"
#include "equipeditor/icon_picker_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/paths.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/equipeditor/icon_sheet_fixture.h"

namespace {

// The window with the pair open and a sheet of 10 x 2 cells loaded into the picker.
void OpenWithSmallSheet(const EditorFolder& folder, const std::vector<PairRecord>& records) {
  ASSERT_TRUE(WriteCellSheet(folder / "sheet.bmp", 10, 2));
  folder.OpenInWindow(records);
  std::string sheet = folder / "sheet.bmp";
  Form3->LoadNewBmp(sheet, folder / "equipment");
  Form1->displayicon();
}

TEST(ExportIcon, SavesThePreviewNamedAfterTheRecordInTheProgramFolder) {
  EditorFolder folder;
  OpenWithSmallSheet(folder, {{"Tank\\Mk II.", {{23, 7}}}});
  ClickControl(*Form1->Command13);
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(folder.Exists("Tank-Mk II-.bmp")) << "a backslash writes into no sub-folder";
  Surface saved;
  ASSERT_TRUE(saved.Load(folder / "Tank-Mk II-.bmp"));
  EXPECT_EQ(saved.Width(), 60);
  EXPECT_EQ(saved.Height(), 50);
  EXPECT_EQ(saved.GetPixel(30, 25), CellColour(7));
  EXPECT_EQ(eqp_record_name, "Tank\\Mk II.") << "the name in memory is trimmed";

  // Asked before it is overwritten; No (the default) leaves it and says nothing more.
  folder.Write("Tank-Mk II-.bmp", "kept");
  eqp_record_name = "Tank\\Mk II.";
  ClickControl(*Form1->Command13);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Overwrite " + folder / "Tank-Mk II-.bmp" + " ?");
  EXPECT_EQ(ShownBoxes()[0].buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(folder.Read("Tank-Mk II-.bmp"), "kept");
  ScriptMsgBoxAnswers({vbYes});
  ClickControl(*Form1->Command13);
  EXPECT_EQ(ShownBoxes().size(), 2u);
  EXPECT_NE(folder.Read("Tank-Mk II-.bmp"), "kept");
}

TEST(ExportIcon, ANameNoFileMayHoldIsSavedAsTemp) {
  EditorFolder folder;
  OpenWithSmallSheet(folder, {{"Flak 38: Quad", {{23, 3}}}});
  ClickControl(*Form1->Command13);
  const std::string temp = GamePath("\\temp.bmp");
  EXPECT_EQ(Messages(), std::vector<std::string>{"An error occured trying to save this file.\rProbable naming "
                                                 "convention error.\rBitmap saved as " + temp});
  Surface saved;
  ASSERT_TRUE(saved.Load(temp));
  EXPECT_EQ(saved.GetPixel(1, 1), CellColour(3));
  EXPECT_FALSE(folder.Exists("Flak 38: Quad.bmp"));
}

// With no file open there is no icon to export: the button says so and writes no picture, not even the
// fallback temp.bmp with its message of a naming fault.
TEST(ExportIcon, WithNoFileOpenSaysSoAndWritesNothing) {
  EditorFolder folder;
  Form1->Show();
  ClickControl(*Form1->Command13);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No equipment file is open."});
  EXPECT_FALSE(folder.Exists("temp.bmp"));
  EXPECT_FALSE(folder.Exists(".bmp"));
}

TEST(IconListCommand, WritesTheListOfTheSheetsCells) {
  EditorFolder folder;
  EditorFolder::UseNations(2);
  OpenWithSmallSheet(folder, {{"Averages", {{23, 4}}}, {"Rifles", {{23, 4}, {44, 2}, {40, 12}}}, {"Tank", {{23, 19}}}});
  PickMenu(*Form1->IconList);
  EXPECT_EQ(Messages(), std::vector<std::string>{"'" + IconListPath() + "' created."});
  EXPECT_FALSE(Form1->Label21->Visible());
  EXPECT_EQ(Form1->Label21->Caption(), "checking Icon # 19 of 19");
  const std::string list = folder.Read("iconlist.txt");
  EXPECT_NE(list.find("Units using icon # 4\r\nRifles              Nation 2\r\nUnits using icon # 5\r\n"), std::string::npos);
  EXPECT_NE(list.find("Units using icon # 19\r\nTank                \r\nBig Icons\r\n"), std::string::npos);
  EXPECT_EQ(list.find("Averages"), std::string::npos);
  // The list fill gave Rifles its origin, nation 2.
  EXPECT_TRUE(list.ends_with("0012: Rifles              Nation 2:  dates 0/0-0\r\n"
                             "0000: Tank                Any Nation : dates 0/0-0\r\n"));
}

TEST(NewIconNumber, F10RaisesEveryRecordsIcon) {
  EditorFolder folder;
  OpenWithSmallSheet(folder, {{"Averages", {{23, 0}}}, {"Rifles", {{23, 10}}}, {"Tank", {{23, 2}}}});
  SendKey(*Form1->Text1[3], vbKeyF10);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 23), 256);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 23), 266);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 23), 258);
  EXPECT_EQ(Form1->Text1[23]->Text(), " 256") << "the shown record follows";
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
