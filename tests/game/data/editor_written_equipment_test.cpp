#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "tests/support/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// One record of the equipment editor's listing: what it meant to write.
struct Listed {
  std::string file;  // "dvteqp" (the pair it edited) or "new" (its packed copy)
  int number = 0;
  std::string name;
  std::vector<int> fields;
};

std::vector<Listed> ReadListing(const std::string& path) {
  std::vector<Listed> listing;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream parts(line);
    Listed entry;
    std::string number, fields;
    std::getline(parts, entry.file, '|');
    std::getline(parts, number, '|');
    std::getline(parts, entry.name, '|');
    std::getline(parts, fields);
    entry.number = std::stoi(number);
    std::istringstream values(fields);
    for (std::string value; std::getline(values, value, ',');) entry.fields.push_back(std::stoi(value));
    listing.push_back(entry);
  }
  return listing;
}

}  // namespace

// The equipment editor writes the equipment file and its names file that the game reads: a pair written
// through the editor's store and its window (appends, a record rewritten in place, the list fill's
// repairs, a record edited in the boxes and written with F5, a pasted record added, a deletion mark)
// and its packed copy read back by the game's reader with every name and field as the editor meant
// them. The pair begins with the bytes "BM" (a bitmap's head, in the unused field 0), which neither
// program takes for a picture.
TEST(EditorWrittenEquipment, TheGameReadsWhatTheEditorWrote) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/editor";
  const std::vector<Listed> listing = ReadListing(written + "/expected.txt");
  ASSERT_FALSE(listing.empty()) << written << "/expected.txt";
  for (const char* file : {"dvteqp", "new"}) {
    TempGameFolder folder;
    const std::string source = written + (std::string(file) == "new" ? "" : "/default/equipment");
    folder.Write("default/equipment/dvteqp.eqp", FileText(source + "/" + file + ".eqp"));
    folder.Write("default/equipment/dvteqp.txt", FileText(source + "/" + file + ".txt"));
    equipment_set = "";
    hex_scale = 1;
    int count = 0;
    for (const Listed& entry : listing) {
      if (entry.file != file) continue;
      ++count;
      LoadEquipmentRecord(static_cast<int16_t>(entry.number));
      EXPECT_EQ(equipment_name, entry.name) << file << " record " << entry.number;
      ASSERT_EQ(entry.fields.size(), 76u);
      for (int k = 0; k < 76; ++k) EXPECT_EQ(equipment_record(k), entry.fields[k]) << file << " record " << entry.number << " field " << k;
    }
    EXPECT_EQ(folder.Read("default/equipment/dvteqp.eqp").size(), 152u * count) << file << ": no record more";
    EXPECT_EQ(folder.Read("default/equipment/dvteqp.txt").size(), 20u * count) << file;
  }
}
