#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/equipment_lists.h"
#include "tests/support/demo_files.h"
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
  for (const char* file : {"basic.eqs", "Alvora.eqs", "Belmark.eqs", "Corvenia.eqs"}) {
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
