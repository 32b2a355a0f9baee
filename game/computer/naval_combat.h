#pragma once
// The computer's naval combat and fleet movement.

#include <cstdint>

// Fights the naval battles.
void AiNavalCombatPhase();
// Moves the fleets.
void AiMoveFleets();
