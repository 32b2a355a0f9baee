#pragma once
// Placing a new unit on the map: the template of the unit being made (`new_unit`, `new_transport` in
// tables.h), the name it gets, and the unit index it takes.

#include <cstdint>
#include <string>

// The name the next unit placed from the `new_unit` template gets.
extern std::string new_unit_name;

// The first unit index whose strength is below 1, else a new index at the end of the unit tables.
int16_t FirstFreeUnitIndex();
