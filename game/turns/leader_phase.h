#pragma once
// The leader phase of a side's start: on turn 1 each nation's leaders are made from its infantry; on
// every turn the side's units have their moves capped, are held out of command or pinned, broken units
// try to rally, foot units stacked with a leader move further, and the side's fire missions land.

#include <array>
#include <cstdint>

// How many new leaders each level 0 to 7 of the quality ladder holds.
using LeaderLevels = std::array<int, 8>;

// The quality of a leader of a level (1 to 7): morale 8, 8, 9, 9, 10, 10, 6 and leadership -1, -1, -2,
// -2, -3, +1 from level 2 on; a level-1 leader keeps the leadership of the template record.
struct LeaderQuality {
  int16_t morale = 0;
  int16_t leadership = 0;
  bool template_leadership = false;  // true for level 1
};
LeaderQuality LeaderQualityOfLevel(int level);

// How many leaders nation n gets on turn 1: its infantry (class 0) factors less 12 for each of its foot
// leaders (class 20, move mode 3), one leader for each 12 begun; 0 when its leaders command them all.
int NewLeaderCount(int nation);
// Spreads `count` new leaders over the ladder: row by row over levels 1 to j (at most 21 fit), the
// first empty level of 1 to 6 takes one from level 1, and the two-dice `roll` lifts one leader (2 to
// level 6 ... 9 to level 1) or, on 12, moves the lowest to level 7.
LeaderLevels SpreadLeaderLevels(int count, int roll);
// Places nation n's new leaders of equipment `equipment`, level 1 first: each beside the nation's
// infantry unit nearest a random hex, rated and named by its level ("9-2 Leader") and announced with
// "Battle Field Promotion". In a world game a nation whose infantry all waits off the loaded window gets
// its leaders there, in that infantry's world hex. A leader with no infantry to join shows "Leader
// Generaation Error" and is not made. Leaders the rules make cost nothing.
void PlaceNewLeaders(int16_t nation, int16_t equipment, const LeaderLevels& levels);

// True when command control holds unit u back: its commander is a unit with strength farther away than
// its command range (the commander's weapon range). A unit without a living commander is in command.
bool UnitOutOfCommand(int16_t u);

// The leaders' work for the side to move, at its start: computer_busy is -1 meanwhile.
void RunLeaderPhase();
