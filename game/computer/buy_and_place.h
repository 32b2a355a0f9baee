#pragma once
// The computer buys one unit and puts it on the map.

#include <cstdint>

// Buys a unit of class `ai_buy_class` by the purchase mix and places it at or near (x, y); an air unit's
// airfield is written back into (x, y). result: 1 placed, 0 nothing bought, -2 no entry hex, -3 no row.
void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result);
