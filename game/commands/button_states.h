#pragma once
// Which of the main window's 38 command buttons the active unit offers now: the rules behind the
// button pictures, apart from the window that draws them.
//
// Buttons: 0 help, 1 undo, 2 mount, 3 embark, 4 upgrade, 5 air/ground, 6 terrain, 7 disband, 8 name,
// 9 elite replacements, 10 supply, 11 regular replacements, 12 save, 13 next, 14 recon, 15 info,
// 16 strategic map, 17 review, 18 losses, 19 deploy, 20 purchase, 21-24 e-mail, 25 end turn, 26 exit,
// 27 hex, 28 computer options, 29 attack, 30 defend, 31 rail, 32 previous, 33 detach, 34 combine,
// 35 reverse move, 36 facing, 37 fire-mission call.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Number of command buttons in the bar: Label5(0) .. Label5(37).
inline constexpr int kCommandButtonCount = 38;

// (0..37): -1 where the command button can be used now, 0 where it cannot.
extern VbTable<int16_t> button_enabled;

// Dimensions `button_enabled` and gives it the values of a new main window: help, air/ground, terrain,
// next, recon, info, strategic map, review, purchase, end turn, exit, hex, computer options, attack,
// defend and previous usable, the others not.
void ResetButtonStates();
// Recomputes `button_enabled` for the active unit cur_unit (0 none), as the button refresh does before
// it draws the pictures: a unit waiting off the map stops being the active unit; the elements that no
// rule covers keep their values; end turn is always usable afterwards.
void ComputeButtonStates();
