#pragma once
// The debug switches a player can turn on from the keyboard.

#include <cstdint>

// 0 off; 13 while the debug mode is on (extra messages and logs); 11 while the debug window is open.
extern int16_t debug_mode;
