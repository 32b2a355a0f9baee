#pragma once
// The demo equipment set: the equipment file and its names file, written from a readable source table.

#include <string>
#include <vector>

#include "game/data/equipment_record.h"

// One unit type of the source table: its name and its record.
struct DemoEquipment {
  std::string name;        // at most 20 characters
  char padding = ' ';      // what fills the name's slot up to 20 bytes: blanks, or NULs for "\0" names
  EquipmentRecord record;  // fields not named in the source are 0
};

// Reads the source table (one unit type a line: name | field=value ...); throws std::runtime_error
// naming the file and line when a line is malformed.
std::vector<DemoEquipment> ReadEquipmentSource(const std::string& path);

// Writes the default set's dvteqp.eqp and dvteqp.txt below `target` from `sources`/equipment.txt.
// Returns an empty string on success, or a message naming what went wrong.
std::string WriteDemoEquipment(const std::string& sources, const std::string& target);
