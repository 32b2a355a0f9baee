#pragma once
// Moves by rail: a unit carried along the railways of its side to a hex of its rail reach.

#include <cstdint>

// Moves `unit` to hex (x, y) by rail.
void RailMoveUnitToHex(int16_t unit, int16_t x, int16_t y);
