#include "game/commands/main_map_window.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "platform/runtime/numbers.h"

// STAND-IN: the purchase window brings combining with its rules for experience, supplies and the
// battalion pairs; until then the first like unit of the active unit's ground hex (same equipment,
// nation, commander and move state, carrying nothing) gives it its strength and leaves the map.
void MainMapWindow::Combine() {
  const int u = cur_unit;
  if (!IsUnit(u) || unit_table(u, UnitField::status) != 0) return;
  const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  int partner = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int other) {
    auto same = [&](int field) { return unit_table(other, field) == unit_table(u, field); };
    if (other == u || unit_table(other, UnitField::strength) <= 0 || unit_table(other, UnitField::trans2) != 0 ||
        !same(UnitField::uRec) || !same(UnitField::nation) || !same(UnitField::cmdr) || !same(UnitField::moved))
      return false;
    partner = other;
    return true;
  });
  if (partner == 0) return;
  unit_table(u, UnitField::strength) =
      ClampToInt16(unit_table(u, UnitField::strength) + unit_table(partner, UnitField::strength));
  UnlinkUnitFromHex(static_cast<int16_t>(partner));
  unit_table(partner, UnitField::strength) = 0;
}
