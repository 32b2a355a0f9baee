#pragma once
// What a unit's engineers can do, as the purchase rules read it from the engineer flags of its
// equipment copy (word 35, `EngineerFlags`: 1 construction, 2 combat engineer, 4 assault boats, summed).
// Only the values 1 to 7 count; any other (0, negative, 8 or more) means no engineers.

#include <cstdint>

// 1 when unit u builds bridges, airfields and field works (flags 1, 3, 5 or 7), else 0.
int16_t IsConstructionEngineer(int16_t unit);
// 1 when unit u clears and lays mines and assaults works (flags 2, 3, 6 or 7), else 0.
int16_t IsCombatEngineer(int16_t unit);
// 1 when unit u carries assault boats (flags 4, 5, 6 or 7), else 0. A river hex holding such a unit is
// crossed as clear ground.
int16_t HasAssaultBoats(int16_t unit);
