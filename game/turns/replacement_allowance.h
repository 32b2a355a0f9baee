#pragma once
// How many strength factors the current unit may receive as replacements now, and at what price.

#include <cstdint>

// Replacement kinds: the `EorR` argument of MaxReplacementsAllowed.
inline constexpr int16_t kRegularReplacement = 1;
inline constexpr int16_t kEliteReplacement = 2;

// The main window's MaxReplacementsAllowed for cur_unit: MaxAllowed := the factors it may receive now
// (0 or 1; 0 or less means none) and ppf := the production points one factor costs, for the regular
// (EorR 1) or elite (EorR 2) kind. A purchase value (equipment word 22) of 0 becomes 1; nothing else
// changes.
void MaxReplacementsAllowed(int16_t& MaxAllowed, int16_t EorR, int16_t& ppf);
