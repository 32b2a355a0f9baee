#pragma once
// The computer's test of a shot before it chooses a target: the two words as an assessment of
// ResolveFire leaves them, without its window, its read-outs or its remembered pair, so that a pair
// asked twice is tested afresh.

#include <cstdint>

// firer and target name the two units. Both become 0 when the firer has nothing to fire with; they stay
// as they are otherwise (and when either unit is missing or off the map).
void TestFire(int16_t& firer, int16_t& target);
