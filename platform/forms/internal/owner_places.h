#pragma once
// Where a window opened by another opens when its program gives it no place of its own, and what of the
// window that opened it it must leave clear (layer-internal).

#include <QRect>

#include <string>
#include <vector>

class Form;
class QWidget;

// A part of a window a person gives commands with: its menu bar, one of its command buttons, or a
// control it names as a command (a scroll bar by its arrows).
struct CommandArea {
  std::string name;  // "menu bar", or the control's name and caption, as in Command3 "Write (F5)"
  QRect rect;        // where it stands on the screen
};

// The menu bar, the visible command buttons and the visible controls it names as commands of a shown
// window, where they stand on the screen.
std::vector<CommandArea> CommandAreasOf(const Form& form);
// The shown windows that `form` stands in front of as theirs: its owner, that one's owner, and so on. Their
// commands stay in use while a window of theirs is open.
std::vector<const Form*> ShownOwnersOf(const Form& form);
// The window whose room the windows `form` opens stand in: `form` itself when it offers one, else the
// nearest of the windows it belongs to that does; null for none.
const Form* RoomOwnerOf(const Form& form);
// Where the window `form`, fitted into the room of the window it belongs to (RoomOwnerOf its owner),
// shows the most of itself clear of that window's commands, on the screen; the screen's free area where
// none offers a room.
QRect RoomOnScreenFor(const Form& form);
// Opens the window `form`, which its owner opens with no place of its own (it still stands at the
// screen's top left corner, where a window is made). Where the owner, or a window it belongs to, offers a
// room: in the room wherever it fits, else covering as little of that window's commands, then of the rest
// of it, as it can; a window left open beside it covers none of the commands and is fitted into the room
// where nowhere else is clear of them. Elsewhere: beside its owner where the screen has room, else over
// its owner's work area, clear of the menu bars and command buttons of the owner and of the windows it
// stands in front of, and, where there is room, of the other windows the owner opened. One its program
// asked for centred: PlaceCentred.
void PlaceBesideOwner(Form& form);
// Places the window `form`, which its program asked for centred: in the room of the window it belongs to,
// where one offers it, as PlaceBesideOwner places a window there but nearest the room's middle; else in
// the middle of the screen's free area. Its frame counts.
void PlaceCentred(Form& form);
// A window left open beside the window whose room it stands in, placed by its program over that window's
// commands, or grown over them: moved to the nearest place clear of them; one the layer placed and no
// place holds is fitted into the room.
void StepOffOwnersCommands(Form& form);
// Places a message box the window `owner` asks (a window of the toolkit's own, about to show at its
// size, its frame as a window of the program's gets), as a window `owner` opens modally is placed.
void PlaceBoxOpenedBy(const Form& owner, QWidget& box);
// Notes, as the window `form` shows, whether a window manager has framed its owner yet: framing it moves
// the owner's inner area, with the menu bar and buttons, down and right by the frame.
void NoteShownBeforeOwnerFramed(Form& form);
// The owner `owner` has just been framed: each window the layer placed beside it before is placed again.
void FollowFramedOwner(const Form& owner);
// The shown window `owner` may have moved (a window manager framing, maximizing or moving it): the windows
// its program placed from where the owner's inner area stood move with that area.
void FollowMovedOwner(const Form& owner);
