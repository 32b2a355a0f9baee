#pragma once
// Adjacency of the game map: the six neighbours of a hex, the direction from one hex toward another,
// the distance in hexes, and the ring walk in which the hex searches visit the hexes around a centre.
// Columns stand upright and every even column lies half a row lower than the odd columns beside it.
// These are pure functions of their arguments and the column parity: they read no table and never clip
// to the map.

#include <cstdint>

// `HexDirection`: the six neighbours, clockwise from south-east; 0 is the hex itself.
namespace HexDirection {
enum : int16_t { same = 0, south_east = 1, south = 2, south_west = 3, north_west = 4, north = 5, north_east = 6 };
}

// 1 while the loaded map's columns are numbered from an odd world column (a world's window of sectors
// that begins at an odd column when its sectors are an odd number of columns wide), 0 otherwise: the
// columns that lie lower are then the odd ones of the map, the even ones of the world, so every column
// keeps its world column's height whichever window holds it.
extern int16_t column_parity;
// True for an even column (0, 2, -2 ... of the world), which lies half a row lower than its neighbours.
inline bool IsEvenColumn(int x) { return (x + column_parity) % 2 == 0; }
// The direction facing the other way: d + 3, less 6 above 6 (0 and codes outside 1..6 stay as they are).
int16_t OppositeDirection(int16_t direction);

// Moves (x, y) to its neighbour in `direction`, by the parity of x before the step; 0 and any code
// outside 1..6 leave it where it is. Inline: the ring walks and route fields step millions of times a turn.
inline void StepToNeighbourHex(int16_t& x, int16_t& y, int16_t direction) {
  // South and north do not depend on the column; the diagonals reach the same row from one parity
  // and the next row (down) or previous row (up) from the other.
  const bool even = IsEvenColumn(x);
  switch (direction) {
    case HexDirection::south_east: x = static_cast<int16_t>(x + 1); if (even) y = static_cast<int16_t>(y + 1); break;
    case HexDirection::south: y = static_cast<int16_t>(y + 1); break;
    case HexDirection::south_west: x = static_cast<int16_t>(x - 1); if (even) y = static_cast<int16_t>(y + 1); break;
    case HexDirection::north_west: x = static_cast<int16_t>(x - 1); if (!even) y = static_cast<int16_t>(y - 1); break;
    case HexDirection::north: y = static_cast<int16_t>(y - 1); break;
    case HexDirection::north_east: x = static_cast<int16_t>(x + 1); if (!even) y = static_cast<int16_t>(y - 1); break;
    default: break;
  }
}
// direction := the direction from hex 1 toward hex 2: the exact step for neighbours, a coarse bearing
// from the signs of the column and row differences for hexes further apart, 0 for the same hex.
void GetHexDirection(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& direction);
// distance := the number of steps on the shortest walk from hex 1 to hex 2 over the unbounded grid.
void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance);
// The same distance as a value, for code that only wants the number.
int HexDistance(int x1, int y1, int x2, int y2);

// The two orders of the ring walk. Both start r rows straight north of the centre and take r steps
// in each direction 1 to 6.
enum class RingOrder {
  kStepThenVisit,  // each hex after the step that reaches it: the start hex (north) comes last
  kVisitThenStep,  // each hex before the step that leaves it: the start hex (north) comes first
};

// Visits the 6 r hexes at distance r around (x, y) in the ring walk's order, calling visit(x, y) for
// each; a visit that returns true ends the walk. Radius 0 visits the centre alone. Returns true when a
// visit ended the walk. Hexes off the map are visited too: the caller tests them.
template <class Visit>
bool WalkHexRing(int16_t x, int16_t y, int radius, RingOrder order, Visit&& visit) {
  if (radius <= 0) return visit(x, y);
  int16_t cx = x, cy = static_cast<int16_t>(y - radius);
  for (int16_t direction = 1; direction <= 6; ++direction)
    for (int step = 0; step < radius; ++step) {
      if (order == RingOrder::kVisitThenStep && visit(cx, cy)) return true;
      StepToNeighbourHex(cx, cy, direction);
      if (order == RingOrder::kStepThenVisit && visit(cx, cy)) return true;
    }
  return false;
}
