#include "mapeditor/autotile/pattern_lookups.h"

// STAND-IN: the lookups come with the learnt pattern files; until then none finds a tile and the
// result stays as the caller set it (-1).
void CheckRoads(int16_t, int16_t, int16_t&) {}
