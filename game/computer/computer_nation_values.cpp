/*
 * Holds the planning values of the nation being moved; a reset puts ai_buy_class at -1, since 0 is
 * a usable class, and the rest at 0.
 */
#include "game/computer/computer_nation_values.h"

uint8_t ai_submode = 0;
int16_t ai_strategy = 0;
int16_t ai_strategy_switch = 0;
int16_t ai_as_value = 0;
int16_t ai_buy_class = -1;
int16_t ai_buy_target = 0;
int16_t side_phases_done = 0;
int32_t fuel_threshold = 0;

void ResetComputerNationValues() {
  ai_submode = 0;
  ai_strategy = ai_strategy_switch = ai_as_value = 0;
  ai_buy_class = -1;
  ai_buy_target = 0;
  side_phases_done = 0;
  fuel_threshold = 0;
}
