// The menu commands of the equipment for purchase and of the comma-separated exchange, used as a person
// uses them: from the menus, with the files picked in "File Open".

#include <gtest/gtest.h>

#include "equipeditor/editor_state.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

const std::vector<PairRecord> kPurchaseRecords = {
    {"Averages", {}},
    {"Rifles", {{kSoft, 4}, {kCost, 40}, {kN1, 1}, {kN2, 1}}},
    {"Tank", {{kClass, 1}, {kSoft, 10}, {kCost, 90}}},
};

// Loads the file `name` of `folder` in the open "File Open" dialog.
void LoadInFileOpen(const std::string& folder, const std::string& name) {
  ASSERT_TRUE(Form5.Loaded() && Form5->Visible());
  Form5->Dir1->SetPath(folder);
  Form5->Text1->SetText(name);
  ClickControl(*Form5->Command1);
}

}  // namespace

// "Create .csv File", then "Create .eqp from .csv " with the file picked in "File Open", makes and opens
// the same file in the temp folder; a column-mapped choice cancelled in the dialog before does not
// turn the next import into a column-mapped one. "Import BGT .csv" reads its file column-mapped, after
// asking before it replaces the pair the first import left.
TEST(ExchangeCommands, ExportAndImportsFromTheMenus) {
  EditorFolder folder;
  folder.LoadNations({"Alvora"});
  folder.OpenInWindow(kPurchaseRecords);
  PickMenu(*Form1->MakeCSV);
  ASSERT_EQ(Messages(), std::vector<std::string>{"file saved as " + folder / "dvteqp.csv"});

  PickMenu(*Form1->mBGT_Import);
  ClickControl(*Form5->Command3);  // Cancel
  PickMenu(*Form1->CreateEqp);
  EXPECT_EQ(wanted_file_kind, ".csv");
  LoadInFileOpen(folder.Path(), "dvteqp.csv");
  EXPECT_EQ(Messages().back(), "new file created as " + folder / "temp/dvteqp.eqp");
  EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), EfileBytes(kPurchaseRecords));
  EXPECT_EQ(Form1->Caption(), folder / "temp/dvteqp.eqp");
  EXPECT_EQ(Form1->Text1[0]->Text(), "Averages            ");

  folder.Write("bgt.csv", "Name00,Nation44,Cost22,-1\r\nCar,Alvora,30,\r\n");
  PickMenu(*Form1->mBGT_Import);
  EXPECT_EQ(csv_import_mode, 1);
  ScriptMsgBoxAnswers({vbYes, vbYes});
  LoadInFileOpen(folder.Path(), "bgt.csv");
  EXPECT_EQ(csv_import_mode, 0);
  // (the new file's open gives the car Alvora for its origin too)
  EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), EfileBytes({{"Car", {{kCost, 30}, {kN1, 1}, {kN2, 1}}}}));
  EXPECT_EQ(last_record, 0);
}

// "Figure Unit Cost" prices every record and shows record 0 with its averages; "Create Country EQS
// files" writes the lists and leaves the window on the record it showed.
TEST(PurchaseCommands, CostsAndListsFromTheMenus) {
  EditorFolder folder;
  folder.LoadNations({"Alvora"});
  folder.OpenInWindow(kPurchaseRecords);
  Form1->Text33->SetText("2");
  ClickControl(*Form1->Command5);
  ScriptMsgBoxAnswers({vbYes});  // the costs the records hold may go
  PickMenu(*Form1->mAverageFactors);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "new unit cost applied.");
  EXPECT_EQ(FieldOf(folder.Efile(), 1, kCost), 4 + 12);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, kCost), 10);
  EXPECT_EQ(Form1->Text33->Text(), " 0");
  EXPECT_EQ(Form1->Text1[kSoft]->Text(), " 7");

  Form1->Text33->SetText("2");
  ClickControl(*Form1->Command5);
  PickMenu(*Form1->mCreateEQS);
  EXPECT_EQ(folder.Read("temp/Alvora.eqs").substr(0, 12), "Alvora( 1)\r\n");
  EXPECT_TRUE(folder.Exists("temp/basic.eqs"));
  EXPECT_EQ(Form1->Text1[0]->Text(), "Tank                ");
  EXPECT_EQ(Form1->Label21->Caption(), " ");
}

// Without class names the lists would hold their titles alone, so none is written.
TEST(PurchaseCommands, NoListsWithoutClassNames) {
  EditorFolder folder;
  std::filesystem::remove(folder / "data/classnames.txt");
  folder.OpenInWindow(kPurchaseRecords);
  const size_t mark = Messages().size();  // the window's own report of the missing file
  PickMenu(*Form1->mCreateEQS);
  ASSERT_EQ(Messages().size(), mark + 1);
  EXPECT_EQ(Messages().back(), folder / "data/classnames.txt" + ": no class names are loaded, so no equipment list was written.");
  EXPECT_FALSE(folder.Exists("temp/basic.eqs"));
}
