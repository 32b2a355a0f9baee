#pragma once
// Placing a new unit on the map: the template of the unit being made (`new_unit`, `new_transport` in
// tables.h), the name it gets, and the unit index it takes.

#include <cstdint>
#include <string>

// The name the next unit placed from the `new_unit` template gets.
extern std::string new_unit_name;

// Not 0 while the rules themselves make a unit (a leader of the leader phase, a hero of the heat of
// battle): the placing of new units then charges no cost and writes no purchase line.
extern int16_t unit_made_by_rules;

// Makes a unit for the rules as CreateUnitFromCopy makes it (the new unit becomes cur_unit), free of
// charge: no cost is taken from its nation or side and no purchase line is written, whichever way the
// unit is placed.
void CreateUnitForRules(int16_t source, int16_t equipment, int16_t x, int16_t y, int16_t strength);

// The first unit index whose strength is below 1, else a new index at the end of the unit tables.
int16_t FirstFreeUnitIndex();
