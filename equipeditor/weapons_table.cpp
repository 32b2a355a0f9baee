/*
 * Reads the weapons table from a text file into two shared tables and lists its rows in the
 * weapons window. ReadWeaponsTable takes the column layout from the headings, then gathers rows
 * and builds a result of its own; LoadWeaponsOrdnanceTable moves that into the shared tables and
 * fills the list from them. Problems in the table's layout come back as text in `fault`, while a
 * DataFileError is caught by the loader.
 */
#include "equipeditor/weapons_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "equipeditor/weapons_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

// Both tables are indexed by weapon from 1, so name j belongs to the cells (c, j).
VbTable<std::string> eqp_weapon_names(0);
VbTable<int16_t> eqp_weapons_table;

namespace {
constexpr const char* kNameHeading = "wpn_type";
constexpr const char* kLastHeading = "-1";
}  // namespace

std::string WeaponsTablePath() { return GamePath("\\default\\equipment\\weapons_table.csv"); }

WeaponsTable ReadWeaponsTable(const std::string& path) {
  ItemReader file(path);
  WeaponsTable table;
  int name_column = -1;
  for (int c = 0; !file.AtEnd(); ++c) {
    const std::string heading = file.ReadText();
    // The first matching heading wins; without one, the names stay empty.
    if (heading == kNameHeading && name_column < 0) name_column = c;
    if (heading == kLastHeading) {
      table.last_column = c;
      break;
    }
  }
  if (table.last_column < 0) {
    table.fault = path + ": its first line has no \"-1\" heading after the last column, so it holds no weapons.";
    return table;
  }
  // The rows are gathered first and the tables made once at the end: growing them by one row at a time
  // would copy them whole for every row, and a long table would take minutes to read.
  std::vector<int16_t> cells;
  std::vector<std::string> names;
  // The "-1" column is part of each row: if it is the third heading, last_column is 2 and a row
  // has 3 cells.
  const auto columns = static_cast<size_t>(table.last_column) + 1;
  const auto make_tables = [&] {
    const int rows = static_cast<int>(names.size());
    table.cells.Redim(table.last_column, rows);
    table.names.Redim(rows);
    // Cells of one row lie together, so with 3 columns row 1 starts at offset 3.
    std::copy(cells.begin(), cells.end(), table.cells.data() + columns);  // row 0 holds no weapon
    std::move(names.begin(), names.end(), table.names.data() + 1);
  };
  // Rows are told apart by counting cells, so one missing cell would shift all that follow.
  for (int j = 1; !file.AtEnd(); ++j) {
    std::string name;
    std::vector<int16_t> row(columns, 0);
    for (int c = 0; c <= table.last_column; ++c) {
      if (file.AtEnd()) {
        table.fault = path + ": row" + Str(j) + " ends after" + Str(c) + " of its" + Str(table.last_column + 1) +
                      " cells; the rows before it are read.";
        make_tables();
        return table;
      }
      const std::string cell = file.ReadText();
      if (c == name_column) {
        name = cell;
      } else {
        // Rounded, then held to 16 bits: "2.5" gives 2 and "40000" gives 32767. The name column's
        // own cell stays 0.
        row[static_cast<size_t>(c)] = ClampToInt16(RoundHalfEven(Val(cell)));
      }
    }
    cells.insert(cells.end(), row.begin(), row.end());
    names.push_back(std::move(name));
  }
  make_tables();
  return table;
}

std::string WeaponRowText(int j) { return PlainNumber(eqp_weapons_table(0, j)) + ": " + eqp_weapon_names(j); }

void LoadWeaponsOrdnanceTable() {
  const std::string path = WeaponsTablePath();
  const bool present = FileExists(path);
  if (!present) MsgBox(path + "not found !");
  Form6->Show();
  Form6->List1->Clear();
  if (!present) return;
  WeaponsTable table;
  try {
    // Read into a local table, so an exception leaves the shared tables as they were, though the
    // list is already cleared.
    table = ReadWeaponsTable(path);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  // A fault does not end the load: the rows read before a short one are still taken over.
  if (!table.fault.empty()) MsgBox(table.fault);
  eqp_weapon_names = std::move(table.names);
  eqp_weapons_table = std::move(table.cells);
  // Filled only after the moves, because WeaponRowText reads the shared tables.
  for (int j = 1; j <= eqp_weapon_names.Upper(); ++j) Form6->List1->AddItem(WeaponRowText(j));
}
