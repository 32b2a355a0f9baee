#include "game/movement/hex_neighbours.h"

#include <algorithm>
#include <cstdlib>

// STAND-IN: the map window's issue brings the hex neighbours; these bodies do what it promises.

void StepToNeighbourHex(int16_t& x, int16_t& y, int16_t direction) {
  const bool even = IsEvenColumn(x);
  switch (direction) {
    case 1: x = static_cast<int16_t>(x + 1); if (even) y = static_cast<int16_t>(y + 1); break;
    case 2: y = static_cast<int16_t>(y + 1); break;
    case 3: x = static_cast<int16_t>(x - 1); if (even) y = static_cast<int16_t>(y + 1); break;
    case 4: x = static_cast<int16_t>(x - 1); if (!even) y = static_cast<int16_t>(y - 1); break;
    case 5: y = static_cast<int16_t>(y - 1); break;
    case 6: x = static_cast<int16_t>(x + 1); if (!even) y = static_cast<int16_t>(y - 1); break;
    default: break;
  }
}

int HexDistance(int x1, int y1, int x2, int y2) {
  // Cube coordinates of a grid whose even columns lie lower: r counts the rows a column leans.
  auto r_of = [](int x, int y) { return y - (x + (x & 1)) / 2; };
  const int dq = x1 - x2, dr = r_of(x1, y1) - r_of(x2, y2);
  return std::max({std::abs(dq), std::abs(dr), std::abs(dq + dr)});
}

void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance) {
  distance = static_cast<int16_t>(HexDistance(x1, y1, x2, y2));
}
