#pragma once
// Where the record editor's companion windows open: the icon picker, "Weapons/Ordnance" and the "Unit
// List". Where the screen has room under the record editor they stand there side by side, covering none
// of it, frame and title bar included; on a smaller screen they stand in front of it, between its top
// row of buttons and its record buttons, so that its menus, buttons and message line stay in reach; each
// whole on the screen and clear of the others.

#include "platform/runtime/twips.h"

class Form;

// A window's place on the screen, in pixels: where its frame begins, and the size of what it holds.
using WindowPlace = ScreenRect;

// The record editor's own place.
inline constexpr WindowPlace kRecordEditorPlace{0, 0, 1224, 668};
// The rows of the record editor's inner area that hold no command: under its top row of buttons ("Read"
// the lowest) and over its record buttons ("Write (F5)" and the others, then the message line).
inline constexpr int kRecordEditorFreeTop = 62;
inline constexpr int kRecordEditorFreeBottom = 526;

// The places of the three companions.
struct CompanionPlaces {
  WindowPlace picker;   // the icon picker
  WindowPlace weapons;  // "Weapons/Ordnance"
  WindowPlace units;    // "Unit List"
};

// Where the companions stand on a screen whose free area is `area`.
CompanionPlaces PlaceCompanions(const ScreenRect& area);
// Where they stand on this screen.
CompanionPlaces CompanionPlacesOnScreen();
// Moves and sizes a window to a place.
void MoveTo(Form& window, const WindowPlace& place);
