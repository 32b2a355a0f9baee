#include "game/fire/fire_resolution.h"

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/move_state.h"

// STAND-IN: fire and assault resolution comes with its own issue; until then a fire changes nothing on
// the map, but the move it interrupts can no longer be undone, as the fire promises.
void ResolveFire(int16_t& firer, int16_t& target, int16_t& mode) {
  (void)firer;
  (void)target;
  (void)mode;
  no_undo = 1;
}

// STAND-IN: the fire results bring the elimination with its side counts, loss log and leader escape;
// until then the unit only leaves play.
void EliminateUnit(int16_t& unit) {
  if (unit < 1 || unit > unit_count) return;
  UnlinkUnitFromHex(unit);
  unit_table(unit, UnitField::strength) = 0;
}
