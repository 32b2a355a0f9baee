#include "equipeditor/weapons_table.h"

#include "equipeditor/weapons_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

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
  table.cells.Redim(table.last_column, 0);
  for (int j = 1; !file.AtEnd(); ++j) {
    std::string name;
    VbTable<int16_t> row(table.last_column);
    for (int c = 0; c <= table.last_column; ++c) {
      if (file.AtEnd()) {
        table.fault = path + ": row" + Str(j) + " ends after" + Str(c) + " of its" + Str(table.last_column + 1) +
                      " cells; the rows before it are read.";
        return table;
      }
      const std::string cell = file.ReadText();
      if (c == name_column) {
        name = cell;
      } else {
        row(c) = ClampToInt16(RoundHalfEven(Val(cell)));
      }
    }
    table.cells.RedimPreserve(table.last_column, j);
    table.names.RedimPreserve(j);
    for (int c = 0; c <= table.last_column; ++c) table.cells(c, j) = row(c);
    table.names(j) = name;
  }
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
    table = ReadWeaponsTable(path);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  if (!table.fault.empty()) MsgBox(table.fault);
  eqp_weapon_names = std::move(table.names);
  eqp_weapons_table = std::move(table.cells);
  for (int j = 1; j <= eqp_weapon_names.Upper(); ++j) Form6->List1->AddItem(WeaponRowText(j));
}
