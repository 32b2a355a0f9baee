#pragma once
// The game's calendar: the scenario's start date and turn length, the date of the turn being played,
// and the last year of the scenario.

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

// year_cap := start_year + (turn_length x last_turn, rounded) \ 360.
void ComputeEndYear();
