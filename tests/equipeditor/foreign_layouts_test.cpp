// The foreign-layout files on small fixtures: the fixed-width listing, the foreign text import into
// neweqp.eqp, the export file with its extension file, and the converters of the older layout.

#include <gtest/gtest.h>

#include "equipeditor/export_file.h"
#include "equipeditor/foreign_text_import.h"
#include "equipeditor/old_layout.h"
#include "equipeditor/stored_records.h"
#include "equipeditor/text_listing.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// The prompts of the boxes shown so far.
std::vector<std::string> Prompts() {
  std::vector<std::string> prompts;
  for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
  return prompts;
}

// 16-bit value k (0-based) of a run of little-endian values starting at byte `at`.
int ValueAt(const std::string& bytes, size_t at, int k) {
  const size_t i = at + 2 * static_cast<size_t>(k);
  // The casts to uint8_t stop a byte of 0x80 or more from being sign-extended into the other byte.
  // The outer cast restores the sign of the whole value: bytes FB FF give 65531, which becomes -5.
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
}

// One unit of a foreign text file: 33 cells, the given ones set, the others "0".
std::string DvfUnit(const std::map<int, std::string>& cells) {
  // Cells are numbered from 1, and a key outside 1 to 33 is ignored. The cells are joined without
  // quoting, so a comma inside a value would shift the cells after it.
  std::string line;
  for (int c = 1; c <= 33; ++c) {
    if (c > 1) line += ",";
    line += cells.contains(c) ? cells.at(c) : "0";
  }
  return line + "\r\n";
}

// A number keeps its column's width: right-aligned, and one too wide loses its leading characters, so
// that the columns of every line stand one under another.
TEST(TextListing, NumbersAreRightAlignedInTheirColumnsWidth) {
  struct Row { long long value; int width; const char* text; };
  // The minus sign counts as a character. -99 just fills three places, while -123 in three and
  // -32768 in five lose the sign and read as positive numbers.
  for (const Row row : {Row{7, 3, "  7"}, {-5, 3, " -5"}, {0, 3, "  0"}, {99, 3, " 99"}, {999, 3, "999"},
                        {1944, 3, "944"}, {-99, 3, "-99"}, {-123, 3, "123"}, {12, 5, "   12"},
                        {12345, 5, "12345"}, {51023, 5, "51023"}, {-32768, 5, "32768"}, {8388607, 5, "88607"}}) {
    EXPECT_EQ(FixedWidthNumber(row.value, row.width), row.text) << row.value << " in " << row.width;
  }
  EXPECT_EQ(TextListingHeader().size(), 146u);
}

TEST(TextListing, ListsRecordsFrom1InTheirColumns) {
  // The explicit length keeps the NUL padding; without it the string would end after "Tank" and
  // the columns behind the name would shift.
  StoredRecord stored{std::string("Tank\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20), EquipmentRecord{}};
  // Each field holds its own number, so a column in the wrong place shows up in the text. The
  // fields set below are the exceptions.
  for (int k = 1; k <= 30; ++k) stored.record.Field(k) = static_cast<int16_t>(k);
  stored.record.rel_Year = 1944;
  stored.record.spare = 200;  // 200 x 255 + 23 = 51023, beyond 16 bits
  stored.record.img1 = 23;
  stored.record.reserved02 = -5;
  const std::string line = TextListingLine(12, stored);
  EXPECT_EQ(line.substr(0, 27), "   12:" + stored.name + ":");
  EXPECT_EQ(line.substr(27, 12), "  1:  2:  3:");
  // Fields 23 and 24 share one five-wide column as 24 * 255 + 23, so 25 follows directly. The
  // total of 145 is 27 for number and name, 28 columns of 4 and this one of 6, colons included.
  EXPECT_NE(line.find(" 22:51023: 25: -5: 27:944: 29: 30:"), std::string::npos) << line;
  EXPECT_EQ(line.size(), 145u) << "the year keeps its column's width";

  std::vector<StoredRecord> records(4, StoredRecord{std::string(20, ' '), EquipmentRecord{}});
  records[0].record.class_ = 1;
  records[1].record.class_ = 1;
  records[2].record.class_ = 2;
  records[3].record.class_ = 1;
  // A filter of -1 lists every class.
  const std::string all = BuildTextListing(records, -1);
  const std::string tanks = BuildTextListing(records, 1);
  EXPECT_EQ(all.substr(0, 150), "\"" + TextListingHeader() + "\"\r\n");
  EXPECT_EQ(all.size(), 150u + 3 * 149);  // records 1 to 3, never record 0
  EXPECT_EQ(tanks.size(), 150u + 2 * 149);
  // The number printed is the record's own index, not a running count: record 3 stays 3 when the
  // filter drops record 2.
  EXPECT_NE(tanks.find("\"    3:"), std::string::npos);
  EXPECT_EQ(tanks.find("\"    2:"), std::string::npos);
}

TEST(ForeignTextImport, ConvertsEachUnitsCellsIntoNewEqp) {
  EditorFolder folder;
  // Values of the buffer must not leak into the fields the text does not give.
  for (int k = 0; k < 76; ++k) eqp_record.Field(k) = 99;
  // Cells 26 and 33 hold 77, a value expected in no field, so a cell taken from the wrong place is
  // noticed. The 30-character name must be cut to 20.
  const std::string dvf = folder.Write(
      "in.dvf", DvfUnit({{1, "1"}, {2, "Long Range Reconnaissance Tank"}, {3, "4"}, {10, "8"}, {11, "2"}, {12, "5"},
                         {15, "1"}, {16, "6"}, {17, "300"}, {18, "7"}, {19, "125"}, {20, "600"}, {21, "256"},
                         {22, "6"}, {23, "1942"}, {24, "1945"}, {25, "8"}, {26, "77"}, {33, "77"}}) +
                    DvfUnit({{2, "Jeep"}, {19, "11.5"}, {20, "254"}, {3, "abc"}, {4, "3.5"}}));
  ConvertForeignTextFile(dvf);
  EXPECT_EQ(Prompts(), std::vector<std::string>{"new file created as " + NewForeignEquipmentPath()});
  const std::string bytes = folder.Read("neweqp.eqp");
  ASSERT_EQ(bytes.size(), 2u + 160);
  EXPECT_EQ(bytes.substr(0, 2), "\xBF\x01");
  EXPECT_EQ(bytes.substr(2, 20), "Long Range Reconnais");
  // Cells 17 and 21, 300 and 256, are capped at 255 in fields 18 and 25. Cost 125 divided by 12
  // gives 10 in field 22. Icon 600 is 2 * 255 + 90, so field 24 gets 2 and field 23 gets 90.
  std::map<int, int> want = {{1, 4}, {8, 8}, {16, 2}, {12, 5}, {9, 1}, {17, 6}, {18, 255}, {19, 7}, {22, 10},
                             {24, 2}, {23, 90}, {25, 255}, {27, 6}, {28, 1942}, {29, 1945}, {10, 8}};
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(ValueAt(bytes, 22, k - 1), want.contains(k) ? want[k] : 0) << "field " << k;
  // The second unit starts at 2 + 80 = 82, so its values start at 102. A short name is padded with
  // spaces, not NULs.
  EXPECT_EQ(bytes.substr(82, 20), "Jeep                ");
  EXPECT_EQ(ValueAt(bytes, 102, 0), 0) << "a cell without a number is 0";
  EXPECT_EQ(ValueAt(bytes, 102, 1), 4) << "3.5 rounds to the even 4";
  EXPECT_EQ(ValueAt(bytes, 102, 21), 1) << "cost 11.5 rounds to 12, divided by 12";
  EXPECT_EQ(ValueAt(bytes, 102, 22), 254);
  EXPECT_EQ(ValueAt(bytes, 102, 23), 0);
  EXPECT_FALSE(EquipmentPairOpen()) << "the new file is not opened as an e-file";
  EXPECT_EQ(eqp_record.Field(11), 99) << "the buffer is not touched";
}

TEST(ForeignTextImport, AnEmptyFileGivesTheHeaderAlone) {
  EditorFolder folder;
  ConvertForeignTextFile(folder.Write("empty.dvf", ""));
  // An import without units still creates the file, holding just its two header bytes.
  EXPECT_EQ(folder.Read("neweqp.eqp"), "\xBF\x01");
}

TEST(ForeignTextImport, DamagedFilesAreNamedAndWriteNothing) {
  EditorFolder folder;
  // The older content must survive a failed import. In short.dvf the first unit is whole and the
  // second is cut, so the text has to be checked to its end before neweqp.eqp is replaced.
  folder.Write("neweqp.eqp", "older");
  struct Row { const char* name; std::string text; const char* fault; };
  for (const Row& row : {Row{"short.dvf", DvfUnit({}) + "1,Cut,3,4\r\n", "unit 2 ends after 4 of its 33 cells"},
                         Row{"icon.dvf", DvfUnit({{2, "Odd"}, {20, "-3"}}), "unit 1 (Odd) has the icon number -3"}}) {
    // Clears the boxes of the previous row; otherwise the second row would count two prompts.
    ResetTestHooks();
    ConvertForeignTextFile(folder.Write(row.name, row.text));
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_NE(Prompts()[0].find(folder / row.name), std::string::npos) << Prompts()[0];
    EXPECT_NE(Prompts()[0].find(row.fault), std::string::npos) << Prompts()[0];
    EXPECT_EQ(folder.Read("neweqp.eqp"), "older");
  }
}

TEST(ExportFile, AppendsUnitsInTheNewEqpLayoutAndTheirExtensions) {
  EditorFolder folder;
  // The same two units come through the text import and through the export: the files agree.
  ConvertForeignTextFile(folder.Write("in.dvf", DvfUnit({{2, "Alpha"}, {3, "2"}, {20, "300"}, {23, "1941"}}) +
                                                    DvfUnit({{2, "Bravo"}, {11, "6"}, {22, "3"}})));
  // These are the field values the import derives from the text above: icon 300 is 255 + 45, so
  // field 23 is 45 and field 24 is 1. Fields 31 and up have no cell in the text and show only in
  // the extension file, field k at 0-based place k - 31.
  std::vector<PairRecord> pair = {{"Alpha", {{1, 2}, {23, 45}, {24, 1}, {28, 1941}, {31, 1003}, {45, 4}}},
                                  {"Bravo", {{16, 6}, {27, 3}, {35, 2}, {44, 7}}}};
  folder.WritePair("equipment/test", pair);
  ASSERT_TRUE(OpenEquipmentPair());
  // The export file starts with the two header bytes, since appending adds units only. The
  // extension file is not prepared here; it appears beside the export file under the same base
  // name.
  const std::string export_path = folder.Write("out.eqp", "\xBF\x01");
  ASSERT_TRUE(AppendToExportFile(export_path, ReadAllStoredRecords()));
  EXPECT_EQ(folder.Read("out.eqp"), folder.Read("neweqp.eqp"));
  const std::string ext = folder.Read("out.ext");
  ASSERT_EQ(ext.size(), 60u);
  EXPECT_EQ(ValueAt(ext, 0, 0), 1003);
  EXPECT_EQ(ValueAt(ext, 0, 14), 4);
  // Each extension record is 15 values of 2 bytes, so Bravo's begins at byte 30. Its fields 35 and
  // 44 are at places 4 and 13.
  EXPECT_EQ(ValueAt(ext, 30, 4), 2);
  EXPECT_EQ(ValueAt(ext, 30, 13), 7);
  EXPECT_EQ(extra_record.element[13], 7) << "the last record's extension stays in extra_record";

  // What counts is the text after the last dot of the file name. In "/x.y/abcd" the dot belongs to
  // the folder. "a..eq" has a dot fourth from the end, yet its extension is only "eq", so testing
  // that one position would not do.
  for (const auto& [path, ok] : std::vector<std::pair<std::string, bool>>{
           {"/x/out.eqp", true}, {"/x/out.ext", true}, {"/x/out.e", false}, {"/x/out", false}, {"/x.y/abcd", false},
           {"/x/a..eq", false}}) {
    EXPECT_EQ(HasThreeCharacterExtension(path), ok) << path;
  }
}

TEST(OldLayout, RecordsAreReadAt92ByteSpacing) {
  EditorFolder folder;
  std::string efile(92 * 3, '\0');
  for (int n = 0; n < 3; ++n) {
    // Field k of record n is at byte 92 * n + 2 * k, so field 1 is at 2 and field 45 at 90. The
    // values set here are below 128 and fit the low byte.
    efile[static_cast<size_t>(92 * n + 2)] = static_cast<char>(10 + n);  // field 1
    efile[static_cast<size_t>(92 * n + 90)] = static_cast<char>(20 + n);  // field 45
  }
  folder.WritePair("equipment/old", efile, "First               Second              Third               ");
  ASSERT_TRUE(OpenEquipmentPair());
  ReadOldFormatRecord(1);
  EXPECT_EQ(eqp_record_name, "Second              ");
  EXPECT_EQ(eqp_record.class_, 11);
  EXPECT_EQ(eqp_record.N2, 21);
  // Field 47 of record 1 is at 92 + 94 = 186, which is also 92 * 2 + 2, field 1 of record 2.
  EXPECT_EQ(eqp_record.Field(47), 12) << "fields 46 on hold the start of the next record";
  // For the last record, field 47 would be at 184 + 94 = 278, beyond the 276 bytes of the file.
  ReadOldFormatRecord(2);
  EXPECT_EQ(eqp_record.Field(47), 0) << "past the end reads zeros";
}

TEST(OldLayout, SpecialAttributesAreLookedUpByRecord) {
  EditorFolder folder;
  // A heading word comes first, then triples of record number and two attributes, closed by a
  // triple starting with -1. Record 4 appears twice and the first triple wins: 3 and 7, not 5 and
  // 5.
  folder.Write("data/specattr.txt", "specattr\r\n4,3,7\r\n9,1,2\r\n4,5,5\r\n-1,0,0\r\n");
  extra_record.element[4] = 8;
  LookupSpecialAttributes(4);
  EXPECT_EQ(extra_record.element[4], 3);
  EXPECT_EQ(extra_record.element[5], 7);
  // A record without a triple gets zeros, so the attributes of the record looked up before do not
  // carry over.
  LookupSpecialAttributes(5);
  EXPECT_EQ(extra_record.element[4], 0);
  EXPECT_EQ(extra_record.element[5], 0);
  EXPECT_TRUE(ShownBoxes().empty());
  // The file is read again on each lookup, so the rewritten text counts at once. Without the
  // closing triple even the matching 4,3,7 is not used.
  folder.Write("data/specattr.txt", "record\r\n4,3,7\r\n");  // no closing -1 triple
  LookupSpecialAttributes(4);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("specattr.txt"), std::string::npos);
  EXPECT_EQ(extra_record.element[4], 0);
}

TEST(OldLayout, ExtensionOfAnOldFileTakesSoundsAndAttributes) {
  EditorFolder folder;
  // Commas separate the values as well as line ends do. Only record 1 has a triple, with
  // attributes 4 and 6.
  folder.Write("data/specattr.txt", "h,1,4,6,-1,0,0");
  // Old records: class 13 ship (move mode 6), class 6 flak with air defence 9, class 3 on foot at rate 4.
  std::string efile(92 * 3, '\0');
  auto put = [&](int n, int k, int v) { efile[static_cast<size_t>(92 * n + 2 * k)] = static_cast<char>(v); };
  put(0, 1, 13), put(0, 16, 6), put(0, 7, 9);
  put(1, 1, 6), put(1, 16, 4), put(1, 7, 9);
  put(2, 1, 3), put(2, 16, 3), put(2, 17, 4);
  // The name file is empty, so the number of records has to come from the e-file: 276 / 92 = 3.
  folder.WritePair("equipment/old", efile, "");
  ASSERT_TRUE(OpenEquipmentPair());
  // Elements that the conversion does not set keep what extra_record holds, and so reach every
  // record written. It is cleared first, and the 2 in element 13 shows the carrying over.
  extra_record = EquipmentExtension{};
  extra_record.element[13] = 2;
  const std::string ext = folder / "equipment/old.ext";
  ASSERT_TRUE(CreateExtensionOfOldLayout(ext));
  const std::string bytes = folder.Read("equipment/old.ext");
  ASSERT_EQ(bytes.size(), 90u) << "one record for each 92 bytes of the older file";
  // Places 0 to 3 are the sounds, 4 and 5 the attributes from specattr.txt. Place 7 depends on the
  // class as well as on field 7: the same 9 gives 4 for the ship and 9 for the flak.
  const std::vector<std::vector<int>> want = {
      {1262, 2028, 2076, 2028, 0, 0, 0, 4, 0, 0, 0, 0, 0, 2, 0},
      {1054, 2030, 2030, 2030, 4, 6, 0, 9, 0, 0, 0, 0, 0, 2, 0},
      {1002, 2051, 2072, 2051, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0},
  };
  for (size_t n = 0; n < 3; ++n)
    for (int k = 0; k < 15; ++k) EXPECT_EQ(ValueAt(bytes, 30 * n, k), want[n][static_cast<size_t>(k)]) << n << "," << k;
}

TEST(OldLayout, WideningKeepsTheOriginalUntilTheCopyIsWhole) {
  EditorFolder folder;
  const std::string ext = folder.Write("equipment/old.ext", "");
  EXPECT_FALSE(WidenExtensionFile(ext, 3));
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("the extension file is empty"), std::string::npos);
  EXPECT_TRUE(folder.Exists("equipment/old.ext"));
  EXPECT_FALSE(folder.Exists("newextra.ext"));

  // Three old records of four values each (8 bytes).
  std::string old;
  // The old record length follows from file size and record count: 24 bytes for 3 records are 8
  // bytes, or four values, each.
  for (int n = 0; n < 3; ++n)
    for (int k = 0; k < 4; ++k) old += std::string{static_cast<char>(10 * n + k), '\0'};
  folder.Write("equipment/old.ext", old);
  ResetTestHooks();
  // A count of 0 gives no record length to work with, so the call is refused and the file keeps
  // its bytes.
  EXPECT_FALSE(WidenExtensionFile(ext, 0));
  EXPECT_EQ(folder.Read("equipment/old.ext"), old);
  ASSERT_TRUE(WidenExtensionFile(ext, 3));
  const std::string wide = folder.Read("equipment/old.ext");
  ASSERT_EQ(wide.size(), 90u);
  // The widened copy is built as newextra.ext and remains there after the extension file has taken
  // its content.
  EXPECT_EQ(folder.Read("newextra.ext"), wide);
  // Old values keep their places at the front of the 15, and places 4 to 14 are zero.
  for (int n = 0; n < 3; ++n)
    for (int k = 0; k < 15; ++k) EXPECT_EQ(ValueAt(wide, 30 * static_cast<size_t>(n), k), k < 4 ? 10 * n + k : 0);
}

TEST(OldLayout, EmptySoundsAreFilledFromTheOlderTables) {
  EquipmentRecord ship{};
  // The movement sound depends on class and move mode together, the other sounds are still filled
  // when it has none. With move mode 6 the same class gets 1262.
  ship.class_ = 12, ship.move_mode = 5;
  FillEmptyOldLayoutSounds(ship);
  EXPECT_EQ(ship.mv_snd, 0) << "move mode 5 has no sound for class 12";
  EXPECT_EQ(ship.ga_snd, 2029);
  EXPECT_EQ(ship.aa_snd, 2076);
  EquipmentRecord set{};
  // The 5 stands for a sound already chosen. It must survive, and it also blocks the filling of
  // aa_snd and na_snd, while the empty mv_snd is filled regardless.
  set.class_ = 1, set.move_mode = 3, set.move_rate = 2, set.ga_snd = 5;
  FillEmptyOldLayoutSounds(set);
  EXPECT_EQ(set.mv_snd, 1001);
  EXPECT_EQ(set.ga_snd, 5);
  EXPECT_EQ(set.aa_snd, 0) << "33 and 34 are filled only with an empty 32";
  EXPECT_EQ(set.na_snd, 0);
}

}  // namespace
