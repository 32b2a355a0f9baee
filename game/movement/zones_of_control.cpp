#include "game/movement/zones_of_control.h"

// STAND-IN: movement and sight build the zones of control.
void BuildZoneOfControlMap() {}
