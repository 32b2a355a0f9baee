#pragma once
// A quiet estimate of one shot, for the computer's weighing of hexes: the checks that decide whether the
// firer could fire at all, as ResolveFire's assessment makes them, and a measure of the fire it would
// bring, with no window, no read-out, no drawing, no random draw and no remembered pair.

#include <cstdint>

// The score of `firer` shooting at `target` in assessment `mode` (10 for artillery, 13 for any other):
// 0 when the firer could not fire (no unit, off the map, no weapons at all, a leader, no ammunition),
// else a positive value that grows with the firer's strength and its attack against the target's kind.
int ShotAssessmentScore(int16_t firer, int16_t target, int16_t mode);
// True when the firer has anything to fire with (small arms, a main gun's attack, machine guns): a
// unit without, asked for an assessment, gets both words cleared.
bool HasFirePower(int16_t firer);
