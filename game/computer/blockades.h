#pragma once
// The computer's blockades.

#include <cstdint>

// Blockades enemy ports.
void BlockadePhase();
