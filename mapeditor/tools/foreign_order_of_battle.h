#pragma once
// The order of battle the foreign set import writes from the foreign scenario: the commented text of
// the game's order of battle, line by line, with twelve items a unit and the foreign scenario's further
// values after the units.

#include <string>

#include "mapeditor/tools/foreign_files.h"

// The name of unit type `unit_type` in the foreign equipment file's bytes (a 2-byte header, then
// 50-byte records whose first 20 bytes are the name): trailing NULs and blanks cut, then filled with
// blanks to 20 characters. A record beyond the file (or no file) gives 20 blanks.
std::string ForeignUnitName(const std::string& equipment_bytes, int unit_type);
// The number of records of the foreign equipment file's bytes whose name lies within them.
int ForeignEquipmentRecords(const std::string& equipment_bytes);
// The whole text of the order of battle, from the loaded nations set's names and tile ids: side and
// nation lines, the units written and their count, then the scenario's values. Each unit is written
// with side 2 when its nation is one of side 2's, else side 1; the year as 1900 plus its byte; a name
// that holds a comma in double quotes; side 2's auxiliary maximum no lower than 0.
std::string ForeignOrderOfBattle(const ForeignScenario& scenario, const std::string& equipment_bytes);
