#include "game/mapview/markers.h"

// STAND-IN: the map view's animations play the destroyed-unit explosion; until then nothing is shown.
void AnimateHexExplosion(int16_t, int16_t) {}
