#pragma once
// The scenario's scheduled bonus points and unit slots: its .ppt file beside the scenario ("\scenario\"
// folder) holds a heading, then records of turn, nation and points; its .scr file records of turn, side,
// core slots and auxiliary slots.

// Adds the first .ppt record of this turn whose nation moves with the side to move to that nation's
// production points (rounded); at most one record a call. Each .scr record of this turn for the side to
// move sets the side's core and auxiliary unit slots (0 to 255). A record cut short by the file's end is
// not read; a file that cannot be read is named in a message and changes nothing more.
void ApplyScenarioBonusPoints();
