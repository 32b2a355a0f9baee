#include "game/computer/war_turn_air_steps.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiListSafeAirfields() { NoteAiStep("AiListSafeAirfields"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiReturnAndResupplyAircraft() { NoteAiStep("AiReturnAndResupplyAircraft"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiFighterCoverAndEscape() { NoteAiStep("AiFighterCoverAndEscape"); }
