#pragma once
// The computer's single purchase: one unit of the requested class bought and put on the map.

#include <cstdint>

// Buys one unit for current_nation of class ai_buy_class (-1: a class drawn by the buyer) under the mix
// ai_submode and places it at or near (x, y) (an aircraft at the airfield chosen, written into x and y).
// result: 1 bought and placed (the new unit is cur_unit), 0 nothing bought, -2 built but no entry hex,
// -3 the class has no row in the nation's purchase list.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result);
