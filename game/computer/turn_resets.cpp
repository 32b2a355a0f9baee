#include "game/computer/turn_resets.h"

#include "game/computer/ai_step_log.h"
#include "game/data/tables.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiResetUnitMoveFlags() { NoteAiStep("AiResetUnitMoveFlags"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiCheckMissionUnits() { NoteAiStep("AiCheckMissionUnits"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiHoldAircraftOnLowFuel() { NoteAiStep("AiHoldAircraftOnLowFuel"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiCollectIncome() { NoteAiStep("AiCollectIncome"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void ShowAiOrders() { NoteAiStep("ShowAiOrders"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiNationStub(int16_t) { NoteAiStep("AiNationStub"); }

VbTable<int32_t> ai_class_tally_a;

void ResetClassTallies() {
  ai_class_tally_a.Redim(last_class_index);
  ai_class_tally_b.Redim(last_class_index);
}
