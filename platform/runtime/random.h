#pragma once
// The game's one random number generator.

#include <cstdint>

// Rnd: the next number of the generator, uniform in [0, 1).
double Rnd();
// Randomize: seeds the generator from the clock mixed with its own state, so two seedings within the
// same clock tick still give different sequences.
void Randomize();
// Seeds from a given clock reading mixed with the generator's state (what Randomize does with the clock).
void RandomizeWithClockReading(std::uint64_t clock_reading);
// Seeds the generator with a fixed number, so a test replays the same sequence.
void SeedRandom(std::uint64_t seed);
// For tests: while on (until turned off), Randomize mixes a fixed reading in place of the clock. Opening a game randomizes
// and then draws its set-up (the edge hex, the first leaders' places), so only with this on does a seed
// given before the game opens replay the whole game.
void PinRandomizeClock(bool on);
