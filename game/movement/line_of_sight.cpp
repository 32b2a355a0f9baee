#include "game/movement/line_of_sight.h"

// STAND-IN: movement and sight rebuild the sight grid.
void CheckLinesOfSight(int16_t) {}
