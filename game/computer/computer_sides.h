#pragma once
// The computer's entry into a turn: which nations it moves, their postures after the players' choices
// changed, and the driver that moves the computer-played nations of the side to move.


// Brings each nation's computer posture in line with its three control flags (a nation whose
// strategic commander is the computer is moved by it; one with all three flags human is not) and
// lifts every treaty between nations at war.
void ResetAiPostures();
// Moves every computer-played nation of the side to move, in number order: the war turn for a nation
// at war, the peace turn for one at peace with production (for a person's side, after marking the units
// the person commands as finished). It never ends the side's turn: the turn loop and the AI options
// command do that, so consecutive computer sides follow one another in one loop.
void RunComputerSides();
