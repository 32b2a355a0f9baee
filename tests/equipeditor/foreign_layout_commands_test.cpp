// The foreign-layout files as a person makes them from the record editor window: the text listing, the
// foreign text import through "File Open", and the two export buttons with their export file.

#include <gtest/gtest.h>

#include "equipeditor/file_open_window.h"
#include "equipeditor/foreign_text_import.h"
#include "equipeditor/text_listing.h"
#include "equipeditor/unit_list_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// Field 1 is the class, so a filter on class 1 leaves Tank alone: Rifles gives no field 1 and
// counts as 0. Rifles sets fields 31 and 44 because those go to the extension file, at 0-based
// places 0 and 13.
const std::vector<PairRecord> kLayoutRecords = {
    {"Averages", {{1, 0}, {28, 1940}}},
    {"Rifles", {{1, 0}, {23, 20}, {31, 1001}, {44, 1}}},
    {"Tank", {{1, 1}, {23, 300}, {24, 1}, {45, 2}}},
};

TEST(ForeignLayoutCommands, CreateTextFileListsTheFilteredRecords) {
  EditorFolder folder;
  folder.OpenInWindow(kLayoutRecords);
  PickMenu(*Form1->SaveText);
  EXPECT_EQ(Messages(), std::vector<std::string>{"'" + TextListingPath() + "' created."});
  const std::string all = folder.Read("mordelix.txt");
  EXPECT_EQ(all.size(), 150u + 2 * 149);
  EXPECT_NE(all.find("\"    2:Tank                :  1:"), std::string::npos);
  class_filter = 1;
  PickMenu(*Form1->SaveText);
  EXPECT_EQ(folder.Read("mordelix.txt").size(), 150u + 149);
}

TEST(ForeignLayoutCommands, ReadTextFileConvertsTheChosenFile) {
  EditorFolder folder;
  folder.OpenInWindow(kLayoutRecords);
  const std::string open = efile_path;
  std::string unit = "1,Jeep";
  // Two cells are there already and cells 3 to 33 add 31, which makes the 33 cells a unit must
  // have.
  for (int c = 3; c <= 33; ++c) unit += ",1";
  folder.Write("foreign/units.dvf", unit + "\r\n");
  PickMenu(*Form1->mText);
  ASSERT_TRUE(Form5->Visible());
  EXPECT_EQ(wanted_file_kind, ".dvf");
  Form5->Dir1->SetPath(folder / "foreign");
  EXPECT_EQ(Rows(*Form5->List1), std::vector<std::string>{"units.dvf"});
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"new file created as " + NewForeignEquipmentPath()});
  // A 2-byte header and one 80-byte unit: a name of 20 bytes and 30 values of 2 bytes.
  EXPECT_EQ(folder.Read("neweqp.eqp").size(), 82u);
  EXPECT_EQ(efile_path, open) << "the open e-file stays open";
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Averages"));
}

TEST(ForeignLayoutCommands, ExportButtonsAppendToTheChosenExportFile) {
  EditorFolder folder;
  folder.OpenInWindow(kLayoutRecords);
  const std::string target = folder.Write("export/units.eqp", "\xBF\x01");

  ScriptFileDialogAnswers({""});
  ClickControl(*Form1->Command10);
  EXPECT_EQ(folder.Read("export/units.eqp").size(), 2u) << "no export file chosen: nothing written";

  // A refused name is not kept as the export file, so the next click asks again.
  ScriptFileDialogAnswers({folder.Write("export/units.bin2", "")});
  ClickControl(*Form1->Command10);
  ASSERT_EQ(MessageBoxTexts().size(), 1u);
  EXPECT_NE(MessageBoxTexts()[0].find("three-letter extension"), std::string::npos);

  ScriptFileDialogAnswers({target});
  SelectListItem(*Form4->List1, 1);
  ClickControl(*Form1->Command10);
  ClickControl(*Form1->Command10);  // the file chosen stays chosen
  // The first three clicks each open a dialog: the empty answer, the refused name and the target.
  // The fourth click reuses the target and asks nothing.
  const size_t dialogs = std::count_if(ShownBoxes().begin(), ShownBoxes().end(),
                                       [](const ShownBox& box) { return box.kind == ShownBox::kFileDialog; });
  EXPECT_EQ(dialogs, 3u);
  std::string exported = folder.Read("export/units.eqp");
  ASSERT_EQ(exported.size(), 2u + 2 * 80);
  EXPECT_EQ(exported.substr(2, 20), Slot("Rifles"));
  // Offset 22 skips the 2-byte header and the 20-byte name. The 152 zero bytes, room for 76
  // values, lengthen the short exported unit to at least a full record for FieldOf.
  EXPECT_EQ(FieldOf(exported.substr(22) + std::string(152, '\0'), 0, 22), 20) << "field 23 is the 23rd value";
  const std::string ext = folder.Read("export/units.ext");
  ASSERT_EQ(ext.size(), 60u);
  EXPECT_EQ(FieldOf(ext + std::string(152, '\0'), 0, 0), 1001);
  EXPECT_EQ(FieldOf(ext + std::string(152, '\0'), 0, 13), 1);

  ClickControl(*Form1->Command12);
  exported = folder.Read("export/units.eqp");
  // The two Rifles units from Command10 stay in front, so the new ones start at 2 + 2 * 80 = 162.
  // Unlike the listing, this export includes record 0.
  ASSERT_EQ(exported.size(), 2u + 5 * 80) << "all three records added";
  EXPECT_EQ(exported.substr(162, 20), Slot("Averages"));
  EXPECT_EQ(exported.substr(322, 20), Slot("Tank"));
  EXPECT_EQ(folder.Read("export/units.ext").size(), 150u);
  EXPECT_EQ(Form1->Text1[0]->Text(), Slot("Rifles")) << "the window still shows its record";
}

TEST(ForeignLayoutCommands, OlderDefaultsFillTheEmptySoundBoxes) {
  EditorFolder folder;
  folder.OpenInWindow({{"Ship", {{1, 12}, {16, 6}, {32, 2029}}}});
  Form1->xDefaults();
  // From index 1 on, a box's index is its field number. Only the empty 31 is filled: 32 already
  // has a sound, and that also leaves 33 at 0.
  EXPECT_EQ(Form1->Text1[31]->Text(), " 1262");
  EXPECT_EQ(Form1->Text1[32]->Text(), " 2029");
  EXPECT_EQ(Form1->Text1[33]->Text(), " 0");
}

}  // namespace
