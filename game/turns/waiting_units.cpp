#include "game/turns/waiting_units.h"

// STAND-IN: the turn sequence places the arriving units; no unit arrives yet.
void PlaceWaitingUnits(int16_t) {}
