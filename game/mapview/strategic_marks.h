#pragma once
// The filtered unit marks of the strategic map: the marking procedures of the display options window,
// kept apart from the window so that the main window's redraw (`Form1.ZoomMap`) and the tests call them
// without loading it. Each starts from the plain strategic picture and marks, in unit order, the units
// its filter chooses with their nation's tiny flag at the pixel (column, row) of their hex, the hex
// coordinates taken as pixels; a unit of another side seen only through hindering terrain gets the
// black contact square where a procedure says so.

#include <cstdint>

// A unit is on the map for the marks: it has arrived (EnterTurn not after the turn), has strength left
// and stands on the map (status 0 or more).
bool IsUnitOnMapForMarks(int u);
// Marks the own units on the map in the state of `display_filter` (500 "Not Moved" to 508 "Damaged").
void MarkUnitsInState();
// Marks the units of move mode `mode` (5 air, 6 naval): own ones, and other sides' where seen (a contact
// square where seen through hindering terrain); with air also the air carriers, own or seen.
void MarkAirOrNavalUnits(int16_t mode);
// Marks every unit on the map, of any side, seen or not; the sight grid and the units' spotted marks
// are left as they are. The picture is neither fixed nor boxed.
void MarkAllUnits();
// Marks the own units of class `unit_class` (naval transports by the class of what they carry) and the
// seen units of other sides of that class.
void MarkUnitClass(int16_t unit_class);
// Marks the own units under the current unit's commander; nothing at all when it has none.
void MarkDivision();
// Marks the own ground units on the map and every seen unit of another side, whatever its kind.
void MarkGroundUnits();
// The plain strategic picture with the main view's box.
void ShowPlainPictureWithViewBox();
// Fixes the marks into the strategic picture and draws the main view's box over it, in hex coordinates
// taken as pixels, in the picture box's drawing colour.
void DrawViewBox();
// Moves the main view's box, where the strategic picture carries one, to where the main view stands now.
void FollowViewWithViewBox();
// The strategic picture carries no box of the main view (it has been loaded afresh).
void ForgetViewBox();
