#pragma once
// Exchange of the e-file as comma-separated text: the export "dvteqp.csv", a new e-file made from a
// file of the export's layout, and the column-mapped import, whose header names the field of each
// column. Both imports write "\temp\dvteqp.eqp" and "\temp\dvteqp.txt" below the program folder and open
// them.

#include <cstdint>
#include <string>

#include "equipeditor/equipment_record.h"

// Cells of a row of the export's layout: number, name, fields 1..45 and the two nation names.
inline constexpr int kCsvExportCells = 49;
// The export's header line (ended by a CR alone in the file).
extern const char* const kCsvExportHeader;

// The export's name cell: the name without trailing NULs and blanks, in double quotes when it holds a
// comma or begins with a blank (which an unquoted cell would lose on reading).
std::string CsvNameCell(std::string name);
// The export's nation cell of nation k: its name, "any" for 0.
std::string CsvNationCell(int16_t nation);
// The export's row of record n, with its CR LF.
std::string CsvExportRow(int16_t n, const std::string& name, const EquipmentRecord& record);
// "Create .csv File": writes record 0..last_record of the open e-file (only those of class
// `class_filter` unless it is -1) to "dvteqp.csv" in the program folder, warning of names that hold a
// double quote. A nation field below 0 refuses the export with a message naming the record, and the
// file is left as it was.
void ExportEquipmentCsv(int16_t class_filter);

// A new e-file and its names file, as bytes.
struct ImportedPair {
  std::string efile;  // 152 bytes a record
  std::string names;  // 20 bytes a record
};
// Reads a file of the export's layout: a header of 49 cells on its first line, then one row of 49 cells a
// line; fields 1..45 come from the numeric cells, fields 0 and 46..75 are 0. A fault (a line of more or
// fewer cells, a value beyond 16 bits, more records than the editor handles) throws DataFileError
// naming the file and the line.
ImportedPair ReadExportLayoutCsv(const std::string& path);
// Reads a column-mapped file: header cells up to the first "-1" on its first line, each column filling
// the field its last two characters name ("00" the name); rows follow cell by cell, not tied to lines.
// Fields 44 and 45 also take a nation's exact name. A header without "-1" on its line, a header naming
// a field above 75, a row cut short by the end of the file, a value beyond 16 bits or more records than
// the editor handles throws DataFileError naming the file and the line.
ImportedPair ReadColumnMappedCsv(const std::string& path);
// The field a column-mapped header cell fills: 0 for the name ("00" at its end), else the number its
// last two characters begin with, -1 when they begin with none (a column that is read and ignored).
int ColumnMappedTarget(const std::string& header);

// "Create .eqp from .csv ": makes the temp pair from the file of the export's layout at `path` and opens it.
void CreateEqpFromCsv(const std::string& path);
// "Import BGT .csv": makes the temp pair from the column-mapped file at `path` and opens it.
void ImportColumnMappedCsv(const std::string& path);
