#include "game/movement/rail_move.h"

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"

// STAND-IN: the move executor brings the rail move (a temporary rail move mode, the path walked hex by
// hex, the unit's values restored). Until then the unit leaves its hex for the destination at once and
// has moved for the turn.
void RailMoveUnitToHex(int16_t unit, int16_t x, int16_t y) {
  if (!IsUnit(unit) || x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  UnlinkUnitFromHex(unit);
  PlaceUnitInHex(x, y, unit);
  unit_table(unit, UnitField::moved) = 1;
}
