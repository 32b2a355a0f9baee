/*
 * Holds the move flags that other code shares, all starting at 0.
 */
#include "game/movement/move_state.h"

int16_t no_undo = 0;
int16_t rail_move_mode = 0;
int16_t move_stop_code = 0;
