#pragma once
// Taking a destroyed unit out of play, and the side loss log of the units a side lost while others moved.

#include <cstdint>
#include <functional>
#include <string>

// Size of one record of a side loss log: nation, 20-character name, column, row.
inline constexpr int kLossRecordSize = 26;

// The loss log of side s: the program folder's "<s> .log".
std::string LossLogPath(int16_t side);
// The 26-byte loss-log record of unit u as it stands now.
std::string LossRecordOf(int16_t u);

// Takes unit u out of play. A leader escapes to a unit under his command in another hex, else to the
// nearest friendly unit (the first within 11 hexes), always one on a hex he can stand on (never a ship
// at sea), as a one-factor "Replacement"; with none left he is killed and set off the map; a leader next at the head of his old hex follows him (u then names
// that leader). Any other unit is zeroed and unlinked; its side's transport, core and auxiliary counts
// fall (never below 0), a lost naval or air transport takes every unit it carries with it (each lost
// as any unit is), and so does a unit lost while carried itself; the riders of a vehicle lost on the map
// bail out into its hex; a lost carrier takes its deck; a unit lost outside its own side's turn is
// appended to its side's loss log.
void EliminateUnit(int16_t& u);
// Where the boxes of a loss ("SW dropped ?", "Leader Killed") go: each to a message box (null, as the
// game starts), or to `report`, through which the check of the units counts them among its findings.
void SendLossBoxesTo(std::function<void(const std::string&)> report);
