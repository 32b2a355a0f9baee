#pragma once
// The foreign equipment text file (".dvf": 33 cells a unit, item by item) converted into "neweqp.eqp",
// the foreign layout's equipment file: two header bytes, then per unit a 20-character name and fields
// 1 to 30 as signed 16-bit values.

#include <string>
#include <vector>

#include "equipeditor/equipment_store.h"

// Cells of one unit in the text file.
inline constexpr int kForeignTextCellsPerUnit = 33;
// The two bytes that begin neweqp.eqp.
inline constexpr char kForeignEquipmentHeader[] = {'\xBF', '\x01'};
// Bytes of one unit in neweqp.eqp: the name and fields 1 to 30.
inline constexpr int kForeignEquipmentUnitSize = kNameLength + 2 * 30;

// "\neweqp.eqp" below the program folder.
std::string NewForeignEquipmentPath();
// The units of a foreign text file: each its name slot and the fields the conversion gives (the others
// 0). A file that ends inside a unit or gives a negative icon number throws DataFileError naming the
// file, the unit and the fault.
std::vector<StoredRecord> ReadForeignTextUnits(const std::string& path);
// The foreign layout's bytes of one unit: its name slot, then fields 1 to 30.
std::string ForeignEquipmentUnitBytes(const StoredRecord& unit);
// The whole neweqp.eqp of these units.
std::string ForeignEquipmentFileBytes(const std::vector<StoredRecord>& units);
// Converts the text file at `path` into neweqp.eqp (written whole, replacing an older one) and says so;
// a damaged text file is reported by name and nothing is written. The new file is left for other tools:
// it is not in the editor's own layout, so it is not opened.
void ConvertForeignTextFile(const std::string& path);
