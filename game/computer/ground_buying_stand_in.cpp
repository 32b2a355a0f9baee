// The computer's ground purchases that the garrison and local-attack steps call before the purchase
// rules are filled in.

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/ground_phases.h"

// STAND-IN: the computer's ground purchases fill this in; until then no class scores.
void ChoosePurchaseCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& price) {
  row = clss = equipment = price = 0;
  ai_submode = 0;
}

// STAND-IN: the computer's ground purchases fill this in; until then nothing is bought.
void AiBuyAndPlaceUnit(int16_t&, int16_t&, int16_t& result) {
  NoteAiStep("AiBuyAndPlaceUnit");
  result = 0;
}
