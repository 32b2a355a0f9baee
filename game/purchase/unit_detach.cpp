#include "game/purchase/unit_detach.h"

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/mounting.h"

// STAND-IN: the purchase window brings the detach command (asking for the number when none is given);
// until then this body splits off the factors a caller names.
void Detach(int16_t n, int16_t unit) {
  if (n <= 0 || !IsUnit(unit) || unit_table(unit, UnitField::strength) <= n) return;
  const int16_t kept = cur_unit;
  CreateUnitFromCopy(unit, unit_table(unit, UnitField::uRec), 0, unit_table(unit, UnitField::mapx),
                     unit_table(unit, UnitField::mapy), n);
  const int16_t made = cur_unit;
  unit_table(unit, UnitField::strength) = static_cast<int16_t>(unit_table(unit, UnitField::strength) - n);
  unit_table(made, UnitField::moved) = 0;
  unit_table(made, UnitField::fired) = 0;
  unit_table(made, UnitField::trans2) = 0;
  dialog_answer = made;
  cur_unit = kept;
  if (IsUnit(cur_unit)) {
    unit_table(cur_unit, UnitField::moved) = 0;
    unit_table(cur_unit, UnitField::fired) = 0;
  }
}
