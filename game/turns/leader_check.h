#pragma once
// The "heat of battle": what a roll of double one in a morale check or a rally can make of a unit.

#include <cstdint>
#include <string>

// The modifier of the heat-of-battle roll for unit u: its nation, its side's name, its experience, its
// morale state and its equipment's animation word.
int HeatOfBattleModifier(int16_t u);
// A leader's rating as written: morale, "+" above 0 or "-" otherwise, the leadership's size ("9-2").
std::string LeaderRating(int morale, int leadership);

// Rolls two dice plus the modifier for unit u: 5 or less makes a leader Heroic or creates a single-man
// unit in u's hex; 5 to 8 makes the unit Fanatic (a leader also Battle Hardened, a unit's morale + 1,
// at most 8). The current unit is the same afterwards.
void CheckLeaderAfterBattle(int16_t u);
