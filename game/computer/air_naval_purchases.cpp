#include "game/computer/air_naval_purchases.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void PurchaseAirUnits() { NoteAiStep("PurchaseAirUnits"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void PurchaseNavalUnits() { NoteAiStep("PurchaseNavalUnits"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiBuyLevelBombers() { NoteAiStep("AiBuyLevelBombers"); }
