#pragma once
// What a unit's engineers can do, as the purchase rules read it from its equipment copy.

#include <cstdint>

// 1 when unit u carries assault boats (its equipment word `eng_v` holds the value 4: 4, 5, 6 or 7),
// else 0. A river hex holding such a unit is crossed as clear ground.
int16_t HasAssaultBoats(int16_t unit);
// True when unit u's engineers build bridges: engineer flags 1, 3, 5 or 7.
bool IsConstructionEngineer(int16_t unit);
