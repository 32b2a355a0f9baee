#pragma once
// The peace talks between nations: the words the talks leave for the rest of the game.

#include <cstdint>

// The nation that last sued for peace (0 none); the home-objective selection hands that nation's
// objectives to the side that chooses.
extern int16_t peace_suer;
