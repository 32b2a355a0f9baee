/*
 * Walks the units stacked in the hex of cur_unit and offers it a landing on each carrier of its
 * side that has room. With computer_busy set the answer is yes without a window. After a no the
 * walk goes on, so a further carrier can be offered.
 */
#include "game/turns/carrier_resupply.h"

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/movement/carrier_decks.h"
#include "platform/forms/constants.h"

namespace {
constexpr int kCarrierClass = 14;
}  // namespace

void ResupplyFromCarrierInHex(int16_t) {
  const int16_t a = cur_unit;
  if (!IsUnit(a) || unit_table(a, UnitField::status) < 0) return;
  const int16_t x = unit_table(a, UnitField::mapx), y = unit_table(a, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const int16_t side = unit_table(a, UnitField::side);
  AnyUnitInChain(ground_stack(x, y), [&](int c) {
    if (unit_table(c, UnitField::clss) != kCarrierClass || unit_table(c, UnitField::side) != side) return false;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(c), capacity, used, free);
    // Deck room is measured in strength: a unit of strength 8 needs 8 free, and exactly 8 is
    // enough.
    if (free < unit_table(a, UnitField::strength)) return false;
    // Cleared for each carrier, so that an earlier answer cannot pass for a yes.
    dialog_answer = 0;
    if (computer_busy != 0) {
      dialog_answer = 1;
    } else {
      // The window gives dialog_kind back as it closes.
      dialog_kind = kCarrierLandingKind;
      Form13->Show(vbModal);
    }
    if (dialog_answer == 1) {
      unit_table(a, UnitField::moved) = 1;
      LandAircraftOnCarrier(a, static_cast<int16_t>(c));
    }
    // A landed aircraft has left the stack, so the walk ends with it.
    return unit_table(a, UnitField::status) == -1;
  });
}
