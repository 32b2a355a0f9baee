#pragma once
// The computer's river crossings and engineers.

#include <cstdint>

// Sets the engineers to work.
void RunAiEngineers();
// Guards the river crossings.
void GuardRiverCrossings();
