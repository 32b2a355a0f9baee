#include "game/computer/recon_and_air_layer.h"

#include "game/computer/ai_step_log.h"

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiReconPhase() { NoteAiStep("AiReconPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiSpPhase() { NoteAiStep("AiSpPhase"); }

// STAND-IN: the computer opponent fills this step in; until then it only notes that it ran.
void AiMoveAirLayerUnits() { NoteAiStep("AiMoveAirLayerUnits"); }
