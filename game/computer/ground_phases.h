#pragma once
// The computer's ground phases: attacks, advance, moving and objectives.

#include <cstdint>

#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"

// The units of the side fire at visible enemies in range.
void AiAttackPhase();
// The second attack phase.
void AiAttackPhaseTwo();
// Advances units toward the enemy.
void AiAdvancePhase();
// Moves the units of a nation whose strategy asks for it.
void AiMovingPhase();
// Sends units at the hostile objectives.
void GrabObjectivesPhase();
// cur_unit takes the best enemy hex it can reach.
void SeizeBestEnemyHexInReach();

// The walk of ring k around (cx, cy) in SeizeBestEnemyHexInReach: the ring walk (k rows north of the
// centre, then k steps in each direction 1 to 6), each position put back on the map's nearest edge
// column or row after its step and then visited, visit(x, y).
template <class Visit>
void WalkSeizingRing(int cx, int cy, int k, Visit&& visit) {
  int16_t x = static_cast<int16_t>(cx), y = static_cast<int16_t>(cy - k);
  for (int16_t direction = 1; direction <= 6; ++direction)
    for (int step = 0; step < k; ++step) {
      StepToNeighbourHex(x, y, direction);
      if (x < 0) x = 0;
      if (x > map_max_x) x = map_max_x;
      if (y < 0) y = 0;
      if (y > map_max_y) y = map_max_y;
      visit(x, y);
    }
}
// The outermost ring of that walk around a hex of row `row` that can still meet a hex, or meet hexes in
// an order, that the rings inside it do not: every ring from it out meets the same hexes in the same
// order, some of them again and again, and a hex met again never changes the choice.
int WidestSeizingRing(int row);
