#include "game/turns/weather_phase.h"

// STAND-IN: the turn sequence generates the weather; the grid stays clear until then.
void RunWeatherPhase() {}
