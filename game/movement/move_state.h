#pragma once
// Words of the human move that the range, the sight and other parts of the game read.

#include <cstdint>

// 1 once the last move can no longer be undone (a fire or a carrier landing followed it); 0 otherwise.
extern int16_t no_undo;
// -1 while the rail command waits for its click and while a rail move runs; 0 otherwise.
extern int16_t rail_move_mode;
// 1 after the reverse button: the move keeps the counter reversed, and the range is halved.
extern int16_t reverse_move;
// The moving unit's index + 10 (1 when that would exceed 30000): units revealed during the move carry it
// in UnitRecord.spotted; 0 between moves.
extern int16_t spot_mark;
