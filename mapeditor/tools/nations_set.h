#pragma once
// The nations set of the map: the nations a map's control and deployment name, read from
// <set>\nations\nations.txt, and the strips of their flags the view draws from.

#include <cstdint>
#include <string>

#include "platform/draw/surface.h"
#include "platform/runtime/vb_table.h"

// The folder under the program folder that holds nations\nations.txt ("default" when empty).
extern std::string ed_nations_set;
// Number of nations of the set; a nation's number is its position in nations.txt.
extern int16_t ed_nation_count;
// Names of nations 1..ed_nation_count (element 0 is the empty name).
extern VbTable<std::string> ed_nation_names;
// Tile numbers of nations 1..ed_nation_count (the file's number less 1).
extern VbTable<int16_t> ed_nation_tile_ids;
// Nation numbers sorted by name.
extern VbTable<int16_t> ed_nation_order;
// Flag strips: nation n's flag at x = 21n (21 x 14), 20n (20 x 13) and 9n (9 x 9).
extern Surface flag_dc_large;
extern Surface flag_dc_medium;
extern Surface flag_dc_small;

// Reads the nations set ed_nations_set ("default" when empty) into the nation tables.
void LoadNationsSet();
// Builds the three flag strips for the nations of the set from the program folder's flags folder.
void BuildFlagStrips();
// Releases the three flag strips.
void DeleteFlagStrips();
// Closes the control window, whose nation lists belong to the set that was loaded.
void CloseControlWindow();
// Shows the control window "Control (F3)", where control clicks take their nation and objective kind.
void ShowControlWindow();
