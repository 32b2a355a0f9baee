#include "game/turns/game_date.h"

#include <algorithm>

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

void ComputeEndYear() {
  const long long days = ClampToInt32(RoundHalfEven(turn_length * last_turn));
  year_cap = ClampToInt16(start_year + IntegerDivide(IntegerDivide(days, 30), 12));
}

void ComputeGameDate(int16_t& turns, int16_t& month_out, int16_t& day_out, int16_t& year_out) {
  turns = turn;
  if (turn_length == 0) {
    turn_length = 1;
    turn_length_reset = true;
  }
  // The divisions make the turn length whole first; a length that rounds to 0 (below one half) would
  // leave no divisor, so it counts as one day there.
  const long long whole_length = std::max<long long>(RoundHalfEven(turn_length), 1);
  const long long years = IntegerDivide(IntegerDivide(RoundHalfEven(turn_length * turns), 30), 12);
  long long left = turns - IntegerDivide(360, whole_length) * years;
  const long long months = IntegerDivide(RoundHalfEven(turn_length * static_cast<double>(left)), 30);
  left -= IntegerDivide(30, whole_length) * months;
  turns = ClampToInt16(left);
  month_out = ClampToInt16(start_month + months);
  day_out = ClampToInt16(start_day + left);
  year_out = ClampToInt16(start_year + years);
}

void AdvanceGameClock() {
  current_datetime = AddMinutes(current_datetime, RoundHalfEven(turn_length));
  day = static_cast<int16_t>(current_datetime.Day());
  month = static_cast<int16_t>(current_datetime.Month());
  // A clock run past the last year a 16-bit year holds stays at that year, never wrapping to a negative one.
  year = ClampToInt16(current_datetime.Year());
  // The day shown never reads 31: it is the 1st of the next month (the clock itself keeps the 31st).
  if (day == 31) {
    day = 1;
    if (++month == 13) {
      month = 1;
      year = ClampToInt16(year + 1);
    }
  }
}
