#pragma once
// The computer's air and naval purchase programmes.

#include <cstdint>

// Spends the air budget.
void PurchaseAirUnits();
// Spends the naval budget.
void PurchaseNavalUnits();
// Buys level bombers.
void AiBuyLevelBombers();
