// The passes as a person starts them from the record editor window: the menu entries, the questions of
// "Swap Nation Numbers" with the answers it refuses, and F12.

#include <gtest/gtest.h>

#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

const std::vector<PairRecord> kBatchRecords = {
    {"Averages", {{1, 0}, {16, 3}, {44, 5}, {45, 5}}},
    {"Rifles", {{1, 0}, {16, 3}, {44, 5}, {45, 9}}},
    {"Carrier", {{1, 14}, {16, 6}, {41, 12}, {44, 7}, {45, 5}}},
};

TEST(BatchPassCommands, MenusRunThePassesAndTheShownRecordFollows) {
  EditorFolder folder;
  folder.OpenInWindow(kBatchRecords);
  ScriptMsgBoxAnswers({vbYes, vbYes});  // the sounds and icons of the records may go
  PickMenu(*Form1->mSounds);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 31), 614);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 32), 2076);
  EXPECT_EQ(Form1->Text1[31]->Text(), " 1001") << "record 0, shown, has its new sounds";
  PickMenu(*Form1->mCheckStuff);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 41), 192);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 41), 192);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 41), 12);
  EXPECT_EQ(Form1->Text1[41]->Text(), " 192");
  EXPECT_EQ(Messages().size(), 2u) << "the two questions, and no closing message";

  ScriptInputBoxAnswers({"5", "9"});
  PickMenu(*Form1->mSwapNations);
  ASSERT_EQ(ShownBoxes().size(), 4u);
  EXPECT_EQ(ShownBoxes()[2].prompt, "Current Nation Number");
  EXPECT_EQ(ShownBoxes()[3].prompt, "New Nation Number");
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 44), 5) << "record 0 is left alone";
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 44), 9);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 9);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 44), 7);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 45), 9);
}

// A pass from the menu that would replace values a person set by hand asks first, naming what it sets
// and how many records lose theirs: No leaves every byte of the file, and so does Enter (No is the
// default, so a person who presses Enter without reading keeps the file); Yes runs it, and a second run
// that changes nothing asks nothing.
TEST(BatchPassCommands, APassAsksBeforeItReplacesValuesSetByHand) {
  struct Row {
    Menu* RecordEditorWindow::*menu;  // the pass's menu entry
    int field;                        // the field typed into record 1 by hand
    const char* question;             // what the pass asks
  };
  const Row rows[] = {
      {&RecordEditorWindow::mSounds, 31,
       "Assign Default Sounds sets the sounds (fields 31 to 34) of every record from its class and move mode; 3 "
       "records hold other values now, which are lost. Continue ?"},
      {&RecordEditorWindow::mCheckStuff, 41,
       "Check Stuff sets the cavalry icon (field 41) of every class 0 record from its nation; 2 records hold other "
       "values now, which are lost. Continue ?"},
      {&RecordEditorWindow::mAverageFactors, kCost,
       "Figure Unit Cost sets the cost (field 22) of every record from its other fields; 2 records hold other values "
       "now, which are lost. It also sets record 0 (\"Averages\") to the averages of the other records, whose fields "
       "1, 41, 44 and 45 hold other values now, which are lost too. Continue ?"},
  };
  for (const Row& row : rows) {
    EditorFolder folder;
    folder.OpenInWindow(kBatchRecords);
    Form1->Text33->SetText("1");
    ClickControl(*Form1->Command5);
    Form1->Text1[row.field]->SetText("77");
    ClickControl(*Form1->Command3);
    ASSERT_EQ(FieldOf(folder.Efile(), 1, row.field), 77);
    const std::string efile = folder.Efile();
    Menu& menu = *(Form1.operator->()->*row.menu);

    ScriptMsgBoxAnswers({vbNo});
    PickMenu(menu);
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{row.question});
    EXPECT_TRUE(folder.Efile() == efile) << "No changed the file: " << row.question;
    PickMenu(menu);  // answered with Enter
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{row.question, row.question}));
    EXPECT_TRUE(folder.Efile() == efile) << "Enter changed the file: " << row.question;

    ScriptMsgBoxAnswers({vbYes});
    PickMenu(menu);
    EXPECT_NE(FieldOf(folder.Efile(), 1, row.field), 77) << row.question;
    const size_t shown = MessageBoxTexts().size();
    PickMenu(menu);
    EXPECT_EQ(MessageBoxTexts().size(), shown + (row.field == kCost ? 1 : 0))
        << "nothing left to replace, no question (only the cost pass's closing message): " << row.question;
  }
}

// Answers that are not nation numbers are refused and change no byte; an empty answer or a new number
// of 0 ends the pass quietly.
TEST(BatchPassCommands, SwapRefusesAnswersThatAreNoNumbers) {
  struct Case { std::vector<std::string> answers; const char* message; };
  for (const Case& c : {Case{{"abc"}, "\"abc\" is not a nation number, so no record was changed."},
                        Case{{"5", "nine"}, "\"nine\" is not a nation number, so no record was changed."},
                        Case{{"5", "9.5"}, "\"9.5\" is not a nation number, so no record was changed."},
                        Case{{""}, nullptr}, Case{{"5", ""}, nullptr}, Case{{"5", "0"}, nullptr}}) {
    EditorFolder folder;
    folder.OpenInWindow({{"Averages", {}}, {"Any", {{44, 0}}}, {"Five", {{44, 5}}}});
    const std::string efile = folder.Efile(), names = folder.Names();
    ScriptInputBoxAnswers(c.answers);
    PickMenu(*Form1->mSwapNations);
    EXPECT_EQ(MessageBoxTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.answers.back();
    EXPECT_EQ(folder.Efile(), efile) << c.answers.back();
    EXPECT_EQ(folder.Names(), names);
  }
}

TEST(BatchPassCommands, PassesWithNoFileOpenSaySo) {
  EditorFolder folder;
  Form1->Show();
  for (Menu* menu : {Form1->mSounds, Form1->mCheckStuff, Form1->mSwapNations}) {
    const size_t mark = Messages().size();
    PickMenu(*menu);
    ASSERT_EQ(Messages().size(), mark + 1) << menu->Caption();
    EXPECT_EQ(Messages().back(), "No equipment file is open.");
  }
  EXPECT_TRUE(std::none_of(ShownBoxes().begin(), ShownBoxes().end(),
                           [](const ShownBox& box) { return box.kind == ShownBox::kInput; }))
      << "no question is asked when nothing can be changed";
}

// F12 reads every record at the older spacing and changes nothing, not even what a save would write.
TEST(BatchPassCommands, F12ChangesNothing) {
  EditorFolder folder;
  folder.OpenInWindow({{"Averages", {{0, 3}, {1, 2}}}, {"Rifles", {{0, 4}, {1, 0}}}, {"Tank", {{0, 5}, {1, 1}}}});
  const std::string efile = folder.Efile(), names = folder.Names();
  const EquipmentRecord buffer = eqp_record;
  SendKey(*Form1->Text1[3], vbKeyF12);
  EXPECT_EQ(eqp_record, buffer);
  ClickControl(*Form1->Command3);
  EXPECT_EQ(folder.Efile(), efile) << "a save after the scan writes the shown record as it was";
  EXPECT_EQ(folder.Names(), names);
}

}  // namespace
