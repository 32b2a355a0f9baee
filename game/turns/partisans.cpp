#include "game/turns/partisans.h"

// STAND-IN: the partisan phase raises partisans in occupied lands; until then none rise.
void RunPartisanPhase() {}
