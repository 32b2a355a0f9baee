#include "game/computer/naval_landing.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiNavalLandingPhase() { NoteAiStep("AiNavalLandingPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiAmphibiousAssault() { NoteAiStep("AiAmphibiousAssault"); }
