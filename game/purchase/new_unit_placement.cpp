#include "game/purchase/new_unit_placement.h"

#include "game/commands/main_map_window.h"
#include "game/commands/name_unit_window.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"

std::string new_unit_name;

int16_t FirstFreeUnitIndex() {
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::strength) < 1) return static_cast<int16_t>(u);
  ++unit_count;
  unit_table.RedimPreserve(unit_count, unit_field_max);
  unit_equipment.RedimPreserve(kEquipmentWordMax, unit_count);
  for (VbTable<uint8_t>* table : {&UnitOrd, &unit_checked})
    if (table->Dimensions() == 1) table->RedimPreserve(unit_count);
  if (unit_supply_aux.Dimensions() == 1) unit_supply_aux.RedimPreserve(unit_count);
  if (unit_aux.Dimensions() == 1) unit_aux.RedimPreserve(unit_count);
  return unit_count;
}

// STAND-IN: the purchase lists' issue places bought units (with their transport, the charge and the
// "newunits" history lines). Until then the template is placed as the copies of units are placed: in the
// first free index, with the equipment record of its type as its own copy, the name it was given, linked
// into hex (x, y); the template is cleared and the new unit becomes cur_unit.
void MainMapWindow::PutNewUnitDown(int16_t x, int16_t y) {
  const int16_t u = FirstFreeUnitIndex();
  for (int f = 0; f <= unit_field_max && f <= new_unit.Upper(); ++f) unit_table(u, f) = new_unit(f);
  unit_table(u, UnitField::next_unit) = 0;
  LoadEquipmentRecord(unit_table(u, UnitField::uRec));
  for (int w = 0; w <= kEquipmentWordMax; ++w)
    unit_equipment(w, u) = w <= equipment_record.Upper() ? equipment_record(w) : int16_t{0};
  const int nation = unit_table(u, UnitField::nation);
  unit_equipment(0, u) = nation >= 0 && nation <= NationRecord.tile_id.Upper() ? NationRecord.tile_id(nation) : 0;
  WriteUnitName(u, new_unit_name);
  PlaceUnitInHex(x, y, u);
  new_unit.Fill(0);
  new_unit_pending = 0;
  cur_unit = u;
}

// STAND-IN: the purchase window's issue opens the naming from its own commands; the Name Unit window is
// shown for cur_unit meanwhile.
void MainMapWindow::RenameUnit() { Form10->Show(vbModal); }

// STAND-IN: the purchase extras' issue brings the upgrade window; there is none to show yet.
void MainMapWindow::UpgradeUnit() {}
