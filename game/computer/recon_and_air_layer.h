#pragma once
// The computer's recon phase, SP phase and air-layer moves.

#include <cstdint>

// Flies reconnaissance.
void AiReconPhase();
// Supplies and engages units (ai_phase 99).
void AiSpPhase();
// Moves the remaining units of the air layer.
void AiMoveAirLayerUnits();
