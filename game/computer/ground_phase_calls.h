#pragma once
// Queries and tasks of the computer opponent that the ground phases call and that are built with the
// unit finders, the attack helpers and the passenger searches.

#include <cstdint>

// The nearest enemy land unit (soft or hard target, strength above 0, on the map) within `limit` of
// (x, y), a later unit winning a tie: distance := its distance and (x, y) := its hex; distance -1 and
// (x, y) unchanged when none.
void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit);
// An empty linked enemy-held hex near (x, y) for cur_unit to move into: ring := its ring and (x, y) :=
// the hex; ring -1 when none.
void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius);
// cur_unit fires at a visible enemy within its weapon range.
void AiFireAtVisibleEnemy();
// Finds a passenger for the vehicle cur_unit and brings them together.
void AiFindPassengerForTransport();
