#pragma once
// The rules behind the debug window's commands, apart from the window so that they can be run and
// timed on their own: resetting movement and fire, building the command groups, and reading the
// numbers typed into its boxes.

#include <cstdint>
#include <optional>
#include <string>

// Every unit may move and fire again: moved, moves used and fired back to 0, the order bytes rebuilt
// from the units' bomb loads, and current_nation's rail moves given back.
void ResetMovementAndCombat();

// Builds the command groups from where the units stand: support guns under the infantry beside them,
// the units around each lowest-tier leader (its own hex and the six around it, then spreading from
// unit to unit) under that leader, and each leader under the nearest leader one tier above.
void AssignCommanders();
// Takes every unit out of every command group.
void ClearGroups();

// Days in a month of a year (29 February in a leap year); 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

// A number typed into a box and the whole number it stands for: a text that is not a number reads
// as 0, a fraction goes to the nearest whole number (halves to even).
struct TypedNumber {
  long long value = 0;  // the whole number
  bool fits = true;     // false when it lies beyond the field it is meant for
};
// Reads `text` for a signed field of `bits` (16 or 32) bits.
TypedNumber ReadTypedNumber(const std::string& text, int bits);
// The message that refuses a number too large for the field of the box captioned `box`.
std::string OutOfRangeMessage(const std::string& box, const std::string& text, int bits);
// The turn typed into the turn box when it is a whole number from 1 to last_turn; nothing otherwise.
std::optional<int16_t> TypedTurn(const std::string& text);
