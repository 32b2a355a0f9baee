/*
 * Holds the single definition of the debug state, off at start.
 */
#include "game/dialogs/debug_switches.h"

int16_t debug_mode = 0;
