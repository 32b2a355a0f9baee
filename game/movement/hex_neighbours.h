#pragma once
// Adjacency of the game map: the six neighbours of a hex and the distance in hexes. Columns stand
// upright and every even column lies half a row lower than the odd columns beside it. These are pure
// functions of their arguments: they read no table and never clip to the map.

#include <cstdint>

// True for an even column (0, 2, -2 ...), which lies half a row lower than its odd neighbours.
inline bool IsEvenColumn(int x) { return x % 2 == 0; }

// Moves (x, y) to its neighbour in `direction` (1 south-east, clockwise, to 6 north-east), by the parity
// of x before the step; 0 and any code outside 1..6 leave it where it is.
void StepToNeighbourHex(int16_t& x, int16_t& y, int16_t direction);
// distance := the number of steps on the shortest walk from hex 1 to hex 2 over the unbounded grid.
void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance);
// The same distance as a value, for code that only wants the number.
int HexDistance(int x1, int y1, int x2, int y2);
