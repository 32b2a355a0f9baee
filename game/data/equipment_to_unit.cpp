// Copying an equipment record's values into a unit (declared in equipment_file.h).

#include <algorithm>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "platform/runtime/numbers.h"

void ApplyEquipmentToUnit(int16_t u) {
  LoadEquipmentRecord(unit_table(u, UnitField::uRec));
  unit_table(u, UnitField::tech) = equipment_record(36);
  const int nation = unit_table(u, UnitField::nation);
  unit_equipment(0, u) = nation >= 0 && nation <= NationRecord.tile_id.Upper() ? NationRecord.tile_id(nation) : 0;
  unit_equipment(1, u) = equipment_record(38);
}

void ReequipUnit(int16_t u, int16_t r) {
  const int owner = scenario_type == 0 ? current_side : current_nation;
  LoadEquipmentRecord(r);
  // The block of equipment words lands on unit fields 31..60, among them fields that hold the unit's
  // commander, its spotter, its acquired target, the head of its load and its carrier; those are links
  // to other units, not equipment values, so they are kept.
  const int16_t commander = unit_table(u, UnitField::cmdr), load = unit_table(u, UnitField::trans2), carrier = unit_table(u, UnitField::carrier);
  const int16_t spotter = unit_table(u, UnitField::spotter), target = unit_table(u, UnitField::acquired_target);
  const int c = equipment_record(1);
  const int last_word = c == 16 || c == 17 ? 29 : 30;
  for (int k = 1; k <= last_word; ++k) unit_table(u, 30 + k) = equipment_record(k);
  unit_table(u, UnitField::cmdr) = commander;
  unit_table(u, UnitField::trans2) = load;
  unit_table(u, UnitField::carrier) = carrier;
  unit_table(u, UnitField::spotter) = spotter;
  unit_table(u, UnitField::acquired_target) = target;
  unit_equipment(23, u) = equipment_record(23);
  if (Supply_Rules == 2 || Supply_Rules == 3) {
    if (owner >= 0 && owner <= NationRecord.fuel_stock.Upper() && owner <= NationRecord.ammo_stock.Upper()) {
      int32_t& fuel_stock = NationRecord.fuel_stock(owner);
      int32_t& ammo_stock = NationRecord.ammo_stock(owner);
      fuel_stock = ClampToInt32(int64_t{fuel_stock} + unit_table(u, UnitField::fuel));
      ammo_stock = ClampToInt32(int64_t{ammo_stock} + unit_table(u, UnitField::ammo));
      const int32_t fuel = std::min<int32_t>(unit_table(u, UnitField::max_fuel), fuel_stock);
      const int32_t ammo = std::min<int32_t>(unit_table(u, UnitField::max_ammo), ammo_stock);
      unit_table(u, UnitField::fuel) = ClampToInt16(fuel);
      unit_table(u, UnitField::ammo) = ClampToInt16(ammo);
      fuel_stock -= fuel;
      ammo_stock -= ammo;
    }
  }
  if (unit_table(u, UnitField::fuel) > unit_table(u, UnitField::max_fuel)) unit_table(u, UnitField::fuel) = unit_table(u, UnitField::max_fuel);
}
