#include "mapeditor/autotile/learnt_patterns.h"

// STAND-IN: learning comes with the learnt pattern files; until then a placement by hand and the
// forest pass record nothing.
void NewRoadPattern(int16_t, int16_t, int16_t) {}

// STAND-IN: see NewRoadPattern.
void NewPattern(int16_t, int16_t, int16_t) {}

// STAND-IN: see NewRoadPattern.
void ForestPatternPass() {}
