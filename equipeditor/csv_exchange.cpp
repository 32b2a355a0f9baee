#include "equipeditor/csv_exchange.h"

#include <functional>
#include <vector>

#include "editorcommon/name_helpers.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

const char* const kCsvExportHeader =
    "rec, name,class,soft_attack,hard_attack,air_attack,naval_attack,ground_def,air_def,close_def,target_type,"
    "bomb_load,LT_Supp,initiative,weapon_range,spotting,surface_or_air,move_mode,move_rate,max_fuel,max_ammo,"
    "ASW_value,Reserved01,cost,img1,spare,animation,reserved02,rel_Month,rel_Year,last_Year,passenger_type,mv_snd,"
    "ga_snd,aa_snd,na_snd,eng_v,Tech,sea_mines, xAD, xTile,BigIcon,cap,nav_air,size_mod,N1,N2,Nation1,Nation2";

namespace {

// Fields 1..45 are exchanged; 0 and 46..75 stay 0 in an imported file.
constexpr int kLastExchangedField = 45;
constexpr int kNationUsedField = 44;
constexpr int kNationOfOriginField = 45;

std::string Line(int line) { return "line " + std::to_string(line); }

// The most records a new file may hold: record numbers are signed 16-bit.
void CheckRoomForRecord(const ImportedPair& pair, const std::string& path, int line) {
  if (pair.efile.size() / EquipmentRecord::kByteSize > static_cast<size_t>(kHighestRecordNumber)) {
    throw DataFileError(path, Line(line) + ": the row would be record" + Str(kHighestRecordNumber + 1) +
                                  ", past the last record number the editor handles");
  }
}

// A cell's value as a field holds it: the number at its start, halves to even; one that does not fit
// 16 bits is a fault of the file rather than a value silently cut.
int16_t FieldValue(const std::string& cell, int field, const std::string& path, int line) {
  const double value = Val(cell);
  const long long whole = RoundHalfEven(value);
  if (whole < -32768 || whole > 32767) {
    throw DataFileError(path, Line(line) + ": \"" + cell + "\" for field " + std::to_string(field) + " (" +
                                  kEquipmentFields[static_cast<size_t>(field)].name +
                                  ") does not fit a field, which holds -32768 to 32767");
  }
  return static_cast<int16_t>(whole);
}

// Appends a record to a new pair.
void Append(ImportedPair& pair, const std::string& name, const EquipmentRecord& record) {
  pair.efile += record.ToBytes();
  pair.names += (name + std::string(kNameLength, ' ')).substr(0, kNameLength);
}

// Writes the new pair into the temp folder, asking before it replaces an earlier one, and opens it; the
// open e-file stays open when the person says No or the disk refuses.
void InstallImportedPair(const ImportedPair& pair) {
  const std::string efile = GamePath("\\temp\\dvteqp.eqp");
  const std::string names = GamePath("\\temp\\dvteqp.txt");
  for (const std::string& path : {efile, names}) {
    if (FileExists(path) && MsgBox(path + " exists." + "\r" + "Replace it with the imported file?",
                                   vbYesNo + vbQuestion + vbDefaultButton2) != vbYes) {
      return;
    }
  }
  try {
    CreateFolder(GamePath("\\temp"));
    SaveFileAtomically(names, pair.names);
    SaveFileAtomically(efile, pair.efile);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  MsgBox("new file created as " + efile);
  efile_path = efile;
  if (eqp_nation_count == 0) {
    std::string nations = DefaultNationsFilePath();
    MsgBox("Using " + nations + " nations file.");
    LoadEditorNationsFile(nations);
  }
  Form1->open_eqp();
}

// Runs a reader of a .csv and installs what it read; a fault of the file is reported and imports nothing.
void ImportWith(const std::function<ImportedPair(const std::string&)>& read, const std::string& path) {
  ImportedPair pair;
  try {
    pair = read(path);
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\r" + "Nothing was imported.");
    return;
  }
  InstallImportedPair(pair);
}

}  // namespace

std::string CsvNameCell(std::string name) {
  TrimTrailingNullsAndSpaces(name);
  const bool needs_quotes =
      name.find(',') != std::string::npos || (!name.empty() && (name.front() == ' ' || name.front() == '\t'));
  return needs_quotes ? "\"" + name + "\"" : name;
}

std::string CsvNationCell(int16_t nation) { return nation == 0 ? "any" : eqp_nation_names(nation); }

std::string CsvExportRow(int16_t n, const std::string& name, const EquipmentRecord& record) {
  std::string row = Str(n) + "," + CsvNameCell(name) + ",";
  for (int k = 1; k <= kLastExchangedField; ++k) row += Str(record.Field(k)) + ",";
  return row + CsvNationCell(record.N1) + "," + CsvNationCell(record.N2) + "\r\n";
}

void ExportEquipmentCsv(int16_t class_filter) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  // The records are read from the file, not through the buffer, so the window keeps showing its record.
  const std::string path = GamePath("\\dvteqp.csv");
  std::vector<StoredRecord> records = ReadAllStoredRecords();
  const auto exported = [class_filter](const EquipmentRecord& record) {
    return class_filter == -1 || record.class_ == class_filter;
  };
  // Records are exported as the editor reads them: a nation beyond the loaded nations file is "any".
  // One below 0 names no nation at all, so the export stops before writing anything.
  for (size_t n = 0; n < records.size(); ++n) {
    ClampNations(records[n].record, eqp_nation_count);
    if (!exported(records[n].record)) continue;
    for (int k : {kNationUsedField, kNationOfOriginField}) {
      const int16_t nation = records[n].record.Field(k);
      if (nation >= 0) continue;
      MsgBox(efile_path + ": record " + std::to_string(n) + " holds " + PlainNumber(nation) + " in field " +
             std::to_string(k) + " (" + kEquipmentFields[static_cast<size_t>(k)].name +
             "), which names no nation (0 is any, 1 to " + PlainNumber(eqp_nation_count) + " the nations file's)." +
             "\r" + path + " was not written.");
      return;
    }
  }
  std::string text = std::string(kCsvExportHeader) + "\r";
  for (size_t n = 0; n < records.size(); ++n) {
    std::string name = records[n].name;
    TrimTrailingNullsAndSpaces(name);
    if (name.find('"') != std::string::npos) {
      MsgBox("Warning !" + std::string("\r") + "Double Quote (\") character in unit name." + "\r" + "Record # " +
             Format(static_cast<long long>(n), "####0") + ": '" + name + "'.");
    }
    if (!exported(records[n].record)) continue;
    text += CsvExportRow(static_cast<int16_t>(n), records[n].name, records[n].record);
  }
  try {
    SaveFileAtomically(path, text);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  MsgBox("file saved as " + path);
}

ImportedPair ReadExportLayoutCsv(const std::string& path) {
  ItemReader file(path);
  for (int cell = 0; cell < kCsvExportCells; ++cell) {
    if (file.AtEnd() || (file.ReadText(), file.LineOfLastItem() != 1)) {
      throw DataFileError(path, Line(1) + ": the header holds " + std::to_string(cell) + " cells where the layout of \"" +
                                    "Create .csv File\" has " + std::to_string(kCsvExportCells) +
                                    " (a column-mapped file is read by \"Import BGT .csv\")");
    }
  }
  ImportedPair pair;
  int previous_line = 1;
  while (!file.AtEnd()) {
    EquipmentRecord record{};
    std::string name;
    int row_line = 0;
    for (int cell = 0; cell < kCsvExportCells; ++cell) {
      if (file.AtEnd()) {
        throw DataFileError(path, Line(row_line) + ": the file ends after " + std::to_string(cell) + " of the row's " +
                                      std::to_string(kCsvExportCells) + " cells");
      }
      const std::string text = file.ReadText();
      const int line = file.LineOfLastItem();
      // A row is a line: a name with an unquoted comma, or a cell too few, would shift every later cell.
      if (cell == 0) {
        if (line == previous_line) {
          throw DataFileError(path, Line(line) + ": holds more than the " + std::to_string(kCsvExportCells) +
                                        " cells of a row (a name with an unquoted comma?)");
        }
        row_line = line;
        CheckRoomForRecord(pair, path, line);
      } else if (line != row_line) {
        throw DataFileError(path, Line(row_line) + ": holds " + std::to_string(cell) + " cells where a row has " +
                                      std::to_string(kCsvExportCells));
      }
      if (cell == 1) name = text;
      if (cell >= 2 && cell <= kLastExchangedField + 1) record.Field(cell - 1) = FieldValue(text, cell - 1, path, line);
    }
    previous_line = row_line;
    Append(pair, name, record);
  }
  return pair;
}

int ColumnMappedTarget(const std::string& header) {
  const std::string ending = LastCharacters(header, 2);
  if (ending == "00") return 0;
  const long long target = RoundHalfEven(Val(ending));
  return target >= 1 ? static_cast<int>(target) : -1;
}

ImportedPair ReadColumnMappedCsv(const std::string& path) {
  ItemReader file(path);
  // The header is the first line, up to its cell "-1"; one that runs on into the rows would take data
  // for column names (a file of the export's layout has no "-1" header cell).
  std::vector<int> targets;
  for (std::string header; header != "-1";) {
    if (file.AtEnd() || (header = file.ReadText(), file.LineOfLastItem() != 1)) {
      throw DataFileError(path, Line(1) + ": the header ends without the cell \"-1\" that closes it");
    }
    const int target = ColumnMappedTarget(header);
    if (target >= EquipmentRecord::kFieldCount) {
      throw DataFileError(path, Line(1) + ": the header cell \"" + header + "\" names field " + std::to_string(target) +
                                    ", and a record's fields run from 1 to " +
                                    std::to_string(EquipmentRecord::kFieldCount - 1));
    }
    targets.push_back(target);
  }
  ImportedPair pair;
  // Cleared once: fields that no column names stay 0 in every record.
  EquipmentRecord record{};
  while (!file.AtEnd()) {
    std::string name;
    for (size_t column = 0; column < targets.size(); ++column) {
      if (file.AtEnd()) {
        throw DataFileError(path, Line(file.LineOfLastItem()) + ": the file ends after " + std::to_string(column) +
                                      " of the row's " + std::to_string(targets.size()) + " cells");
      }
      const std::string cell = file.ReadText();
      const int line = file.LineOfLastItem();
      if (line == 1) throw DataFileError(path, Line(1) + ": cells follow the header's closing \"-1\" on its line");
      if (column == 0) CheckRoomForRecord(pair, path, line);
      const int target = targets[column];
      if (target == 0) name = cell;
      if (target < 1) continue;
      int16_t value = 0;
      bool named_nation = false;
      if (target == kNationUsedField || target == kNationOfOriginField) {
        // A nation's exact name, letter case counting, gives its number.
        for (int k = 1; k <= eqp_nation_count && !named_nation; ++k) {
          if (eqp_nation_names(k) == cell) {
            value = static_cast<int16_t>(k);
            named_nation = true;
          }
        }
      }
      record.Field(target) = named_nation ? value : FieldValue(cell, target, path, line);
    }
    Append(pair, name, record);
  }
  return pair;
}

void CreateEqpFromCsv(const std::string& path) { ImportWith(ReadExportLayoutCsv, path); }

void ImportColumnMappedCsv(const std::string& path) {
  csv_import_mode = 0;
  // The nation names that fields 44 and 45 may be given by are those of the loaded nations file, or the
  // editor's own when none is loaded.
  if (Form1->List1->ListCount() == 0) {
    std::string nations = "Default";
    LoadEditorNationsFile(nations);
  }
  ImportWith(ReadColumnMappedCsv, path);
}

void RecordEditorWindow::MakeCSV_Click() { ExportEquipmentCsv(class_filter); }

void RecordEditorWindow::CreateEqp_Click() {
  // A column-mapped choice left by a cancelled "Import BGT .csv" would read this file as one.
  csv_import_mode = 0;
  wanted_file_kind = ".csv";
  Form5->Show();
}

void RecordEditorWindow::mBGT_Import_Click() {
  csv_import_mode = 1;
  wanted_file_kind = ".csv";
  Form5->Show();
}
