#pragma once
// The computer's carrier operations.

#include <cstdint>

// Moves the carriers and flies their strikes.
void AiRunCarrierOperations();
