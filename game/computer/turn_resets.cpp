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

std::vector<int32_t> ai_class_tally_a;
std::vector<int32_t> ai_class_tally_b;

void ResetClassTallies() {
  ai_class_tally_a.assign(static_cast<size_t>(last_class_index) + 1, 0);
  ai_class_tally_b.assign(static_cast<size_t>(last_class_index) + 1, 0);
}
