#include "game/computer/ground_phases.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiAttackPhase() { NoteAiStep("AiAttackPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiAttackPhaseTwo() { NoteAiStep("AiAttackPhaseTwo"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiAdvancePhase() { NoteAiStep("AiAdvancePhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiMovingPhase() { NoteAiStep("AiMovingPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void GrabObjectivesPhase() { NoteAiStep("GrabObjectivesPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void SeizeBestEnemyHexInReach() { NoteAiStep("SeizeBestEnemyHexInReach"); }
