#pragma once
// The computer's air attack phase.

#include <cstdint>

// Sends the side's aircraft at targets.
void AiAirAttackPhase();
