#pragma once
// Values of the computer nation being moved, set by its war or peace turn and read by the purchase and
// placement rules.

#include <cstdint>

// The purchase mix (`AiPurchaseMix`): 0 the cheapest row of a class, 1 a random row, 2 the best value
// for money, 3 the row named by the planner.
extern uint8_t ai_submode;
