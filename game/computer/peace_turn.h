#pragma once
// The turn of a computer nation at peace.

#include <cstdint>

// Redeploys and buys for current_nation, which is at war with nobody.
void RunAiPeaceTurn();
