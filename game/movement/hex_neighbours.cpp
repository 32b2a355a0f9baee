#include "game/movement/hex_neighbours.h"

#include <cstdlib>

int16_t column_parity = 0;

int16_t OppositeDirection(int16_t direction) {
  if (direction < 1 || direction > 6) return direction;
  return static_cast<int16_t>(direction + 3 > 6 ? direction - 3 : direction + 3);
}

void GetHexDirection(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& direction) {
  const int sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
  if (sx == 0) {
    direction = sy == 0 ? HexDirection::same : sy > 0 ? HexDirection::south : HexDirection::north;
  } else if (sx > 0) {
    if (sy > 0) direction = HexDirection::south_east;
    else if (sy < 0) direction = HexDirection::north_east;
    else direction = IsEvenColumn(x1) ? HexDirection::north_east : HexDirection::south_east;
  } else {
    if (sy > 0) direction = HexDirection::south_west;
    else if (sy < 0) direction = HexDirection::north_west;
    else direction = IsEvenColumn(x1) ? HexDirection::north_west : HexDirection::south_west;
  }
}

int HexDistance(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  if (dx == 0) return dy;
  if (dy == 0) return dx;
  // Crossing dx columns diagonally also gains rows for free: half of dx rounded down when the target
  // lies on the side the starting column leans away from, rounded up when it lies on the side it leans to.
  const bool even = IsEvenColumn(x1);
  const bool half_down = (even && y2 < y1) || (!even && y2 > y1);
  const int free_rows = half_down ? dx / 2 : dx - dx / 2;
  const int extra = dy - free_rows;
  return extra > 0 ? dx + extra : dx;
}

void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance) {
  distance = static_cast<int16_t>(HexDistance(x1, y1, x2, y2));
}
