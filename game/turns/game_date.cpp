#include "game/turns/game_date.h"

#include "game/data/game_state.h"
#include "platform/runtime/numbers.h"

uint8_t start_day = 0;
uint8_t start_month = 0;
int16_t start_year = 0;
double turn_length = 0;
bool turn_length_reset = false;
int16_t day = 0;
int16_t month = 0;
int16_t year = 0;
DateTime current_datetime;
int16_t year_cap = 0;

// STAND-IN: the turn sequence keeps the game date; this is the end year it promises.
void ComputeEndYear() {
  year_cap = ClampToInt16(start_year + IntegerDivide(RoundHalfEven(turn_length * last_turn), 360));
}
