#include "equipeditor/country_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

const std::vector<std::string> kClasses = {"Infantry", "Tank", "Artillery"};

// Records of three classes: generic infantry and tanks, Alvora's own infantry, Belmark's own artillery,
// a tank of cost 0, a tank of a nation beyond the nations file and one of a class the file does not name.
const std::vector<PairRecord> kListRecords = {
    {"Averages", {{kCost, 10}}},
    {"Militia", {{kCost, 10}}},
    {"Alvoran Rifles", {{kCost, 5}, {kN1, 2}}},
    {"Alvoran Prototype", {{kClass, 1}, {kN1, 2}}},
    {"Tankette", {{kClass, 1}, {kCost, 8}}},
    {"Levy", {{kCost, 7}}},
    {"Lost Tank", {{kClass, 1}, {kCost, 9}, {kN1, 9}}},
    {"Odd Class", {{kClass, 5}, {kCost, 10}}},
    {"Belmark Guns", {{kClass, 2}, {kCost, 3}, {kN1, 3}}},
};

std::vector<EquipmentRecord> Records(const std::vector<PairRecord>& pairs) {
  const std::string efile = EfileBytes(pairs);
  std::vector<EquipmentRecord> records;
  for (size_t n = 0; n < pairs.size(); ++n) records.push_back(EquipmentRecord::FromBytes(efile.substr(152 * n, 152)));
  return records;
}

}  // namespace

// Each class of a nation's list names the nation's own records of cost above 0 when it has any, else
// the generic ones; the generic list names the generic records; a nation without records of its own
// holds none; every class has its section, empty ones too; the titles are the rows of the nation list.
TEST(CountryLists, BuiltClassByClass) {
  EditorFolder folder;
  folder.LoadNations({"Corvenia", "Alvora", "Belmark"});
  const std::vector<CountryList> lists = BuildCountryLists(Records(kListRecords), kClasses);
  ASSERT_EQ(lists.size(), 4u);
  const struct {
    int16_t nation;
    const char* file;
    bool own;
    const char* text;
  } expected[] = {
      {0, "basic.eqs", true, "Any\r\nInfantry\r\n1\r\n5\r\n-1\r\nTank\r\n4\r\n6\r\n-1\r\nArtillery\r\n-1\r\n"},
      {2, "Alvora.eqs", true, "Alvora( 2)\r\nInfantry\r\n2\r\n-1\r\nTank\r\n4\r\n6\r\n-1\r\nArtillery\r\n-1\r\n"},
      {3, "Belmark.eqs", true, "Belmark( 3)\r\nInfantry\r\n1\r\n5\r\n-1\r\nTank\r\n4\r\n6\r\n-1\r\nArtillery\r\n8\r\n-1\r\n"},
      {1, "Corvenia.eqs", false, "Corvenia( 1)\r\nInfantry\r\n1\r\n5\r\n-1\r\nTank\r\n4\r\n6\r\n-1\r\nArtillery\r\n-1\r\n"},
  };
  for (size_t i = 0; i < lists.size(); ++i) {
    EXPECT_EQ(lists[i].nation, expected[i].nation) << i;
    EXPECT_EQ(lists[i].file_name, expected[i].file) << i;
    EXPECT_EQ(lists[i].holds_own, expected[i].own) << i;
    EXPECT_EQ(lists[i].text, expected[i].text) << i;
  }
  // An e-file of record 0 alone: the generic list's titles and class lines only, and no nation list.
  const std::vector<CountryList> alone = BuildCountryLists(Records({kListRecords[0]}), kClasses);
  EXPECT_EQ(alone[0].text, "Any\r\nInfantry\r\n-1\r\nTank\r\n-1\r\nArtillery\r\n-1\r\n");
  for (size_t i = 1; i < alone.size(); ++i) EXPECT_FALSE(alone[i].holds_own);
}

// A nation's name becomes its file name with case and blanks kept, but nothing in it can lead out of the
// temp folder or make a name the file system refuses.
TEST(CountryLists, FileNamesStayInTheTempFolder) {
  const struct {
    int16_t nation;
    const char* name;
    const char* file;
  } cases[] = {
      {0, "Alvora", "basic.eqs"},
      {1, "New Alvora", "New Alvora.eqs"},
      {2, "..\\..\\run", ".._.._run.eqs"},
      {3, "C:/x", "C__x.eqs"},
      {4, "a*b?\"c\"<d>|e\tf", "a_b__c__d__e_f.eqs"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountryListFileName(c.nation, c.name), c.file) << c.name;
}

// The command writes the lists into the temp folder it creates, deletes the list of a nation that has
// no records of its own left, keeps lists of nations no longer in the file, and writes a nation whose
// name holds path characters inside the folder.
TEST(CountryLists, WrittenIntoTheTempFolder) {
  EditorFolder folder;
  folder.LoadNations({"Corvenia", "Alvora", "..\\Bel:mark"});
  folder.WritePair("equipment/dvteqp", kListRecords);
  Form1->open_eqp();
  folder.Write("temp/Corvenia.eqs", "old\r\n");
  folder.Write("temp/Gone.eqs", "gone\r\n");
  std::filesystem::remove_all(folder / "temp");
  WriteCountryEquipmentLists(kClasses);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "temp")) << "made when missing";

  folder.Write("temp/Corvenia.eqs", "old\r\n");
  folder.Write("temp/Gone.eqs", "gone\r\n");
  WriteCountryEquipmentLists(kClasses);
  EXPECT_EQ(folder.Read("temp/basic.eqs").substr(0, 5), "Any\r\n");
  EXPECT_EQ(folder.Read("temp/Alvora.eqs").substr(0, 12), "Alvora( 2)\r\n");
  EXPECT_EQ(folder.Read("temp/.._Bel_mark.eqs").substr(0, 17), "..\\Bel:mark( 3)\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "temp/Corvenia.eqs"));
  EXPECT_EQ(folder.Read("temp/Gone.eqs"), "gone\r\n");
  EXPECT_EQ(Form1->Label21->Caption(), " ");
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(current_record, 0) << "the window shows the record it showed before";
}

// What the nation update takes from a list: its title, then every cell that is a whole number of 1 or
// more, with its line; class names are names even when they begin with digits.
TEST(CountryLists, ListedRecordNumbers) {
  EditorFolder folder;
  const std::string path = folder.Write("x.eqs", "alvora\r\n88mm Guns\r\n12\r\n 7 \r\n0\r\n-1\r\n1943\r\n3.5,4\r\n-1\r\n");
  const ListedRecordNumbers listed = ReadListedRecordNumbers(path);
  EXPECT_EQ(listed.title, "alvora");
  const std::vector<std::pair<int64_t, int>> expected = {{12, 3}, {7, 4}, {1943, 7}, {4, 8}, {4, 8}};
  ASSERT_EQ(listed.entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(listed.entries[i].number, expected[i].first) << i;
    EXPECT_EQ(listed.entries[i].line, expected[i].second) << i;
  }
  EXPECT_TRUE(ReadListedRecordNumbers(folder.Write("empty.eqs", "")).entries.empty());
}

namespace {

// A game folder with the nations Alvora, Belmark and Corvenia, an e-file of six records in its
// equipment folder, opened as "File Open" does.
class NationUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("default/nations/nations.txt", "3\r\nAlvora,5\r\nBelmark,7\r\nCorvenia,9\r\n");
    folder_.WritePair("default/equipment/dvteqp", {{"Averages", {}},
                                                   {"Free Rifles", {}},
                                                   {"Alvoran Tank", {{kN1, 1}, {kN2, 3}}},
                                                   {"Belmark Gun", {{kN1, 2}, {kN2, 1}}},
                                                   {"Corvenian Car", {{kN1, 3}, {kN2, 0}}},
                                                   {"Drusian Ship", {{kN1, 2}, {kN2, 2}}},
                                                   {"Belmark Car", {{kN1, 2}, {kN2, 1}}}});
    OpenEquipmentFileWithNations(efile_path);
  }
  void List(const std::string& name, const std::string& text) { folder_.Write("default/equipment/" + name, text); }
  int16_t Field(int n, int k) const { return FieldOf(folder_.Read("default/equipment/dvteqp.eqp"), n, k); }

  EditorFolder folder_;
};

}  // namespace

// A list whose title is a nation's name in any letter case stamps that nation into both nation fields
// of its records; one already the nation's gets its origin made the same; a record of another nation
// is asked about (Cancel the default): Yes takes it, No keeps it with its origin made the same, Cancel
// makes it any nation's (0 in both fields). The generic list and the builder's own titles name no nation.
TEST_F(NationUpdate, StampsAndAsks) {
  List("a.eqs", "alvora\r\nInfantry\r\n1\r\n2\r\n-1\r\nTank\r\n3\r\n-1\r\n");
  List("basic.eqs", "Any\r\nInfantry\r\n4\r\n5\r\n-1\r\n");
  List("c.eqs", "Alvora( 1)\r\nInfantry\r\n4\r\n5\r\n-1\r\n");
  List("d.eqs", "CORVENIA\r\nTank\r\n4\r\n5\r\n6\r\n-1\r\n");
  ScriptMsgBoxAnswers({vbNo, vbYes, vbCancel});
  UpdateNationFieldsFromEqs();

  EXPECT_EQ(Field(1, kN1), 1);  // was free
  EXPECT_EQ(Field(1, kN2), 1);
  EXPECT_EQ(Field(2, kN1), 1);  // Alvora's, origin made Alvora
  EXPECT_EQ(Field(2, kN2), 1);
  EXPECT_EQ(Field(3, kN1), 2);  // asked in the Alvora list, No: its origin made its own
  EXPECT_EQ(Field(3, kN2), 2);
  EXPECT_EQ(Field(4, kN1), 3);  // Corvenia's, origin made Corvenia
  EXPECT_EQ(Field(4, kN2), 3);
  EXPECT_EQ(Field(5, kN1), 3);  // asked in the Corvenia list, Yes
  EXPECT_EQ(Field(5, kN2), 3);
  EXPECT_EQ(Field(6, kN1), 0);  // asked in the Corvenia list, Cancel: any nation's
  EXPECT_EQ(Field(6, kN2), 0);

  const std::vector<ShownBox>& boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].prompt, "Belmark Gun\rCurrently assigned to Belmark\rchange to Alvora\rCancel = Change to any nation (0)");
  EXPECT_EQ(boxes[0].buttons, vbYesNoCancel + vbDefaultButton3);
  EXPECT_EQ(boxes[1].prompt.substr(0, 13), "Drusian Ship\r");
  EXPECT_EQ(boxes[2].prompt, "Belmark Car\rCurrently assigned to Belmark\rchange to Corvenia\rCancel = Change to any nation (0)");
  EXPECT_EQ(Form1->ShownRecord(), 0) << "the window shows again the record it showed before the questions";
  EXPECT_EQ(Form1->Text1[0]->Text(), "Averages            ");
}

// Each answer to the question about a record of another nation, as a person gives it: Yes takes the
// record for the list's nation, No keeps its nation and makes its origin the same, Cancel and the box
// closed (its default button) make it any nation's in both fields, so that a later list takes it
// without asking.
TEST_F(NationUpdate, EachAnswerSetsBothNationFields) {
  List("a.eqs", "Alvora\r\nTank\r\n3\r\n4\r\n5\r\n6\r\n-1\r\n");
  List("b.eqs", "Belmark\r\nTank\r\n5\r\n-1\r\n");
  ScriptMsgBoxAnswers({vbYes, vbNo, vbCancel});  // the fourth question finds no answer: its default
  UpdateNationFieldsFromEqs();
  const struct {
    int record;
    const char* asked;  // the question's first two lines
    int n1, n2;         // the nation fields afterwards
  } cases[] = {
      {3, "Belmark Gun\rCurrently assigned to Belmark", 1, 1},      // Yes
      {4, "Corvenian Car\rCurrently assigned to Corvenia", 3, 3},   // No
      {5, "Drusian Ship\rCurrently assigned to Belmark", 2, 2},     // Cancel, then Belmark's list: no question
      {6, "Belmark Car\rCurrently assigned to Belmark", 0, 0},      // the default button
  };
  const std::vector<ShownBox>& boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(boxes[i].prompt, std::string(c.asked) + "\rchange to Alvora\rCancel = Change to any nation (0)") << c.record;
    EXPECT_EQ(boxes[i].buttons, vbYesNoCancel + vbDefaultButton3) << c.record;
    EXPECT_EQ(Field(c.record, kN1), c.n1) << c.record;
    EXPECT_EQ(Field(c.record, kN2), c.n2) << c.record;
  }
  EXPECT_EQ(boxes[2].answer, vbCancel);
  EXPECT_EQ(boxes[3].answer, vbCancel) << "the default button of the question is Cancel";
}

// A class name that begins with digits is no record number, and a number past the file's end is
// neither read nor written but reported with its file and line; records before and after it are still
// stamped.
TEST_F(NationUpdate, NamesAreNoNumbersAndTheFileDoesNotGrow) {
  List("b.eqs", "Belmark\r\n88mm Guns\r\n1\r\n-1\r\n2 cm Flak\r\n40\r\n70000\r\n-1\r\nTank\r\n5\r\n-1\r\n");
  const std::string before = folder_.Read("default/equipment/dvteqp.eqp");
  UpdateNationFieldsFromEqs();
  EXPECT_EQ(folder_.Read("default/equipment/dvteqp.eqp").size(), before.size());
  EXPECT_EQ(Field(1, kN1), 2);
  EXPECT_EQ(Field(5, kN2), 2);
  const std::vector<ShownBox>& boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "only the report: record 5 already is Belmark's";
  EXPECT_EQ(boxes[0].prompt, folder_ / "default/equipment/b.eqs" +
                                 ": line 6 names record 40 (and 1 more lines), beyond the last record 6 of " +
                                 efile_path + "; passed over.");
}
