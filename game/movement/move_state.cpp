#include "game/movement/move_state.h"

int16_t reverse_move = 0;
int16_t spot_mark = 0;
