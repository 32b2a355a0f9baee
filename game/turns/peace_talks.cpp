#include "game/turns/peace_talks.h"

// STAND-IN: the peace negotiations window sets it when a nation sues for peace; until then no nation has.
int16_t peace_suer = 0;
