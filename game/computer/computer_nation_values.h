#pragma once
// Values of the computer nation being moved, set by its war or peace turn and read by the purchase and
// placement rules.

#include <cstdint>

// The purchase mix (`AiPurchaseMix`): 0 the cheapest row of a class, 1 a random row, 2 the best value
// for money, 3 the row named by the planner.
extern uint8_t ai_submode;
// The strategy: 1 to 7 (7 holds the cities), or 9 after heavy losses.
extern int16_t ai_strategy;
// 1 selects the moving phase, 2 the river-crossing guard and the city reinforcement; the peace turn
// sets -1.
extern int16_t ai_strategy_switch;
// The value shown after " AS:" in the status line.
extern int16_t ai_as_value;
// The class asked of the computer's purchase (-1 none), and under mix 3 the purchase-list row.
extern int16_t ai_buy_class;
extern int16_t ai_buy_target;
// 0 while the first computer nation of a side plays its war turn: only it runs the side-wide steps.
extern int16_t side_phases_done;
// The fuel stock below which the computer holds its aircraft near their airfields.
extern int32_t fuel_threshold;

// Clears the values above (a new game, or a test's clean state).
void ResetComputerNationValues();
