#include "game/computer/ground_phase_calls.h"

// STAND-IN: the passenger searches pair a vehicle with a unit to carry; until then the vehicle travels
// alone.
void AiFindPassengerForTransport() {}
