#include "game/computer/river_crossings.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void RunAiEngineers() { NoteAiStep("RunAiEngineers"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void GuardRiverCrossings() { NoteAiStep("GuardRiverCrossings"); }
