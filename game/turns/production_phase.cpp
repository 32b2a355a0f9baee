#include "game/turns/production_phase.h"

// STAND-IN: the production phase earns each nation its production from the objectives it has held,
// fills its stocks and runs research and bomb-damage repair; until then no nation earns anything.
void RunProductionPhase() {}
