#pragma once
// Texts shown in place of units' names while the debug display is on (debug_mode 13): the computer's
// order for each of its units. They live beside the unit-name file, never in it, so the names survive.

#include <cstdint>
#include <string>

// The debug mode that shows the computer's orders in place of the names.
inline constexpr int16_t kOrderDisplayDebugMode = 13;

// Shows `text` (cut or blank-padded to 20 characters) in place of unit u's name in debug mode.
void SetOrderText(int16_t u, const std::string& text);
// Forgets every order text.
void ClearOrderTexts();
// The name the map and the unit panels show: in debug mode 13 the unit's order text when it has one,
// else its name record (ReadUnitName).
std::string ShownUnitName(int16_t u);
