#pragma once
// What each side sees.

#include <cstdint>

// Rebuilds the sight grid `recon_map` of the side to move in the given layer (1 seen now, 0 the copy).
void CheckLinesOfSight(int16_t layer);
