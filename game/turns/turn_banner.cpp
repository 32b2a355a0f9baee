#include "game/turns/turn_banner.h"

// STAND-IN: the turn sequence shows the banner.
void StartTurnBanner() {}
