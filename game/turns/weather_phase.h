#pragma once
// The weather of each turn. Under the per-hex weather of a production map a few weather cells are
// seeded at random and grow into round patches (the bands), and every hex then passes from its weather
// state to the next through the weather transition table; otherwise the grid is simply cleared.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// The weather cells of this turn, one word a hex of the map: the band of the transition table (0
// outside any cell, 1 the edge of a patch, 2 its core), 3 a seed that has not grown yet. A grid of its
// own, so that the shared route field keeps its route.
extern VbTable<int16_t> weather_bands;

// The season's biases: seeds come more often with a higher seed bias, and a lower roll bias makes the
// transition table's second column (the roll of 1) likelier.
struct WeatherSeason {
  int seed_bias = 0;  // W: added to the seed draw (winter -1, summer 0, spring and autumn -2)
  int roll_bias = 0;  // E: added to the transition die (winter -3, summer 2, spring and autumn 1)
};
// The biases of a month (1 to 12).
WeatherSeason SeasonOfMonth(int month);

// How far south row y lies, on a scale of 0 to `scale`: y / map_max_y x scale, made whole with halves to
// even; 0 on a map of one row.
int WeatherRowFactor(int y, int scale);

// Clears the band grid to the map's size and seeds it row by row: a hex whose draw of 1 to 10000, plus
// its row factor (0 to 3) and the seed bias, is at most 20 becomes band 1, at most 1 a seed (3).
void SeedWeatherCells(int seed_bias);
// Grows every seed, column by column: the seed becomes band 2, and rings 1, 2, 3 ... around it give the
// hexes strictly inside the map band 1 or 2 by a draw, until a draw of 5 or less ends the growth.
void GrowWeatherCells();
// Moves every hex to its next weather state by its state, its band and a roll: 1 when the roll bias, the
// row factor (0 to 6) and a die make less than 4, or on terrain kind 18. A state outside the table's 24
// counts as state 0.
void ApplyWeatherTransitions(int roll_bias);

// The weather phase of a new turn ("Weather Phase"): under per-hex weather on a production map the
// cells are seeded, grown and the hexes moved on; under any other rule or kind of game the grid is
// cleared.
void RunWeatherPhase();
