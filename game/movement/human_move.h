#pragma once
// The words of the human move: the hex clicked, the command state of the map, the one-level undo of a
// move and the marks a move leaves. The move's procedures are the main map window's (Picking_Unit_Up,
// PickUpStuff, Putting_Unit_Down, hilite_hexes, UndoMove, Set_Facing, H_Adj; human_move.cpp).

#include <cstdint>

#include "game/purchase/purchase_lists.h"

// The hex of the last map click: the unit picked up there, or the destination of a move.
extern int16_t click_x;
extern int16_t click_y;
// 0 idle, 12 a like battalion shares the active unit's hex, 77 the next click sets the unit's facing.
extern int16_t command_state;
// The battalion offered for combining while command_state is 12.
extern int16_t combine_partner;

// The unit of the last move, which the undo puts back; and the hex where that move started.
extern int16_t undo_unit;
extern int16_t undo_x;
extern int16_t undo_y;
// The active unit's fire state, entrenchment and points spent, and the nation's rail moves, as they were
// when it was picked up (its fuel is the window's undo_fuel).
extern int16_t undo_fired;
extern int16_t undo_entrenchment;
extern int16_t undo_moves_used;
extern int16_t undo_rail_moves;
// The unit whose values the words above hold.
extern int16_t undo_values_unit;

// What the undo gives back: the unit of the last move with its start hex and its values from before
// the move. Kept apart from the pick-up's words, which the next pick-up overwrites.
struct MoveUndoRecord {
  int16_t unit = 0;          // the unit moved; 0 before any move
  int16_t fired = 0;         // its fire state before the move
  int16_t entrenchment = 0;  // its entrenchment before the move
  int16_t moves_used = 0;    // its points spent before the move
  int16_t fuel = 0;          // its fuel before the move
  int16_t rail_moves = 0;    // its nation's rail moves before the move
  int16_t load = 0;          // the first unit it carried when the move ended (0: none)
  bool boarded = false;      // it has since got on or off a vehicle, or taken units on or set them down
};
extern MoveUndoRecord last_move;

// The active unit's index + 10 during its move (1 above 30000): what it reveals gets this mark.
extern int16_t spot_mark;
// -1 while the embark command has marked its target hexes.
extern int16_t embark_target_mode;
// 1 after the reverse button: the next move keeps the counter reversed and turns the vehicle round.
extern int16_t reverse_move;

// The move's message texts.
inline constexpr const char* kCannotGetThere = "Unit can not get to that hex";
inline constexpr const char* kCannotReachThisTurn = "Unit can not reach that hex this turn";
inline constexpr const char* kInvalidLocation = "Invalid Location";
inline constexpr const char* kUndoOtherUnit = "Only the last unit moved can be taken back.";
inline constexpr const char* kUndoLoadChanged =
    "Units have got down from it or on to it since it moved: the move can no longer be taken back.";
inline constexpr const char* kUndoRiderBoarded =
    "It has got on or off a vehicle since it moved: the move can no longer be taken back.";
