#pragma once
// The computer's naval depots and the forward bases it arranges for its aircraft.

#include <cstdint>

// Sends naval depots to the side's ships out of supply and to its ports outside the supply field, buys
// depots at supplied ports, splits depots off at supply objectives next to the field's rim on land and
// brings naval depots outside the field back to its edge (the side of current_nation).
void AiHandleNavalDepots();
// For the aircraft cur_unit, which has neither an airfield nor a carrier to act against (x, y) from:
// takes it to an own port when an own airfield lies near the target, brings a carrier with room to a
// point on the line toward the target, buys a carrier at an own port on that sea, and summons an
// engineer to a clear hex within reach of the target.
void AiArrangeForwardBase(int16_t x, int16_t y);
// Sends the side's engineer nearest to (x, y) (or the ship that carries it) toward the hex; with none,
// asks for a purchase at the nearest own placement city (the third argument is not used).
void AiSummonNearestEngineer(int16_t& x, int16_t& y, int16_t& unused);
