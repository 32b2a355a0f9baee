#pragma once
// The computer's recon phase, SP phase and air-layer moves.

#include <cstdint>

// "AI Recon Phase": an aircraft flies over each unseen enemy ground unit that the side's artillery could
// reach, so that it is spotted; with unspotted units shown, the whole map is revealed instead.
void AiReconPhase();
// "SP Phase": resupplies the nation's aircraft and carriers, lets air defence fire and resupplies every
// other unit short of fuel, ammunition or strength. ai_phase is left as the caller set it.
void AiSpPhase();
// Moves the nation's aircraft off airfields whose air stack holds more than 50 units, to a less crowded
// neighbour of another own airfield within their fuel. Leaves cur_unit at unit_count + 1.
void AiMoveAirLayerUnits();
