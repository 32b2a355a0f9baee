#include "game/computer/ai_step_log.h"
#include "game/computer/garrison_regroup_refit.h"

// STAND-IN: the computer's garrison phases spread the units around a port; until then none is sent.
void AiPlacementPhaseE(int16_t, int16_t, int16_t) { NoteAiStep("AiPlacementPhaseE"); }
