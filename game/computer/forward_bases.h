#pragma once
// The computer's forward bases for aircraft that have neither an airfield nor a carrier to act from.

#include <cstdint>

// For the aircraft cur_unit, which has neither an airfield nor a carrier to act against (x, y) from:
// takes it to an own port when an own airfield lies near the target, brings a carrier with room to a
// point on the line toward the target, buys a carrier at an own port on that sea, and summons an
// engineer to a clear hex within reach of the target.
void AiArrangeForwardBase(int16_t x, int16_t y);
// Sends the side's engineer nearest to (x, y) (or the ship that carries it) toward the hex; with none,
// asks for a purchase at the nearest own placement city (the third argument is not used).
void AiSummonNearestEngineer(int16_t& x, int16_t& y, int16_t& unused);
