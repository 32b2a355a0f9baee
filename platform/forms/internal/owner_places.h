#pragma once
// Where a window opened by another opens when its program gives it no place of its own, and what of the
// window that opened it it must leave clear (layer-internal).

#include <QRect>

#include <string>
#include <vector>

class Form;

// A part of a window a person gives commands with: its menu bar or one of its command buttons.
struct CommandArea {
  std::string name;  // "menu bar", or the button's name and caption, as in Command3 "Write (F5)"
  QRect rect;        // where it stands on the screen
};

// The menu bar and the visible command buttons of a shown window, where they stand on the screen.
std::vector<CommandArea> CommandAreasOf(const Form& form);
// Opens the window `form`, which its owner opens with no place of its own (it still stands at the
// screen's top left corner, where a window is made), beside its owner where the screen has room, else
// over its owner's work area, clear of the owner's menu bar and command buttons and, where there is room,
// of the other windows the owner opened. A window placed so before a window manager framed its owner is
// placed again when it has (PlaceAgainBesideFramedOwner).
void PlaceBesideOwner(Form& form);
// Places again the shown windows of `owner` placed before a window manager framed it.
void PlaceAgainBesideFramedOwner(const Form& owner);
