#pragma once
// The computer's forward bases for aircraft, which its naval planning brings.

#include <cstdint>

// Arranges a base from which cur_unit can act against (x, y): a port detour, a carrier or an engineer.
void AiArrangeForwardBase(int16_t x, int16_t y);
