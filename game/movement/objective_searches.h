#pragma once
// The nearest objectives of a kind, for the computer's moves: the kind numbers are a closed list shared
// with every caller (objective_searches.cpp tells each).

#include <cstdint>

// objective := the nearest entry of `hostile_objectives` to (x, y) that passes the test of `kind` (the
// first of equals), 0 when none.
void FindNearestEnemyObjective(int16_t x, int16_t y, int16_t kind, int16_t& objective);
// objective := the nearest entry of `own_objectives` to (x, y) that passes the test of `kind` (the first
// of equals; kind 8 the side's airfield furthest from enemy aircraft), 0 when none; dialog_answer := its
// distance (the starting bound when none was found).
void FindNearestOwnObjective(int16_t x, int16_t y, int16_t kind, int16_t& objective);
