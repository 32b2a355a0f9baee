#include "game/turns/free_states.h"

// STAND-IN: the free states come with the politics of occupied nations; until then none is declared.
void DeclareFreeStates() {}
