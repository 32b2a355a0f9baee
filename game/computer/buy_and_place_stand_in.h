#pragma once
// The computer's one road for adding a unit to the map (its ground buying brings the body).

#include <cstdint>

// Buys a unit of the class in ai_buy_class (or the purchase-list row of ai_buy_target under mix 3) and
// puts it down at or near (x, y); result := 1 placed, 0 nothing bought, -2 built but no hex, -3 the class
// has no row. cur_unit := the placed unit, 0 when none.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result);
