#pragma once
// The computer's unit moves that the route searches hand units to.

#include <cstdint>

// Moves `unit` toward (x, y) by ground, rail, naval or amphibious routing, embarking as needed; the
// unit may stop short. Its `moved` afterwards tells whether it moved or is held.
void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y);
// Moves `unit` next to its target unit when that is an enemy, or to a nearby hex.
void AiCloseWithEnemy(int16_t unit);
