#pragma once
// The ranges the readers of scenarios, saved games and e-mail turns hold the game's numbers to. A value
// outside its range has no meaning to the rules (a thirteenth month, a negative turn) or would make a
// loop or a table as large as the number asks, so the file that holds it is refused.

// The years a date of the game can name (0 to 99 stand for 2000 to 2029 and 1930 to 1999): every year
// a 16-bit year holds, as far as the game's clock runs on and the debug window's year box sets it.
inline constexpr int kEarliestYear = 0;
inline constexpr int kLatestYear = 32767;
// The most turns a scenario lasts: the turn after the last, when the game is over, still counts in 16 bits.
inline constexpr int kMostTurns = 32766;
// The longest turn, in minutes (or days, as a scenario counts them): a leap year of minutes. A turn
// length of 0 stands for 1.
inline constexpr double kLongestTurnLength = 527040;
// The most units a game holds: unit numbers, and the loops that count them, are 16-bit, and a count of
// 32767 would leave a 16-bit counter no value past it to stop at. No placement goes beyond it.
inline constexpr int kMostUnits = 32766;
// The highest supply rule (0 to 4).
inline constexpr int kHighestSupplyRule = 4;
// The most research progress a nation can carry into the research phase, which loops once for each
// investment: 2^24, where steps of 1.0 in a single-precision count stop adding.
inline constexpr double kMostResearchProgress = 16777216;
