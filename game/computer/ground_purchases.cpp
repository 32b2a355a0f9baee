#include "game/computer/ground_purchases.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void PurchaseAtNearestCity() { NoteAiStep("PurchaseAtNearestCity"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void PickCityToReinforce() { NoteAiStep("PickCityToReinforce"); }

// STAND-IN: the ground purchase programmes buy the garrisons; until then nothing is bought.
void PurchaseAndPlaceUnits(int16_t&) { NoteAiStep("PurchaseAndPlaceUnits"); }
