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
// The shown windows that `form` stands in front of as theirs: its owner, that one's owner, and so on. Their
// commands stay in use while a window of theirs is open.
std::vector<const Form*> ShownOwnersOf(const Form& form);
// Opens the window `form`, which its owner opens with no place of its own (it still stands at the
// screen's top left corner, where a window is made), beside its owner where the screen has room, else
// over its owner's work area, clear of the menu bars and command buttons of its owner and of the windows
// its owner stands in front of, and, where there is room, of the other windows the owner opened.
void PlaceBesideOwner(Form& form);
// Notes, as the window `form` shows, whether a window manager has framed its owner yet: framing it moves
// the owner's inner area, with the menu bar and buttons, down and right by the frame.
void NoteShownBeforeOwnerFramed(Form& form);
// The owner `owner` has just been framed: each window the layer placed beside it before is placed again.
void FollowFramedOwner(const Form& owner);
// The shown window `owner` may have moved (a window manager framing, maximizing or moving it): the windows
// its program placed from where the owner's inner area stood move with that area.
void FollowMovedOwner(const Form& owner);
