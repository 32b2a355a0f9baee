#include "game/movement/zones_of_control.h"

// STAND-IN: movement and sight build the zones of control.
void BuildZoneOfControlMap() {}

// STAND-IN: movement and sight clear and re-mark a hex's zone; until then there are no zones to clear.
void ClearZoneOfControlAt(int16_t, int16_t, int16_t) {}

// STAND-IN: movement and sight recompute the zones around a hex.
void RefreshZoneOfControl(int16_t, int16_t) {}
