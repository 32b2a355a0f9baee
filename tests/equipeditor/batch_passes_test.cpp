// The passes over the whole e-file, each as a table of records before and after: default sounds, the
// cavalry icons of "Check Stuff", nation numbers swapped, icon numbers raised by 256.

#include <gtest/gtest.h>

#include "equipeditor/default_sounds.h"
#include "equipeditor/record_passes.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// One record of a pass's table: the fields it starts with and the fields the pass must leave.
struct PassCase {
  std::map<int, int> before;  // field number to value
  std::map<int, int> after;   // fields whose values the pass must leave (others as before)
};

// Writes the records (record 0 first) as a pair, opens it, runs `pass`, and checks every field of
// every record: the listed ones as the table says, all others as they were.
void CheckPass(const std::vector<PassCase>& cases, const std::function<bool()>& pass) {
  EditorFolder folder;
  std::vector<PairRecord> records;
  for (size_t n = 0; n < cases.size(); ++n) records.push_back({"Unit " + std::to_string(n), cases[n].before});
  folder.WritePair("equipment/pass", records);
  ASSERT_TRUE(OpenEquipmentPair());
  const std::string names_before = folder.Read("equipment/pass.txt");
  EXPECT_TRUE(pass());
  const std::string efile = folder.Read("equipment/pass.eqp");
  ASSERT_EQ(efile.size(), 152 * cases.size());
  for (size_t n = 0; n < cases.size(); ++n) {
    for (int k = 0; k < 76; ++k) {
      std::map<int, int> expected = cases[n].before;
      for (const auto& [field, value] : cases[n].after) expected[field] = value;
      const int want = expected.contains(k) ? expected[k] : 0;
      EXPECT_EQ(FieldOf(efile, static_cast<int>(n), k), want) << "record " << n << " field " << k;
    }
  }
  EXPECT_EQ(folder.Read("equipment/pass.txt"), names_before) << "a pass writes no name";
}

TEST(SoundTables, FollowTheClassAndMoveModeTables) {
  struct Row { int unit_class, mode, attack, move; };
  for (const Row row : {Row{14, 6, 2076, 614}, {9, 5, 2018, 509}, {3, 8, 2051, 0}, {0, 3, 2002, 1001},
                        {12, 6, 2029, 613}, {8, 5, 2018, 508}, {10, 5, 2026, 510}, {16, 5, 2072, 516},
                        {20, 9, 2072, 1218}, {11, 7, 2041, 1034}, {5, 4, 2046, 1054}, {21, 0, 0, 1004},
                        {-1, 10, 0, 0}}) {
    EXPECT_EQ(ClassSound(row.unit_class), row.attack) << "class " << row.unit_class;
    EXPECT_EQ(MoveSound(row.mode, row.unit_class), row.move) << "class " << row.unit_class << " mode " << row.mode;
  }
}

TEST(BatchPasses, DefaultSoundsRewriteFields31To34OfEveryRecord) {
  EditorFolder::UseNations(3);
  CheckPass(
      {
          // record 0, the averages record, is included
          {{{1, 0}, {16, 3}}, {{31, 1001}, {32, 2002}, {33, 2002}, {34, 2002}}},
          {{{1, 14}, {16, 6}, {31, 7}, {33, 9}}, {{31, 614}, {32, 2076}, {33, 2076}, {34, 2076}}},
          {{{1, 9}, {16, 5}}, {{31, 509}, {32, 2018}, {33, 2018}, {34, 2018}}},
          {{{1, 3}, {16, 8}, {31, 55}}, {{31, 0}, {32, 2051}, {33, 2051}, {34, 2051}}},
          // a class beyond the table gets no attack sound, not the record before's
          {{{1, 25}, {16, 0}, {32, 77}}, {{31, 1004}, {32, 0}, {33, 0}, {34, 0}}},
          // nations beyond the 3 loaded stay as stored: the pass writes sounds only
          {{{1, 1}, {16, 2}, {44, 7}, {45, 9}}, {{31, 1003}, {32, 2011}, {33, 2011}, {34, 2011}}},
      },
      [] { return AssignDefaultSoundsToFile(); });
}

TEST(BatchPasses, CheckStuffGivesClassZeroTheirCavalryIcon) {
  CheckPass(
      {
          {{{1, 0}, {41, 5}}, {{41, 192}}},          // record 0 like any class-0 record
          {{{1, 0}, {44, 104}}, {{41, 211}}},        // a riding nation
          {{{1, 0}, {44, 105}, {41, 211}}, {{41, 192}}},
          {{{1, 0}, {44, 3}}, {{41, 211}}},
          {{{1, 0}, {44, 0}}, {{41, 192}}},          // any nation
          {{{1, 3}, {14, 4}, {44, 3}}, {}},          // class 3 keeps its spotting as stored
          {{{1, 14}, {41, 12}, {44, 104}}, {}},      // a carrier keeps its aircraft capacity
      },
      [] { return SetCavalryIconsInFile(); });
}

TEST(BatchPasses, SwapReplacesOneNationNumberFromRecord1On) {
  CheckPass(
      {
          {{{44, 5}, {45, 5}}, {}},                  // record 0 is left alone
          {{{44, 5}, {45, 9}}, {{44, 9}}},           // replaced, not exchanged
          {{{44, 7}, {45, 5}}, {{45, 9}}},
          {{{44, 9}, {45, 9}}, {}},
          {{{44, 0}, {45, 0}}, {}},
      },
      [] { return SwapNationNumbersInFile(5, 9); });
}

TEST(BatchPasses, F10RaisesEveryIconBy256) {
  CheckPass({{{{23, 0}}, {{23, 256}}}, {{{23, 10}}, {{23, 266}}}, {{{23, -300}}, {{23, -44}}},
             {{{23, 32511}}, {{23, 32767}}}},
            RaiseIconNumbersInFile);
}

TEST(BatchPasses, F10RefusesWhenAnIconWouldPass32767AndChangesNoByte) {
  EditorFolder folder;
  folder.WritePair("equipment/pass", {{"Low", {{23, 10}}}, {"High", {{23, 32600}}}});
  ASSERT_TRUE(OpenEquipmentPair());
  const std::string before = folder.Read("equipment/pass.eqp");
  EXPECT_FALSE(RaiseIconNumbersInFile());
  EXPECT_EQ(folder.Read("equipment/pass.eqp"), before);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("1 (icon 32600)"), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_NE(ShownBoxes()[0].prompt.find("Nothing was changed."), std::string::npos);
}

TEST(BatchPasses, EachPassSaysSoWhenNoFileIsOpen) {
  EditorFolder folder;
  for (const auto& pass : std::vector<std::function<bool()>>{[] { return AssignDefaultSoundsToFile(); },
                                                             [] { return SetCavalryIconsInFile(); }, RaiseIconNumbersInFile,
                                                             [] { return SwapNationNumbersInFile(1, 2); }}) {
    ResetTestHooks();
    EXPECT_FALSE(pass());
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, "No equipment file is open.");
  }
}

TEST(BatchPasses, NationAnswersMustBeWholeNumbers) {
  struct Row { const char* answer; std::optional<int16_t> number; };
  for (const Row row : {Row{"5", 5}, {" 12 ", 12}, {"0", 0}, {"-3", -3}, {"+7", 7}, {"abc", std::nullopt},
                        {"5abc", std::nullopt}, {"5.5", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
                        {"40000", std::nullopt}, {"1 2", std::nullopt}}) {
    EXPECT_EQ(NationNumberOfAnswer(row.answer), row.number) << '"' << row.answer << '"';
  }
}

}  // namespace
