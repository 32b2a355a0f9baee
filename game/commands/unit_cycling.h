#pragma once
// Unit cycling: which unit the next and previous commands show, by the unit filter `display_filter`
// (map_view.h), and what they tell the player when a nation or the side has none left. The window's
// Form1.NextUnit shows the messages and the unit; the choice is here, apart from the window.
//
// Filter values: 0 and 700 the units still to act; 100 core units; 300 + k class k (318 depots, 320
// leaders); 400 air, 401 naval, 402 ground units; 500 not moved, 501 moved, 502 not fired, 503 fired,
// 504 out of supply, 505 attacking, 506 defending, 507 under strength, 508 damaged; 600 one division.

#include <cstdint>
#include <string>
#include <vector>

// True when unit u passes filter `filter` for nation `nation`, cycling by `step` (+1 passes over units
// with order 13, -1 does not), in the first or the second pass (which adds depots and production units
// to the units still to act), with `division` the commander filter 600 cycles through.
bool UnitPassesFilter(int u, int filter, int nation, int step, bool second_pass, int division);

// A message the cycling tells the player before it shows a unit, in the message window.
struct CycleMessage {
  std::string text;         // "No Units on Map", "<nation> All Units Checked" ...
  bool clears_dialog_kind;  // dialog_kind := 0 before it is shown
};

// Chooses the unit the next (+1) or previous (-1) command shows, from cur_unit: sets cur_unit to it (0
// when there is none), marks the unit left after a partial move as moved, sets the undo start hex, and
// lists the messages to tell in order; display_filter may be cleared. current_nation is the same
// afterwards. Returns false when there are no units at all (nothing happens).
bool ChooseNextUnit(int16_t step, std::vector<CycleMessage>& messages);
