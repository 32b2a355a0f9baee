#pragma once
// The rules behind the main map window's keyboard commands, apart from the window so that each can be
// used and tested alone: the brigade merge, the supply grid the key S shows, the class filter of the
// key U and the rail mode that the space and N keys give up.

#include <cstdint>
#include <string>

// The unit filter value that cycles through class c: 300 + c.
inline constexpr int16_t kClassFilterBase = 300;

// The rail command is given up: rail_move_mode := 0.
void ClearRailMoveMode();

// True when unit b may still be merged into unit a: both live battalions of one nation, class and
// partner (full strength 5), b standing in a's hex on the map.
bool IsCombinePartner(int16_t a, int16_t b);
// The experience of the brigade that merging b into a makes: the mean weighted by strength, rounded
// half to even.
int16_t MergedExperience(int16_t a, int16_t b);
// The question the brigade merge asks, four lines with the numbers written with a leading blank.
std::string BrigadeMergeQuestion(int16_t a, int16_t b);
// Merges battalion b into a: a takes the experience, full strength 15 and both strengths and has moved;
// b leaves its hex and play with strength 0 (not a loss), and the side's counts of units follow.
void MergeBrigade(int16_t a, int16_t b);

// The key U's next filter after `filter`: a value outside the class filters starts at the class of the
// active unit `unit` (class 0 without one); a class filter steps to the next class and from
// last_class_index back to class 0.
int16_t NextClassFilter(int16_t filter, int16_t unit);

// The supply grid that loading a saved game writes ("\ai\supply.map": one 16-bit value per hex, column
// fastest), read into a fresh `maze`. Returns "" on success; otherwise the message naming the file and
// its fault, and `maze` is left as it was: a missing file is not created and a grid of another map's
// size is refused.
std::string ReadSupplyGrid(const std::string& path);
