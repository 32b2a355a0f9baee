#include "game/computer/buy_and_place_stand_in.h"

#include "game/data/tables.h"

// STAND-IN: the computer's ground buying chooses, builds and places the unit; until then nothing is
// bought and no unit is current afterwards, as after a purchase that placed nothing.
void AiBuyAndPlaceUnit(int16_t&, int16_t&, int16_t& result) {
  cur_unit = 0;
  result = 0;
}
