#pragma once
// The leader phase of a side's start: leaders made on turn 1, command, rallies, and the fire missions.

// One of the side's start phases: the leaders' work for the side to move, ending with its fire missions.
void RunLeaderPhase();
