#include "game/computer/ai_step_log.h"
#include "game/computer/buy_and_place.h"

// STAND-IN: the computer's ground buying buys and places the unit; until then nothing is bought.
void AiBuyAndPlaceUnit(int16_t&, int16_t&, int16_t& result) {
  NoteAiStep("AiBuyAndPlaceUnit");
  result = 0;
}
