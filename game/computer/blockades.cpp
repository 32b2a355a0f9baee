#include "game/computer/blockades.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void BlockadePhase() { NoteAiStep("BlockadePhase"); }
