#pragma once
// The nations set of the map: the nations a map's control and deployment name, read from
// <set>\nations\nations.txt below the program folder, the strips of their flags that the view, the
// jump map and the control window draw from, and the switch to another set.

#include <cstdint>
#include <string>

#include "platform/draw/surface.h"
#include "platform/runtime/vb_table.h"

class ListBox;

// The folder under the program folder that holds nations\nations.txt ("default" when empty).
extern std::string ed_nations_set;
// Number of nations of the set; a nation's number is its position in nations.txt.
extern int16_t ed_nation_count;
// Names of nations 1..ed_nation_count (element 0 is the empty name).
extern VbTable<std::string> ed_nation_names;
// Counter tiles of nations 1..ed_nation_count (the file's number less 1; element 0 is 0).
extern VbTable<int16_t> ed_nation_tile_ids;
// 0, then the nation numbers sorted by name: the order of the control window's lists.
extern VbTable<int16_t> ed_nation_order;
// Flag strips, one cell a nation: nation n's flag at x = 21n (21 x 14), 20n (20 x 13) and 9n (9 x 9).
extern Surface flag_dc_large;
extern Surface flag_dc_medium;
extern Surface flag_dc_small;

// The most nations a set can have: controllers and owners are stored in one byte.
inline constexpr int kMostNations = 255;

// The three flag sizes of the strips.
enum class FlagSize { kLarge, kMedium, kSmall };

// Reads the set ed_nations_set ("default" when empty) into the nation tables. A set whose file is
// missing or damaged is named in a message and the set that was loaded stays (ed_nations_set names it
// again); nations beyond the 255th are left out, with a message.
void LoadNationsSet();
// Forgets which set was loaded, as when the program started: the next switch takes any set as another.
void ForgetLoadedNationsSet();
// Builds the three flag strips for the nations of the set from the flags folder: <name>.bmp,
// <name>02.bmp and <name>03.bmp, or blank.bmp, blank02.bmp and blank03.bmp for a nation without one.
void BuildFlagStrips();
// Releases the three flag strips.
void DeleteFlagStrips();
// Clears the list and fills it with "-None-" and the nations in name order: entry k is nation
// ed_nation_order(k).
void FillNationLists(ListBox& list);
// Closes the control window, whose nation lists belong to the set that was loaded.
void CloseControlWindow();
// Shows the control window "Control (F3)", where control clicks take their nation and objective kind.
void ShowControlWindow();

// True when nation n is a nation of the loaded set (1..ed_nation_count).
bool NationInSet(int nation);
// Copies nation n's flag cell of a strip to (x, y) of the target. A number the set does not have gets a
// mark instead (a red-framed white cell crossed in red), so the person sees a hex that needs a look;
// 0 draws nothing.
void DrawNationFlag(Surface& target, int x, int y, FlagSize size, int nation);

// "Open New Nations Set", once the chosen file named a set: asks "This will erase all control flags.
// Continue ?" and, on Yes, clears every controller and objective kind, loads the set, closes the control
// window, rebuilds the flags and redraws. Choosing the set already loaded reads it again and keeps the
// control flags, without asking. True when the set was loaded.
bool SwitchToNationsSet(const std::string& set);
