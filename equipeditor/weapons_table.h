#pragma once
// The weapons table that the gun fields (3 to 7) point into: read from the editor's default set and
// listed in the "Weapons/Ordnance" window. It is only shown; nothing else reads it.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// Entry j (1..M) = the "wpn_type" text of table row j; entry 0 stays empty.
extern VbTable<std::string> eqp_weapon_names;
// Cell (c, j) = numeric value of column c of table row j; row 0 and the "wpn_type" column stay 0.
extern VbTable<int16_t> eqp_weapons_table;

// A weapons table as the editor reads it.
struct WeaponsTable {
  int last_column = -1;                 // C, the column headed "-1"
  VbTable<std::string> names{0};        // entry j = weapon name of row j
  VbTable<int16_t> cells;               // cell (c, j), as eqp_weapons_table
  std::string fault;                    // what was wrong with the file, "" when nothing
};

// The editor's weapons table, "\default\equipment\weapons_table.csv" below its program folder.
std::string WeaponsTablePath();
// Reads a weapons table: header cells up to the one that is exactly "-1", then rows of C + 1 cells, the
// cell under "wpn_type" (case counting) being the name and every other cell a number. A header without
// "-1" gives no rows; a row cut short by the end of the file is dropped. Either is told in `fault`,
// naming the file; a missing file throws DataFileError.
WeaponsTable ReadWeaponsTable(const std::string& path);
// Row j's text in the weapons window: the weapon number, ": ", the name ("12: 75mm L/48").
std::string WeaponRowText(int j);
// Loads the editor's weapons table into the tables above and lists it in the "Weapons/Ordnance"
// window, which it shows; a missing table is told ("...not found !") and leaves the list empty.
void LoadWeaponsOrdnanceTable();
