#include "game/movement/line_of_sight.h"

int16_t los_hindrance = 0;

// STAND-IN: movement and sight rebuild the sight grid.
void CheckLinesOfSight(int16_t) {}

// STAND-IN: movement and sight trace the line over elevations and blocking terrain and show the range
// and the sight on the main window; until then every line is clear.
void ComputeRangeAndLos(int16_t, int16_t, int16_t, int16_t) { los_hindrance = 0; }
