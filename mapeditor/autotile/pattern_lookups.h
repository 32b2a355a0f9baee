#pragma once
// The lookups of the learnt patterns: which tile fits a hex in its present surroundings.

#include <cstdint>

// The road tile that fits hex (x, y) and its hexside links; `result` is left as it was (-1 from the
// callers) when no learnt pattern fits (Form1.CheckRoads).
void CheckRoads(int16_t x, int16_t y, int16_t& result);
