#include "game/turns/waiting_units.h"

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"

// STAND-IN: the turn sequence places the arriving units; until then the arrivals it promises are
// placed here: every unit waiting off the map whose turn has come, of the sides the mode names, goes
// into its hex. The riders' mounting that follows the arrivals comes with the mount command.
void PlaceWaitingUnits(int16_t mode) {
  if (SideRecord.computer.Upper() >= 0) SideRecord.computer(0) = 1;
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::status) != -2) continue;
    if (unit_table(u, UnitField::EnterTurn) == -1) unit_table(u, UnitField::EnterTurn) = 0;
    if (unit_table(u, UnitField::EnterTurn) > turn) continue;
    const int side = unit_table(u, UnitField::side);
    const bool chosen = mode == 2 || (side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == mode);
    if (chosen) PlaceUnitInHex(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), u);
  }
}
