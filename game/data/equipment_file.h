#pragma once
// The equipment file of the current equipment set and its names file, read by record number; the
// conversion of a set's foreign equipment file into them; and copying a record's values into a unit.

#include <cstdint>
#include <string>

#include "game/data/equipment_record.h"
#include "platform/runtime/vb_table.h"

// Name of the current equipment set, a folder below the program folder ("default" when empty).
extern std::string equipment_set;
// Map scale of the running scenario: an air unit's fuel is divided by it (0 counts as 1).
extern int16_t hex_scale;
// The equipment record read last (words 0..75; other loaders re-dimension it to 0..45).
extern VbTable<int16_t> equipment_record;
// The 20-character name read last, blank-padded and not trimmed.
extern std::string equipment_name;
// The foreign extension record read last (elements 0..14 = equipment fields 31..45).
extern VbTable<int16_t> equipment_extension;

// The current set's folder name: `equipment_set`, or "default" when it is empty.
std::string EquipmentSetName();
// The full path of a file of the current set, `tail` such as "\equipment\dvteqp.eqp"; "" when the set's
// name would lead outside the program folder (the file then counts as missing).
std::string EquipmentSetPath(const std::string& tail);
// The current set's equipment file, names file, foreign equipment file and foreign extension file.
std::string EquipmentFilePath();
std::string EquipmentNamesPath();
std::string ForeignEquipmentPath();
std::string ForeignExtensionPath();

// Reads record n into `equipment_record` (0..75) and its name into `equipment_name`; an air unit's
// fuel is divided by `hex_scale`. A record beyond the file reads as zeros and a blank name.
void LoadEquipmentRecord(int16_t n);
// The 20-character name n of the names file; blanks beyond the end of the file.
std::string ReadEquipmentName(int16_t n);
// Reads foreign record n: its name into `equipment_name`, its 30 values into fields 1..30 of
// `equipment_record` (icon number joined from its two bytes, years from 1900); other fields are kept.
void LoadForeignEquipmentRecord(int16_t n);
// Reads foreign extension record n into `equipment_extension` (zeros beyond the end of the file).
void LoadForeignEquipmentExtension(int16_t n);
// Converts the current set's foreign equipment file into its equipment and names files. With no
// foreign record to convert it reports the missing equipment file and changes nothing on disk; returns
// true when the files were written.
bool ConvertForeignEquipmentFile();

// Tells the player, naming the file, when the current set's equipment file is empty or ends inside a
// record, or its names file is missing or holds fewer names than there are records.
void WarnIfEquipmentFilesDamaged();

// Loads unit u's own record and copies its tech value, its nation's counter row and its anti-aircraft
// value into the unit.
void ApplyEquipmentToUnit(int16_t u);
// Gives unit u the values of record r and settles its fuel and ammunition with the national stocks;
// the unit's command, load and carrier links are kept.
void ReequipUnit(int16_t u, int16_t r);
