#pragma once
// The game's calendar: the scenario's start date and turn length, the date of the turn being played,
// the clock's advance at each new turn, and the two 30-day date routines of the scenario's length.

#include <cstdint>

#include "platform/runtime/clock.h"

// Day of the month (1 to 31) the scenario starts on.
extern uint8_t start_day;
// Month (1 to 12) the scenario starts in.
extern uint8_t start_month;
// Year the scenario starts in.
extern int16_t start_year;
// Days (or minutes, by the scenario) one turn lasts.
extern double turn_length;
// True when the turn length is the whole number 1 that replaced a turn length of 0 (a saved game keeps
// it as an integer, a turn length read from an order of battle as a floating-point number).
extern bool turn_length_reset;
// Day of the month of the turn being played.
extern int16_t day;
// Month of the turn being played.
extern int16_t month;
// Year of the turn being played.
extern int16_t year;
// The date and time of the turn being played.
extern DateTime current_datetime;
// The last year the scenario reaches.
extern int16_t year_cap;

// year_cap := start_year + ((turn_length x last_turn, rounded) \ 30) \ 12: the last year of equipment
// that can be bought.
void ComputeEndYear();
// The date of turn `turn` in 30-day months from the start date: turns := turn, then the whole years,
// months and remaining turns past the start date in year, month and day (neither wrapped). A turn
// length of 0 becomes 1 for good.
void ComputeGameDate(int16_t& turns, int16_t& month_out, int16_t& day_out, int16_t& year_out);
// The clock of a new game turn: current_datetime advances by turn_length minutes (rounded); day,
// month and year are taken from it, a 31st counting as the 1st of the next month.
void AdvanceGameClock();
