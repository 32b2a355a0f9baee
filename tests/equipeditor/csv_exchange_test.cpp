#include "equipeditor/csv_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "tests/equipeditor/editor_folder.h"

namespace {

// The export's row of a record whose fields 1..45 are the given ones and all others 0.
std::string Row(int n, const std::string& name, std::map<int, int> fields, const std::string& nations) {
  std::string row = (n < 0 ? "" : " ") + std::to_string(n) + "," + name + ",";
  for (int k = 1; k <= 45; ++k) {
    const int value = fields.count(k) ? fields[k] : 0;
    row += (value < 0 ? "" : " ") + std::to_string(value) + ",";
  }
  return row + nations + "\r\n";
}

// Records with the cases the exchange must carry: negative values and both ends of the range, nations
// of the file, a name with a comma, one beginning with blanks, one of 20 characters, and values in the
// fields the exchange leaves out (0 and 46..75), which the listing below leaves out too.
const std::vector<PairRecord> kExchangeRecords = {
    {"Averages", {{kClass, 3}, {kSoft, -3}}},
    {"Rifles, Mk 2", {{kSoft, 32767}, {kCost, -32768}, {kN1, 1}, {kN2, 2}}},
    {"  Indented", {{kClass, 1}, {40, 17}, {kN2, 1}}},
    {"Twenty letters long!", {{kClass, 1}, {kCost, 90}}},
};

std::vector<PairRecord> WithHiddenFields(std::vector<PairRecord> records) {
  for (PairRecord& record : records) {
    record.fields[0] = 11;
    record.fields[46] = 12;
    record.fields[75] = -13;
  }
  return records;
}

const char* const kHeader =
    "rec, name,class,soft_attack,hard_attack,air_attack,naval_attack,ground_def,air_def,close_def,target_type,"
    "bomb_load,LT_Supp,initiative,weapon_range,spotting,surface_or_air,move_mode,move_rate,max_fuel,max_ammo,"
    "ASW_value,Reserved01,cost,img1,spare,animation,reserved02,rel_Month,rel_Year,last_Year,passenger_type,mv_snd,"
    "ga_snd,aa_snd,na_snd,eng_v,Tech,sea_mines, xAD, xTile,BigIcon,cap,nav_air,size_mod,N1,N2,Nation1,Nation2";

}  // namespace

// The export writes the header with a CR alone, then one row a record with CR LF: numbers with a blank
// for the sign, the trimmed name (quoted when it holds a comma or begins with a blank), fields 1..45 and
// the two nation names ("any" for 0). A nation beyond the nations file reads as any.
TEST(CsvExport, WritesTheExportLayout) {
  EditorFolder folder;
  folder.LoadNations({"Alvora", "Belmark"});
  std::vector<PairRecord> records = WithHiddenFields(kExchangeRecords);
  records[3].fields[kN1] = 7;
  folder.WritePair("equipment/dvteqp", records);
  Form1->open_eqp();
  ExportEquipmentCsv(-1);
  EXPECT_EQ(folder.Read("dvteqp.csv"),
            std::string(kHeader) + "\r" + Row(0, "Averages", {{kClass, 3}, {kSoft, -3}}, "any,any") +
                Row(1, "\"Rifles, Mk 2\"", {{kSoft, 32767}, {kCost, -32768}, {kN1, 1}, {kN2, 2}}, "Alvora,Belmark") +
                Row(2, "\"  Indented\"", {{kClass, 1}, {40, 17}, {kN2, 1}}, "any,Alvora") +
                Row(3, "Twenty letters long!", {{kClass, 1}, {kCost, 90}}, "any,any"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"file saved as " + folder / "dvteqp.csv"});
  EXPECT_EQ(std::string(kCsvExportHeader), kHeader);
}

// With a class filter only that class is exported, record 0 too only when its class matches; a name
// with a double quote is warned about (also when the filter leaves it out) and written as it stands.
TEST(CsvExport, ClassFilterAndDoubleQuotes) {
  EditorFolder folder;
  folder.WritePair("equipment/dvteqp", {{"Averages", {{kClass, 3}}}, {"The \"Big\" Gun", {{kClass, 2}}},
                                        {"Scout", {{kClass, 1}}}, {"Tank", {{kClass, 1}}}});
  Form1->open_eqp();
  ExportEquipmentCsv(1);
  EXPECT_EQ(folder.Read("dvteqp.csv"),
            std::string(kHeader) + "\r" + Row(2, "Scout", {{kClass, 1}}, "any,any") + Row(3, "Tank", {{kClass, 1}}, "any,any"));
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], "Warning !\rDouble Quote (\") character in unit name.\rRecord # 1: 'The \"Big\" Gun'.");
}

// A nation field below 0 names no nation: the export is refused with the record named, and an earlier
// export stays as it was.
TEST(CsvExport, RefusesANationBelowZero) {
  EditorFolder folder;
  folder.LoadNations({"Alvora"});
  folder.Write("dvteqp.csv", "earlier");
  folder.WritePair("equipment/dvteqp", {{"Averages", {}}, {"Bad", {{kN2, -2}}}});
  Form1->open_eqp();
  ExportEquipmentCsv(-1);
  EXPECT_EQ(folder.Read("dvteqp.csv"), "earlier");
  EXPECT_EQ(Messages(), std::vector<std::string>{efile_path +
                                                 ": record 1 holds -2 in field 45 (N2), which names no nation (0 is "
                                                 "any, 1 to 1 the nations file's).\r" +
                                                 folder / "dvteqp.csv" + " was not written."});
}

// Export, then "Create .eqp from .csv ": the new pair in the temp folder holds the same names and fields
// 1..45 (0 and 46..75 are 0), is opened, and exports the same bytes again.
TEST(CsvExchange, ExportThenImportGivesTheSameBytes) {
  EditorFolder folder;
  folder.LoadNations({"Alvora", "Belmark"});
  folder.WritePair("equipment/dvteqp", WithHiddenFields(kExchangeRecords));
  Form1->open_eqp();
  ExportEquipmentCsv(-1);
  const std::string exported = folder.Read("dvteqp.csv");
  CreateEqpFromCsv(folder / "dvteqp.csv");
  EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), EfileBytes(kExchangeRecords));
  EXPECT_EQ(folder.Read("temp/dvteqp.txt"), NamesBytes(kExchangeRecords));
  EXPECT_EQ(efile_path, folder / "temp/dvteqp.eqp");
  EXPECT_EQ(Form1->Caption(), efile_path);
  EXPECT_EQ(last_record, 3);
  ExportEquipmentCsv(-1);
  EXPECT_EQ(folder.Read("dvteqp.csv"), exported);
  EXPECT_EQ(Messages()[1], "new file created as " + folder / "temp/dvteqp.eqp");
}

// The imports make the temp folder when it is missing and ask before they replace an earlier pair
// there: No (the default) keeps it and the open file; with no nations loaded they say which nations
// file they use and load it.
TEST(CsvExchange, TempFolderAndQuestions) {
  EditorFolder folder;
  CopyDemoFiles(folder.Path(), {"default/nations/nations.txt"});
  const std::string csv = folder.Write("in.csv", std::string(kHeader) + "\r" + Row(0, "Only", {{kSoft, 4}}, "any,any"));
  CreateEqpFromCsv(csv);
  EXPECT_EQ(folder.Read("temp/dvteqp.txt"), "Only                ");
  EXPECT_EQ(Messages()[1], "Using " + DefaultNationsFilePath() + " nations file.");
  EXPECT_EQ(eqp_nation_count, 5);

  folder.WritePair("equipment/other", {{"Other", {}}});
  Form1->open_eqp();
  folder.Write(
      "in.csv", std::string(kHeader) + "\r" + Row(0, "New", {}, "any,any") + Row(1, "Newer", {}, "any,any"));
  CreateEqpFromCsv(csv);
  EXPECT_EQ(folder.Read("temp/dvteqp.txt"), "Only                ");
  EXPECT_EQ(efile_path, folder / "equipment/other.eqp");
  EXPECT_EQ(ShownBoxes().back().prompt, folder / "temp/dvteqp.eqp" + " exists.\rReplace it with the imported file?");
  EXPECT_EQ(ShownBoxes().back().buttons, vbYesNo + vbQuestion + vbDefaultButton2);

  ScriptMsgBoxAnswers({vbYes, vbYes});
  CreateEqpFromCsv(csv);
  EXPECT_EQ(folder.Read("temp/dvteqp.txt"), "New                 Newer               ");
  EXPECT_EQ(last_record, 1);
}

// Damaged files of the export's layout are refused with the file and line named; nothing is written
// and the open file stays open.
TEST(CsvExchange, DamagedExportLayoutIsRefused) {
  const std::string good = Row(0, "Good", {}, "any,any");
  const struct {
    const char* what;
    std::string text;
    std::string fault;
  } cases[] = {
      {"an unquoted comma in a name", std::string(kHeader) + "\r" + good + Row(1, "Rifles, Mk 2", {}, "any,any"),
       ": line 3: holds more than the 49 cells of a row (a name with an unquoted comma?)"},
      {"a cell too few", std::string(kHeader) + "\r" + good + " 1,Short,1,2\r\n" + good,
       ": line 3: holds 4 cells where a row has 49"},
      {"a row cut short", std::string(kHeader) + "\r" + good + " 1,Short,1,2",
       ": line 3: the file ends after 4 of the row's 49 cells"},
      {"a value beyond 16 bits", std::string(kHeader) + "\r" + Row(0, "Big", {{22, 40000}}, "any,any"),
       ": line 2: \"40000\" for field 22 (cost) does not fit a field, which holds -32768 to 32767"},
      {"a column-mapped file", "Name00,Cost22,-1\r\nTank,40,x\r\n",
       ": line 1: the header holds 3 cells where the layout of \"Create .csv File\" has 49 (a column-mapped "
       "file is read by \"Import BGT .csv\")"},
      {"an empty file", "", ": line 1: the header holds 0 cells where the layout of \"Create .csv File\" has 49 (a "
                            "column-mapped file is read by \"Import BGT .csv\")"},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.Write("temp/dvteqp.eqp", "old");
    folder.WritePair("equipment/open", {{"Open", {}}});
    Form1->open_eqp();
    const std::string csv = folder.Write("bad.csv", c.text);
    CreateEqpFromCsv(csv);
    EXPECT_EQ(Messages(), std::vector<std::string>{csv + c.fault + "\rNothing was imported."}) << c.what;
    EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), "old") << c.what;
    EXPECT_EQ(efile_path, folder / "equipment/open.eqp") << c.what;
  }
}

// The column a header cell fills is named by its last two characters: "00" the name, else the number
// they begin with when it is 1 or more; every other column is read and ignored.
TEST(CsvColumnMapped, HeaderEndings) {
  const struct {
    const char* header;
    int target;
  } cases[] = {{"Name00", 0}, {"Class01", 1}, {"Cost22", 22}, {"Nation44", 44}, {"Gun5x", 5}, {"Gunx5", -1},
               {"Notes", -1}, {"-1", -1}, {"7", 7}, {"Armour 9", 9}, {"Extra99", 99}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(ColumnMappedTarget(c.header), c.target) << c.header;
}

// Column-mapped files as a table: what each header makes of its rows. Rows are read cell by cell, not
// line by line; the nation fields also take a nation's exact name.
TEST(CsvColumnMapped, Imports) {
  const struct {
    const char* what;
    std::string text;
    std::vector<PairRecord> records;
  } cases[] = {
      {"name, class, cost and nation", "Name00,Class01,Cost22,Nation44,-1\r\nTank,1,50,Belmark,x\r\nGun,3,20,0,y\r\n",
       // (opening the new file gives Belmark's tank Belmark for its origin too)
       {{"Tank", {{1, 1}, {22, 50}, {44, 2}, {45, 2}}}, {"Gun", {{1, 3}, {22, 20}}}}},
      {"a nation's name in another case is no name", "Name00,Origin45,-1\r\nTank,belmark,\r\nCar,Alvora,\r\n",
       {{"Tank", {}}, {"Car", {{45, 1}}}}},
      {"ignored columns, Gun5x filling field 5", "Notes,Gunx5,Gun5x,Name00,-1\r\nold,9,4,Rifles,z\r\n",
       {{"Rifles", {{5, 4}}}}},
      {"no name column", "Soft02,-1\r\n3,a\r\n4,b\r\n", {{"", {{2, 3}}}, {"", {{2, 4}}}}},
      {"a row over two lines, values rounded", "Name00,Soft02,Hard03,-1\r\nLong Name Of The Tank Beyond Twenty,2.5\r\n3.5,\r\n",
       {{"Long Name Of The Tan", {{2, 2}, {3, 4}}}}},
      {"a header alone", "Name00,-1\r\n", {}},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.LoadNations({"Alvora", "Belmark"});
    ImportColumnMappedCsv(folder.Write("bgt.csv", c.text));
    EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), EfileBytes(c.records)) << c.what;
    EXPECT_EQ(folder.Read("temp/dvteqp.txt"), NamesBytes(c.records)) << c.what;
    EXPECT_EQ(Messages(), std::vector<std::string>{"new file created as " + folder / "temp/dvteqp.eqp"}) << c.what;
  }
}

// Damaged column-mapped files are refused with the file and line named, and nothing is written.
TEST(CsvColumnMapped, DamagedFilesAreRefused) {
  const struct {
    const char* what;
    std::string text;
    std::string fault;
  } cases[] = {
      {"a field above 75", "Name00,Extra99,-1\r\nTank,4,x\r\n",
       ": line 1: the header cell \"Extra99\" names field 99, and a record's fields run from 1 to 75"},
      {"no -1 on the header line", "Name00,Cost22\r\nTank,-1\r\n",
       ": line 1: the header ends without the cell \"-1\" that closes it"},
      {"a file of the export's layout", std::string(kHeader) + "\r" + Row(0, "Rifles", {{kSoft, -1}}, "any,any"),
       ": line 1: the header ends without the cell \"-1\" that closes it"},
      {"cells after the header's -1", "Name00,-1,Cost22\r\nTank,x,40\r\n",
       ": line 1: cells follow the header's closing \"-1\" on its line"},
      {"a row cut short", "Name00,Cost22,-1\r\nTank,40,x\r\nGun,20",
       ": line 3: the file ends after 2 of the row's 3 cells"},
      {"a value beyond 16 bits", "Name00,Cost22,-1\r\nTank,-40000,x\r\n",
       ": line 2: \"-40000\" for field 22 (cost) does not fit a field, which holds -32768 to 32767"},
  };
  for (const auto& c : cases) {
    EditorFolder folder;
    folder.LoadNations({"Alvora"});
    folder.Write("temp/dvteqp.eqp", "old");
    const std::string csv = folder.Write("bad.csv", c.text);
    ImportColumnMappedCsv(csv);
    EXPECT_EQ(Messages(), std::vector<std::string>{csv + c.fault + "\rNothing was imported."}) << c.what;
    EXPECT_EQ(folder.Read("temp/dvteqp.eqp"), "old") << c.what;
  }
}
