#include "game/computer/computer_nation_values.h"

uint8_t ai_submode = 0;
