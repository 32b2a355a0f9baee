#include "game/computer/naval_combat.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiNavalCombatPhase() { NoteAiStep("AiNavalCombatPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiMoveFleets() { NoteAiStep("AiMoveFleets"); }
