#pragma once
// The computer's naval depots.

#include <cstdint>

// Moves the naval depots.
void AiHandleNavalDepots();
