/*
 * Checks how equipment records are read by number, made from a foreign pair of files, reported
 * when damaged, and copied into units. A record is 76 words of 16 bits (152 bytes) in dvteqp.eqp,
 * and its 20-byte name stands at the same number in dvteqp.txt. LoadEquipmentRecord leaves its
 * result in the globals equipment_record and equipment_name, where the tests look for it, and
 * messages are read back from ShownBoxes. The set name, hex scale, tables and counts are globals
 * too, so a test first builds a DemoSet, which gives it a folder of its own and known settings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A program folder holding the demo equipment set.
struct DemoSet : TempGameFolder {
  DemoSet() {
    CopyDemoFiles(Path(), {"default/equipment/dvteqp.eqp", "default/equipment/dvteqp.txt"});
    equipment_set = "";
    hex_scale = 1;
    // Boxes shown earlier must not count: some tests build a new DemoSet for each case and expect
    // exactly one box from it.
    ResetTestHooks();
  }
  // The tables and counts outlive the folder, so without this the next test would start with the
  // units and supply rules of the last one.
  ~DemoSet() {
    EraseAllGameTables();
    unit_count = 0;
    Supply_Rules = 0;
  }
};

// A small equipment file of the records given, with their names.
void WriteEquipmentFile(const TempGameFolder& folder, const std::vector<std::pair<std::string, EquipmentRecord>>& records) {
  // The place in the vector is the record number: the second pair is record 1, at byte 152 of the
  // equipment file and byte 20 of the names.
  std::string bytes, names;
  for (const auto& [name, record] : records) {
    const auto image = record.ToBytes();
    bytes.append(reinterpret_cast<const char*>(image.data()), image.size());
    // Padded first and cut afterwards, so a name of another length cannot shift the names behind
    // it.
    names += (name + std::string(20, ' ')).substr(0, 20);
  }
  WriteFileText(folder / "default/equipment/dvteqp.eqp", bytes);
  WriteFileText(folder / "default/equipment/dvteqp.txt", names);
}

// One foreign record: a 20-byte name and the 30 byte values of fields 1..30.
std::string ForeignRecord(const std::string& name, std::vector<std::pair<int, int>> values) {
  std::string record = name;
  record.resize(20, ' ');
  std::string fields(30, '\0');
  // Field numbers start at 1 and a value is one byte, 0 to 255: field 23 is byte 42 of the record,
  // counted from 0. Fields not given stay 0.
  for (const auto& [field, value] : values) fields[static_cast<size_t>(field - 1)] = static_cast<char>(value);
  return record + fields;
}

// Words are written low byte first, negative ones in two's complement: 300 becomes 2C 01 and -1
// becomes FF FF.
std::string Int16Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  }
  return bytes;
}

}  // namespace

TEST(EquipmentFile, DemoRecordsReadByNumber) {
  DemoSet folder;
  struct Expected {
    int16_t number;
    const char* name;
    int field;
    int value;
  };
  // The names are spelled out to 20 characters because the reader returns their trailing blanks as
  // well.
  const Expected cases[] = {
      {1, "Alvoran Rifles      ", 1, 0},   {21, "Skyhold Carrier     ", 41, 12},
      {21, "Skyhold Carrier     ", 1, 14}, {22, "Field Truck         ", 20, 8},
      {23, "Draft Horses        ", 25, 1501}, {28, "Corps Headquarters  ", 1, 20},
      {33, "Minefield           ", 23, 106}, {10, "47mm Field AT Gun   ", 16, 4},
  };
  for (const Expected& c : cases) {
    LoadEquipmentRecord(c.number);
    EXPECT_EQ(equipment_name, c.name);
    EXPECT_EQ(ReadEquipmentName(c.number), c.name);
    ASSERT_EQ(equipment_record.Upper(), 75);
    EXPECT_EQ(equipment_record(c.field), c.value) << c.name << " field " << c.field;
  }
  // Beyond the end of both files: zeros and a blank name, nothing reported.
  LoadEquipmentRecord(500);
  EXPECT_EQ(equipment_name, std::string(20, ' '));
  // Record 10 was loaded just before, so the zeros also show that a load past the end clears what
  // the previous record left.
  for (int k = 0; k <= 75; ++k) EXPECT_EQ(equipment_record(k), 0);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST(EquipmentFile, RecordRoundTripsByNumberAndAirFuelFollowsTheScale) {
  DemoSet folder;
  EquipmentRecord plane{}, truck{};
  plane.surface_or_air = 1;
  plane.max_fuel = 25;
  plane.reserved75 = -7;
  truck.max_fuel = 25;
  // The three words skipped were set by name above. The others get values that differ from word to
  // word and are negative up to word 13, so a swapped word or a lost sign shows.
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k)
    if (k != 15 && k != 18 && k != 75) plane.Field(k) = static_cast<int16_t>(k * 3 - 40);
  WriteEquipmentFile(folder, {{"Truck", truck}, {"Plane", plane}});
  struct Case {
    int16_t record, scale, fuel;
  };
  // An air record's fuel is divided by the scale: 25 gives 12 at scale 2 and 8 at scale 3. Scale 0
  // leaves it at 25, and so does scale 2 for the truck, which is no air record.
  for (const Case& c : {Case{1, 2, 12}, Case{1, 0, 25}, Case{1, 3, 8}, Case{0, 2, 25}}) {
    hex_scale = c.scale;
    LoadEquipmentRecord(c.record);
    EXPECT_EQ(equipment_record(18), c.fuel) << "record " << c.record << " scale " << c.scale;
  }
  hex_scale = 1;
  LoadEquipmentRecord(1);
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) EXPECT_EQ(equipment_record(k), plane.Field(k)) << k;
  EXPECT_EQ(equipment_name, "Plane" + std::string(15, ' '));
}

TEST(EquipmentFile, ForeignPairConvertsIntoTheGamesFiles) {
  DemoSet folder;
  // The demo files have to go, or no equipment file would be missing and nothing would be
  // converted.
  std::filesystem::remove(folder / "default/equipment/dvteqp.eqp");
  std::filesystem::remove(folder / "default/equipment/dvteqp.txt");
  const std::string nul_name = std::string("Tiger") + std::string(15, '\0');
  // Two bytes stand before the foreign file's 50-byte records. The extension file has no such
  // start: its records of 15 words begin at byte 0.
  std::string foreign = "HD";
  foreign += ForeignRecord(nul_name, {{1, 1}, {23, 10}, {24, 2}, {25, 9}, {27, 6}, {28, 41}, {29, 45}});
  foreign += ForeignRecord("Panzer IV           ", {{1, 1}, {23, 255}, {24, 255}, {28, 39}});
  foreign += ForeignRecord("Scout X", {{15, 1}, {18, 30}});
  WriteFileText(folder / "default/equipment/mordelix.eqp", foreign);
  // Extension records for the first two foreign records only.
  WriteFileText(folder / "default/equipment/mordelix.ext",
                Int16Bytes({11, 12, 13, 14, 3, 5, 2, 4, 0, 7, 12, 0, 2, 1, 1}) + Int16Bytes({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                                              0, 0, 0, 0, 99}));
  // The set's generic list is read at start-up, and the missing equipment file is made first.
  CopyDemoFiles(folder.Path(), {"default/equipment/generic.eqs"});
  LoadGenericEquipmentIds();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(std::filesystem::file_size(folder / "default/equipment/dvteqp.eqp"), 3u * 152);
  EXPECT_EQ(std::filesystem::file_size(folder / "default/equipment/dvteqp.txt"), 3u * 20);

  LoadEquipmentRecord(0);
  EXPECT_EQ(equipment_name, "Tiger" + std::string(15, ' ')) << "trailing NULs become blanks";
  EXPECT_EQ(equipment_record(23), 520) << "icon 10 + 255 x 2";
  EXPECT_EQ(equipment_record(24), 0);
  EXPECT_EQ(equipment_record(25), 0) << "the animation byte is not taken over";
  // A year is held in one byte, counted from 1900.
  EXPECT_EQ(equipment_record(28), 1941);
  EXPECT_EQ(equipment_record(29), 1945);
  // The 15 extension words fill fields 31 to 45 in order: the first, 11, goes to 31, the eleventh,
  // 12, to 41 and the last, 1, to 45.
  EXPECT_EQ(equipment_record(31), 11);
  EXPECT_EQ(equipment_record(41), 12);
  EXPECT_EQ(equipment_record(45), 1);
  EXPECT_EQ(equipment_record(0), 0);
  EXPECT_EQ(equipment_record(46), 0);

  LoadEquipmentRecord(1);
  EXPECT_EQ(equipment_name, "Panzer IV           ");
  // The sum is 65280. Kept to its low 16 bits it would read as -256, so it is held at the largest
  // 16-bit value instead.
  EXPECT_EQ(equipment_record(23), 32767) << "255 + 255 x 255 is computed wide and kept in range";
  EXPECT_EQ(equipment_record(31), -1);
  EXPECT_EQ(equipment_record(45), 99);

  LoadEquipmentRecord(2);
  EXPECT_EQ(equipment_name, "Scout X" + std::string(13, ' ')) << "a name ending in a blank is kept as read";
  EXPECT_EQ(equipment_record(18), 30);
  for (int k = 31; k <= 45; ++k) EXPECT_EQ(equipment_record(k), 0) << "no extension record: zeros";
}

// Record numbers past 655, 1638 and 215 put the foreign, names and equipment offsets (50, 20 and 152
// bytes a record) beyond 16 bits: the records there are still found at their own places.
TEST(EquipmentFile, RecordsFarIntoTheFilesAreFoundAtTheirOwnPlaces) {
  DemoSet folder;
  constexpr int kRecords = 1700;
  std::string foreign = "HD", extension;
  for (int n = 0; n < kRecords; ++n) {
    // One byte cannot hold the record number, so it is split over two fields: 1639 is 103 in field
    // 2 and 6 in field 3.
    foreign += ForeignRecord("R" + std::to_string(n), {{2, n % 256}, {3, n / 256}});
    extension += Int16Bytes({n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -n});
  }
  WriteFileText(folder / "default/equipment/mordelix.eqp", foreign);
  WriteFileText(folder / "default/equipment/mordelix.ext", extension);
  ASSERT_TRUE(ConvertForeignEquipmentFile());
  // The first three are the first records whose offsets pass 32767: 216 x 152 = 32832, 656 x 50 =
  // 32800 and 1639 x 20 = 32780. The fourth is the last record.
  for (const int16_t n : {int16_t{216}, int16_t{656}, int16_t{1639}, int16_t{1699}}) {
    LoadEquipmentRecord(n);
    EXPECT_EQ(equipment_name, ("R" + std::to_string(n) + std::string(20, ' ')).substr(0, 20));
    EXPECT_EQ(equipment_record(2) + 256 * equipment_record(3), n);
    EXPECT_EQ(equipment_record(31), n);
    EXPECT_EQ(equipment_record(45), -n);
  }
}

TEST(EquipmentFile, NothingToConvertIsReportedAndTouchesNoFile) {
  // Either there is no foreign file at all, or it holds its two opening bytes and no record.
  for (const std::string& foreign : {std::string("none"), std::string("HD")}) {
    DemoSet folder;
    const std::string eqp = folder / "default/equipment/dvteqp.eqp";
    std::filesystem::remove(eqp);
    if (foreign != "none") WriteFileText(folder / "default/equipment/mordelix.eqp", foreign);
    const std::string names_before = FileText(folder / "default/equipment/dvteqp.txt");
    EXPECT_FALSE(ConvertForeignEquipmentFile());
    ASSERT_EQ(ShownBoxes().size(), 1u);
    // The message names the game's own equipment file, not the foreign one.
    EXPECT_EQ(ShownBoxes()[0].prompt, eqp + " not found.");
    EXPECT_FALSE(folder.Exists("default/equipment/dvteqp.eqp"));
    EXPECT_EQ(FileText(folder / "default/equipment/dvteqp.txt"), names_before) << "the names file is kept";
  }
}

// Damage that would let units read zeros or blank names is told, naming the file, as a missing file is.
TEST(EquipmentFile, AnEmptyOrShortEquipmentOrNamesFileIsTold) {
  struct Case {
    const char* what;
    int64_t record_bytes;  // length of dvteqp.eqp
    int64_t name_bytes;    // length of dvteqp.txt; -1: no file
    std::string message;   // "" when nothing is wrong
  };
  // Two whole records and 10 bytes make the 314 of the third case. In the last, 45 bytes hold two
  // whole names and 5 bytes over, so only two records count as named.
  const Case cases[] = {
      {"whole files", 3 * 152, 60, ""},
      {"an empty equipment file", 0, 60, "dvteqp.eqp is empty: it holds no equipment record."},
      {"a record cut short", 2 * 152 + 10, 60,
       "dvteqp.eqp holds 314 bytes: its last record is cut short after 10 of its 152 bytes."},
      {"no names file", 3 * 152, -1, "dvteqp.txt not found."},
      {"names for fewer records", 3 * 152, 45, "dvteqp.txt holds names for 2 of the 3 records of "},
  };
  for (const Case& c : cases) {
    DemoSet folder;
    const std::string eqp = folder / "default/equipment/dvteqp.eqp";
    const std::string names = folder / "default/equipment/dvteqp.txt";
    WriteFileText(eqp, std::string(static_cast<size_t>(c.record_bytes), '\x01'));
    if (c.name_bytes < 0) std::filesystem::remove(names);
    else WriteFileText(names, std::string(static_cast<size_t>(c.name_bytes), 'A'));
    WarnIfEquipmentFilesDamaged();
    if (c.message.empty()) {
      EXPECT_TRUE(ShownBoxes().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(ShownBoxes().size(), 1u) << c.what;
    // Only the start of the message is compared, since the last case's text goes on after the
    // words given here.
    EXPECT_EQ(ShownBoxes()[0].prompt.rfind(folder / "default/equipment/" + c.message, 0), 0u) << ShownBoxes()[0].prompt;
  }
}

// A set name that climbs out of the folder yields an empty path, and loading then acts as it does
// past the end of the files: zeros and a blank name.
TEST(EquipmentFile, SetNamesThatLeaveTheProgramFolderReadAsMissing) {
  DemoSet folder;
  for (const char* set : {"..", "../default", "..\\..\\outside"}) {
    equipment_set = set;
    EXPECT_EQ(EquipmentFilePath(), "") << set;
    LoadEquipmentRecord(1);
    EXPECT_EQ(equipment_record(1), 0);
    EXPECT_EQ(equipment_name, std::string(20, ' '));
  }
  // The destructor does not put the set name back, so the last bad one would stay for later tests.
  equipment_set = "";
}

// A unit re-equipped from a record takes its values but keeps its links to other units.
TEST(EquipmentFile, ReequippingKeepsLinksAndSettlesSupplies) {
  DemoSet folder;
  EquipmentRecord tank{}, transport{};
  tank.class_ = 1;
  tank.max_fuel = 40;
  tank.max_ammo = 6;
  tank.img1 = 61;
  // Each word holds 100 plus its number, so a value found in the unit tells which word it came
  // from: 103 is word 3, 130 is word 30.
  for (int k = 2; k <= 30; ++k)
    if (k != 18 && k != 19 && k != 23) tank.Field(k) = static_cast<int16_t>(100 + k);
  transport.class_ = 16;
  transport.max_fuel = 30;
  transport.passenger_type = 9;
  WriteEquipmentFile(folder, {{"Tank", tank}, {"Transport", transport}});
  // The Create calls take no arguments, so the counts are set as globals before them.
  unit_count = 2;
  unit_field_max = 65;
  CreateUnitTables();
  nation_count = 2;
  side_count = 2;
  scenario_type = 0;  // a battle: the stocks are the sides'
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  // Makes entry 1 the stock that re-equipping draws on and returns to, the one the cases set and
  // check.
  current_side = 1;

  struct Case {
    int16_t supply_rules, record;
    int32_t fuel_stock, ammo_stock;
    int16_t fuel, ammo;
    int16_t fuel_after, ammo_after;
    int32_t fuel_stock_after, ammo_stock_after;
  };
  // In the first case fuel 10 + 5 = 15 stays below the tank's 40, so the unit takes all;
  // ammunition 2 + 100 fills it to 6 and leaves 96. In the last, under rules 1, ammunition 4 is
  // kept though the transport is given no max_ammo.
  const Case cases[] = {
      {2, 0, 5, 100, 10, 2, 15, 6, 0, 96},    // the unit's fuel and the stock pooled, refilled from it
      {3, 0, 100, 0, 0, 3, 40, 3, 60, 0},
      {1, 0, 5, 5, 50, 4, 40, 4, 5, 5},       // no supply rules: fuel cut to the new maximum, no stock used
      {1, 1, 0, 0, 20, 4, 20, 4, 0, 0},
  };
  for (const Case& c : cases) {
    Supply_Rules = c.supply_rules;
    NationRecord.fuel_stock(1) = c.fuel_stock;
    NationRecord.ammo_stock(1) = c.ammo_stock;
    unit_table(1, UnitField::fuel) = c.fuel;
    unit_table(1, UnitField::ammo) = c.ammo;
    unit_table(1, UnitField::cmdr) = 2;
    unit_table(1, UnitField::trans2) = 2;
    unit_table(1, UnitField::carrier) = 2;
    // Neither record holds 77, so finding it afterwards proves the field was not written.
    unit_table(1, UnitField::passenger_type_copy) = 77;
    ReequipUnit(1, c.record);
    EXPECT_EQ(unit_table(1, UnitField::fuel), c.fuel_after);
    EXPECT_EQ(unit_table(1, UnitField::ammo), c.ammo_after);
    EXPECT_EQ(NationRecord.fuel_stock(1), c.fuel_stock_after);
    EXPECT_EQ(NationRecord.ammo_stock(1), c.ammo_stock_after);
    EXPECT_EQ(unit_table(1, UnitField::cmdr), 2) << "commander kept";
    EXPECT_EQ(unit_table(1, UnitField::trans2), 2) << "load kept";
    EXPECT_EQ(unit_table(1, UnitField::carrier), 2) << "carrier kept";
    EXPECT_EQ(unit_table(1, UnitField::clss), c.record == 0 ? 1 : 16);
    EXPECT_EQ(unit_table(1, UnitField::passenger_type_copy), c.record == 0 ? 130 : 77)
        << "a transport's record leaves field 60 as it was";
  }
  EXPECT_EQ(unit_table(1, UnitField::morale_state), 0) << "class 16: word 3 of the transport";
  ReequipUnit(1, 0);
  EXPECT_EQ(unit_table(1, UnitField::morale_state), 103);
  // Word 23 was left out of the 100-plus pattern, so this is the tank's img1.
  EXPECT_EQ(unit_equipment(23, 1), 61);
  EXPECT_EQ(equipment_name, "Tank" + std::string(16, ' '));
}

TEST(EquipmentFile, ApplyingEquipmentSetsTechTileRowAndAntiAircraft) {
  DemoSet folder;
  unit_count = 1;
  unit_field_max = 65;
  CreateUnitTables();
  nation_count = 3;
  CreateNationsFileArrays();
  // Nation 3 is the unit's nation below, so this value is the one expected in row 0 of its
  // equipment. Row 1 expects 8 as well, but takes it from the record.
  NationRecord.tile_id(3) = 8;
  unit_table(1, UnitField::uRec) = 13;  // the heavy flak
  unit_table(1, UnitField::nation) = 3;
  // The unit's record number and nation must be set before this call, which is given only the
  // unit.
  ApplyEquipmentToUnit(1);
  EXPECT_EQ(unit_table(1, UnitField::tech), 0);
  EXPECT_EQ(unit_equipment(0, 1), 8);
  EXPECT_EQ(unit_equipment(1, 1), 8) << "the record's anti-aircraft value";
}
