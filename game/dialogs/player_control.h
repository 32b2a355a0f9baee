#pragma once
// Who plays each side and nation: the rules behind the player control window, on the side and nation
// tables. A choice is 0 for a person and 1 for the computer.

#include <cstdint>
#include <string>

// The three things the computer may do for a nation besides moving it.
enum class NationFlag { political_leader, strategic_commander, tactical_command };

// The highest nation the nation tables hold (nation_count, or less while they are not created).
int NationsInTables();
// The highest side the side tables hold (side_count, or less while they are not created).
int SidesInTables();

// At the start of a game: each nation's political leader and strategic commander follow whoever plays
// its side, and a nation the computer moves gets the computer's tactical command.
void CopySideControlToNations();

// " H" for a side or nation a person plays, " AI" for one the computer plays.
std::string ControlMark(bool computer);
// The coalition list's row of side i: its name and mark, or, where the nation of that row has joined
// another coalition, its name with that coalition's name in brackets.
std::string CoalitionRowText(int side);
// The nation whose own row of the coalition list side i is (0 for none): with more sides than nations
// the last sides stand for the nations in order.
int NationOfCoalitionRow(int side);
// The country list's row of nation n: its name and mark.
std::string CountryRowText(int nation);

// "Human" or "AI" under the coalition list: the side and every nation of it go to that player, with
// all three of each nation's flags.
void SetSideController(int side, int16_t choice);
// " Human " or "AI" under the country list: the nation and its three flags go to that player; a nation
// now played by a person makes its side a person's side again.
void SetNationController(int nation, int16_t choice);
// "All AI": every nation of the side of `nation` goes to the computer with all three flags; who plays
// the side itself stays as it was.
void SetAllNationsOfSideToComputer(int nation);
// One of the nation's three flags set from the settings frame; a tactical command of the computer
// makes the computer move the nation, and all three flags human makes a person move it.
void SetNationFlag(int nation, NationFlag flag, uint8_t value);
