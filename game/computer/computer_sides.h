#pragma once
// The computer's entry into a turn: which nations it moves, and their postures after the players'
// choices changed.

// Brings each nation's computer posture in line with its three control flags (a nation whose
// strategic commander is the computer is moved by it; one with all three flags human is not) and
// lifts every treaty between nations at war.
void ResetAiPostures();
