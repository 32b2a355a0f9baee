/*
 * Splits strength off a unit into a new one and merges like units of a hex back together. Both
 * directions work on the shared unit table and on cur_unit, which names the active unit on entry
 * and which unit creation uses to hand back the new unit. Detaching therefore saves cur_unit first
 * and restores it on the paths that may have changed it.
 */
#include "game/purchase/unit_detach.h"

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "game/movement/mounting.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

int16_t& U(int u, int field) { return unit_table(u, field); }

// The total strength of the units `unit` carries (its trans2 chain, through next_unit).
long long CarriedStrength(int16_t unit) {
  long long total = 0;
  int rider = U(unit, UnitField::trans2);
  // The step limit ends the walk even if the next_unit links form a loop.
  for (int steps = 0; IsUnit(rider) && steps <= unit_count; ++steps) {
    total += U(rider, UnitField::strength);
    rider = U(rider, UnitField::next_unit);
  }
  return total;
}

}  // namespace

int16_t MostFactorsToDetach(int16_t unit) {
  if (!IsUnit(unit)) return 0;
  const long long strength = U(unit, UnitField::strength);
  // A unit of strength 10 carrying units of 3 and 4 can give up 3; carrying nothing, it can give
  // up 9. The result may be zero or negative, and then every n is refused.
  return ClampToInt16(IsUnit(U(unit, UnitField::trans2)) ? strength - CarriedStrength(unit) : strength - 1);
}

void Detach(int16_t n, int16_t unit) {
  const int16_t active = cur_unit;
  if (!IsUnit(unit)) return;
  const int16_t most = MostFactorsToDetach(unit);
  if (n == 0) {
    dialog_kind = kNumberEntryKind;
    Form12->Show(vbModal);
    const int answer = dialog_answer;
    const int active_strength = IsUnit(active) ? U(active, UnitField::strength) : 0;
    // A typed number must also stay below the active unit's strength, which matters when `unit` is
    // not the active one.
    if (answer < 1 || answer >= active_strength || answer > most) {
      cur_unit = active;
      return;
    }
    n = static_cast<int16_t>(answer);
  } else if (n < 1 || n > most) {
    // The fire routine's number is held to the same bounds as a typed one: the unit keeps at least one
    // factor and room for its riders.
    cur_unit = active;
    return;
  }
  U(unit, UnitField::strength) = static_cast<int16_t>(U(unit, UnitField::strength) - n);
  CreateUnitFromCopy(unit, U(unit, UnitField::uRec), 0, U(unit, UnitField::mapx), U(unit, UnitField::mapy), n);
  const int16_t made = cur_unit;
  // Creation reports through cur_unit: no valid unit there, or still the source, means nothing was
  // made, so the strength taken off above is given back.
  if (!IsUnit(made) || made == unit) {
    // No unit could be placed: the factors stay where they were.
    U(unit, UnitField::strength) = static_cast<int16_t>(U(unit, UnitField::strength) + n);
    cur_unit = active;
    return;
  }
  dialog_answer = made;
  LoadEquipmentRecord(U(made, UnitField::uRec));
  U(made, UnitField::moved) = 0;
  U(made, UnitField::fired) = 0;
  U(made, UnitField::trans2) = 0;
  if (IsUnit(active)) {
    U(active, UnitField::moved) = 0;
    U(active, UnitField::fired) = 0;
  }
  cur_unit = active;
}

void CombineLikeUnits() {
  const int16_t a = cur_unit;
  if (!IsUnit(a) || U(a, UnitField::trans2) != 0) return;
  const int x = U(a, UnitField::mapx), y = U(a, UnitField::mapy);
  if (x < 0 || y < 0 || x > ground_stack.Upper(1) || y > ground_stack.Upper(2)) return;
  auto like = [a](int d) {
    return d != a && U(d, UnitField::moved) == U(a, UnitField::moved) && U(d, UnitField::moves_used) == U(a, UnitField::moves_used) &&
           U(d, UnitField::trans2) == 0 && U(d, UnitField::uRec) == U(a, UnitField::uRec) &&
           U(d, UnitField::morale_state) == U(a, UnitField::morale_state);
  };
  bool merged = true;
  // Unlinking changes the chain being walked, so each merge restarts from the top of the hex; the
  // loop ends after a pass that finds no like unit.
  while (merged) {
    merged = false;
    int d = ground_stack(x, y);
    for (int steps = 0; IsUnit(d) && steps <= unit_count; ++steps, d = U(d, UnitField::next_unit)) {
      if (!like(d)) continue;
      // Both strengths are read before either changes, since the mean needs the old values:
      // experience 200 at strength 10 and 100 at strength 5 give 2500 / 15, rounded to 167.
      const long long sd = U(d, UnitField::strength), sa = U(a, UnitField::strength);
      // The mean is taken wide: experience in hundredths times strength leaves the 16-bit range.
      if (sd + sa != 0)
        U(a, UnitField::exp) = ClampToInt16(RoundHalfEven(static_cast<double>(U(d, UnitField::exp) * sd + U(a, UnitField::exp) * sa) / (sd + sa)));
      U(a, UnitField::strength) = ClampToInt16(sa + sd);
      U(d, UnitField::strength) = 0;
      UnlinkUnitFromHex(static_cast<int16_t>(d));
      merged = true;
      break;
    }
  }
}
