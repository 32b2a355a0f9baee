#pragma once
// Aircraft landing on a carrier in their hex after a move.

#include <cstdint>

// For the fighter or tactical bomber cur_unit: offers to land it on an allied carrier of its hex with
// deck room, and lands it on yes. The argument is not read.
void ResupplyFromCarrierInHex(int16_t unit);
