#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/equipment_lists.h"
#include "tests/support/demo_files.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/purchase_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// What the equipment editor's run meant the game to find (see tests/exchange/editor_writes_lists.cpp).
struct ExpectedLists {
  struct Class {
    std::string file;
    int number = 0;
    std::vector<int16_t> records;
  };
  struct Record {
    int number = 0;
    int class_ = 0;
    int n1 = 0;
    std::string name;
  };
  std::vector<Class> classes;
  std::vector<Record> records;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

ExpectedLists ReadExpected(const std::string& path) {
  ExpectedLists expected;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> parts = Split(line, '|');
    if (parts[0] == "list") {
      ExpectedLists::Class listed{parts[1], std::stoi(parts[2]), {}};
      if (parts.size() > 3) {
        for (const std::string& n : Split(parts[3], ',')) listed.records.push_back(static_cast<int16_t>(std::stoi(n)));
      }
      expected.classes.push_back(listed);
    } else {
      expected.records.push_back({std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3]), parts[4]});
    }
  }
  return expected;
}

std::string Slot(const std::string& name) { return (name + std::string(20, ' ')).substr(0, 20); }

}  // namespace

// The equipment editor writes the country equipment lists the game buys from: each list, read with the
// game's reader, names class by class the records the editor meant, and each of them, read from the
// equipment file with the game's reader, is of that class, of the list's nation or generic, and priced.
TEST(EditorWrittenLists, TheGameReadsTheListsTheEditorWrote) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/lists";
  const ExpectedLists expected = ReadExpected(written + "/expected.txt");
  ASSERT_FALSE(expected.classes.empty()) << written << "/expected.txt";
  TempGameFolder folder;
  folder.Write("default/equipment/dvteqp.eqp", FileText(written + "/default/equipment/dvteqp.eqp"));
  folder.Write("default/equipment/dvteqp.txt", FileText(written + "/default/equipment/dvteqp.txt"));
  equipment_set = "";
  hex_scale = 1;
  for (const char* file : {"basic.eqs", "Alvora.eqs", "Belmark.eqs", "Corvenia.eqs", "Vel_Arn.eqs"}) {
    const std::vector<EquipmentListClass> read = ReadEquipmentListFile(written + "/temp/" + file);
    std::vector<ExpectedLists::Class> classes;
    for (const auto& c : expected.classes) {
      if (c.file == file) classes.push_back(c);
    }
    ASSERT_EQ(read.size(), classes.size()) << file;
    for (size_t c = 0; c < read.size(); ++c) {
      EXPECT_EQ(read[c].numbers, classes[c].records) << file << " class " << c;
      for (int16_t n : read[c].numbers) {
        LoadEquipmentRecord(n);
        EXPECT_EQ(equipment_record(1), static_cast<int16_t>(c)) << file << " record " << n;
        EXPECT_GT(equipment_record(22), 0) << file << " record " << n;
      }
    }
  }
}

// The equipment file priced by "Figure Unit Cost" and the same file after the comma-separated round
// trip open in the game alike: every record with its name, class, nation and cost (at least 1, record 0
// aside).
TEST(EditorWrittenLists, TheGameOpensTheFileTheCsvImportMade) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/lists";
  const ExpectedLists expected = ReadExpected(written + "/expected.txt");
  ASSERT_FALSE(expected.records.empty()) << written << "/expected.txt";
  std::vector<int16_t> costs;
  for (const char* source : {"/default/equipment/", "/temp/"}) {
    TempGameFolder folder;
    folder.Write("default/equipment/dvteqp.eqp", FileText(written + source + "dvteqp.eqp"));
    folder.Write("default/equipment/dvteqp.txt", FileText(written + source + "dvteqp.txt"));
    equipment_set = "";
    hex_scale = 1;
    for (const auto& record : expected.records) {
      LoadEquipmentRecord(static_cast<int16_t>(record.number));
      EXPECT_EQ(equipment_name, Slot(record.name)) << source << record.number;
      if (record.number > 0) {  // record 0 holds the averages of the others
        EXPECT_EQ(equipment_record(1), record.class_) << source << record.number;
        EXPECT_EQ(equipment_record(44), record.n1) << source << record.number;
      }
      if (std::string(source) == "/temp/") {
        EXPECT_EQ(equipment_record(22), costs[static_cast<size_t>(record.number)]) << record.number;
      } else {
        costs.push_back(equipment_record(22));
        if (record.number > 0) {
          EXPECT_GE(equipment_record(22), 1) << record.number;
        }
      }
    }
    EXPECT_EQ(folder.Read("default/equipment/dvteqp.eqp").size(), 152u * expected.records.size()) << source;
  }
}

namespace {

class EditorWrittenPurchaseList : public PurchaseWorld {};

// The game's purchase list, built from the equipment file and the country lists the equipment editor
// wrote: each nation is offered, in list order, the records the editor listed for it, with the names
// and prices the editor wrote; a nation whose name holds a character barred from file names finds the
// list under the name the editor gave it, and a nation the editor wrote no list for buys from
// basic.eqs. After the records' last year nothing is offered.
TEST_F(EditorWrittenPurchaseList, EachNationIsOfferedWhatTheEditorListedForIt) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/lists";
  const ExpectedLists expected = ReadExpected(written + "/expected.txt");
  ASSERT_FALSE(expected.classes.empty()) << written << "/expected.txt";
  for (const char* file : {"dvteqp.eqp", "dvteqp.txt"})
    folder_.Write(std::string("default/equipment/") + file, FileText(written + "/default/equipment/" + file));
  for (const char* file : {"basic.eqs", "Alvora.eqs", "Belmark.eqs", "Corvenia.eqs", "Vel_Arn.eqs"})
    WriteList(file, FileText(written + "/temp/" + file));
  const std::string efile = FileText(written + "/default/equipment/dvteqp.eqp");
  MakeWorld({}, 5);
  const std::vector<std::pair<std::string, std::string>> nations = {
      {"Belmark", "Belmark.eqs"}, {"Alvora", "Alvora.eqs"}, {"Corvenia", "Corvenia.eqs"}, {"Vel:Arn", "Vel_Arn.eqs"},
      {"Estrava", "basic.eqs"}};
  for (size_t k = 0; k < nations.size(); ++k) NationRecord.name(static_cast<int>(k + 1)) = nations[k].first;
  Prestige_Production = 0;
  year = 1942;
  for (size_t k = 0; k < nations.size(); ++k) {
    SCOPED_TRACE(nations[k].first);
    std::vector<int> listed;
    for (const auto& c : expected.classes)
      if (c.file == nations[k].second) listed.insert(listed.end(), c.records.begin(), c.records.end());
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(OwnRows(static_cast<int>(k + 1)), listed);
    for (int r = 1; r <= purchase_count; ++r) {
      const int n = purchase_list(kPurchaseColumnMax, r);
      EXPECT_EQ(purchase_names(r), Slot(expected.records[static_cast<size_t>(n)].name)) << n;
      EXPECT_EQ(purchase_list(Eq::clss, r), expected.records[static_cast<size_t>(n)].class_) << n;
      EXPECT_EQ(purchase_list(Eq::cost, r), FieldOf(efile, n, Eq::cost)) << n;
    }
  }
  year = 1946;
  EXPECT_TRUE(OwnRows(1).empty());
  EXPECT_TRUE(ShownBoxes().empty());
}

}  // namespace
