#pragma once
// The scenario's scheduled bonus points: its .ppt file beside the scenario ("\scenario\" folder) holds
// a heading, then records of turn, nation and points.

// Adds the first record of this turn whose nation moves with the side to move to that nation's
// production points (rounded); at most one record a call. Without a .ppt file the scenario's .scr file
// is read, to no effect. A record cut short by the file's end is not read; a file that cannot be read
// is named in a message and changes nothing.
void ApplyScenarioBonusPoints();
