/*
 * Holds the computer opponent's current step and attack target, both 0 at start.
 */
#include "game/computer/ai_phase.h"

int16_t ai_phase = 0;
int16_t target_unit = 0;
