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
  PickMenu(*Form1->mSounds);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 31), 614);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 32), 2076);
  EXPECT_EQ(Form1->Text1[31]->Text(), " 1001") << "record 0, shown, has its new sounds";
  PickMenu(*Form1->mCheckStuff);
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 41), 192);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 41), 192);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 41), 12);
  EXPECT_EQ(Form1->Text1[41]->Text(), " 192");
  EXPECT_TRUE(Messages().empty()) << "no closing message";

  ScriptInputBoxAnswers({"5", "9"});
  PickMenu(*Form1->mSwapNations);
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Current Nation Number");
  EXPECT_EQ(ShownBoxes()[1].prompt, "New Nation Number");
  EXPECT_EQ(FieldOf(folder.Efile(), 0, 44), 5) << "record 0 is left alone";
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 44), 9);
  EXPECT_EQ(FieldOf(folder.Efile(), 1, 45), 9);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 44), 7);
  EXPECT_EQ(FieldOf(folder.Efile(), 2, 45), 9);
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
