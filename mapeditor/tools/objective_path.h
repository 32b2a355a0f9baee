#pragma once
// The objective-path display: the distances of one objective, read from the map's objective tables
// (.ai) into ed_objective_path.

#include <cstdint>

// Loads the distance grid of the objective at hex (x, y) into ed_objective_path; says "Create objective
// file then try again" when the map has no objective tables.
void LoadObjectivePath(int16_t x, int16_t y);
