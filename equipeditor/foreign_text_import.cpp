/*
 * Reads a text file cell by cell, turns each run of 33 cells into a record, and writes the records
 * out as little-endian units behind a two-byte header. Faults in the text are thrown as
 * DataFileError from the reading steps and end up in one message in ConvertForeignTextFile. The
 * bytes of a unit are built separately from the header, so the export file can append bare units.
 */
#include "equipeditor/foreign_text_import.h"

#include <algorithm>

#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// A cell's number made whole, wide (the few conversions that divide it first need all of it).
long long WholeValue(const std::string& cell) { return RoundHalfEven(Val(cell)); }

// The record of one unit from its 33 cells; `unit` counts from 1 for messages.
StoredRecord UnitOfCells(const std::vector<std::string>& cells, const std::string& path, int unit) {
  // Cells are numbered from 1 here, so value(3) reads cells[2].
  auto value = [&](int cell) { return ClampToInt16(WholeValue(cells[static_cast<size_t>(cell - 1)])); };
  StoredRecord converted{(cells[1] + std::string(kNameLength, ' ')).substr(0, kNameLength), EquipmentRecord{}};
  EquipmentRecord& record = converted.record;
  for (int k = 1; k <= 8; ++k) record.Field(k) = value(k + 2);
  record.move_mode = value(11);
  record.initiative = value(12);
  record.weapon_range = value(13);
  record.spotting = value(14);
  record.target_type = value(15);
  record.move_rate = value(16);
  record.max_fuel = std::min<int16_t>(value(17), 255);
  record.max_ammo = value(18);
  // The division comes before the clamp: a cell of 60000 gives 5000, whereas clamping first would
  // cut it to 32767 and give 2730.
  record.cost = ClampToInt16(WholeValue(cells[18]) / 12);
  const int16_t icon = value(20);
  if (icon < 0) {
    throw DataFileError(path, "unit " + PlainNumber(unit) + " (" + cells[1] + ") has the icon number " +
                                  PlainNumber(icon) + "; icon numbers are 0 or more");
  }
  // The icon number is split in base 255: 600 gives spare 2 and img1 90, and 255 * 2 + 90 is 600
  // again. With negatives refused above, img1 stays within 0 to 254.
  record.spare = static_cast<int16_t>(icon / 255);
  record.img1 = static_cast<int16_t>(icon - 255 * record.spare);
  record.animation = std::min<int16_t>(value(21), 255);
  record.rel_Month = value(22);
  record.rel_Year = value(23);
  record.last_Year = value(24);
  record.bomb_load = value(25);
  return converted;
}

void PutInt16(std::string& bytes, int16_t value) {
  // Going through unsigned keeps the bit pattern of negative values: -2 is written as FE FF, low
  // byte first.
  const auto bits = static_cast<uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

}  // namespace

std::string NewForeignEquipmentPath() { return GamePath("\\neweqp.eqp"); }

std::vector<StoredRecord> ReadForeignTextUnits(const std::string& path) {
  ItemReader reader(path);
  std::vector<StoredRecord> units;
  std::vector<std::string> cells;
  while (!reader.AtEnd()) {
    cells.clear();
    // All 33 cells are consumed, although the conversion uses only 2 to 25, so that the next unit
    // starts at its own first cell.
    for (int c = 0; c < kForeignTextCellsPerUnit; ++c) {
      if (reader.AtEnd()) {
        throw DataFileError(path, "unit " + PlainNumber(units.size() + 1) + " ends after " + PlainNumber(c) + " of its " +
                                      PlainNumber(kForeignTextCellsPerUnit) + " cells");
      }
      cells.push_back(reader.ReadText());
    }
    units.push_back(UnitOfCells(cells, path, static_cast<int>(units.size()) + 1));
  }
  return units;
}

std::string ForeignEquipmentUnitBytes(const StoredRecord& unit) {
  std::string bytes = (unit.name + std::string(kNameLength, ' ')).substr(0, kNameLength);
  for (int k = 1; k <= 30; ++k) PutInt16(bytes, unit.record.Field(k));
  return bytes;
}

std::string ForeignEquipmentFileBytes(const std::vector<StoredRecord>& units) {
  // The header array has no terminating NUL, so its length must be passed.
  std::string bytes(kForeignEquipmentHeader, sizeof kForeignEquipmentHeader);
  for (const StoredRecord& unit : units) bytes += ForeignEquipmentUnitBytes(unit);
  return bytes;
}

void ConvertForeignTextFile(const std::string& path) {
  const std::string target = NewForeignEquipmentPath();
  try {
    // Reading and conversion finish before the save starts, so a damaged text file leaves an
    // existing target untouched.
    SaveFileAtomically(target, ForeignEquipmentFileBytes(ReadForeignTextUnits(path)));
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\r" + target + " was not written.");
    return;
  }
  MsgBox("new file created as " + target);
}
