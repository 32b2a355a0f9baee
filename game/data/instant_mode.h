#pragma once
// Instant mode: play with no animation, pause, timed wait or sound, making the same decisions and the
// same random draws as a normal game. Tests and benchmarks of play run in it; the command line's
// "--instant" switches it on for a whole game.

// True while instant mode is on.
bool InstantMode();
// Switches instant mode on or off; on, the clock's busy waits also end at once.
void SetInstantMode(bool on);
// True when the command line asks for instant mode ("--instant" among the arguments).
bool InstantModeAsked(int argc, char** argv);
