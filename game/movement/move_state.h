#pragma once
// Words of the human move that other parts of the game read.

#include <cstdint>

// 1 once the last move can no longer be undone (a fire or a carrier landing followed it); 0 otherwise.
extern int16_t no_undo;
// -1 while the rail command waits for its click and while a rail move runs; 0 otherwise.
extern int16_t rail_move_mode;
// 200 after a move was stopped by combat; a fire clears it, the computer's move reads and clears it.
extern int16_t move_stop_code;
