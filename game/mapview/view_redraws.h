#pragma once
// The partial redraws of the main map view: a step of play that changed a few hexes, or moved the view
// a little, draws those hexes or what came into view, not the whole view, and leaves the picture a full
// redraw of the same view draws. Defined with the full redraw in back_buffers.cpp.

#include <cstdint>

// Hexes drawn into the buffers by the view's redraws, full and partial, since the program started: what
// a step of play costs the map view.
extern int64_t view_hexes_drawn;

// Draws again, as a full redraw of the view would, the part of the buffer shown that hex (x, y) paints
// (with what its neighbours paint there), and copies the view to the map picture; a hex out of view
// costs nothing.
void RedrawHex(int16_t x, int16_t y);
// The same for hex (x, y) and its neighbours: what a step that shows one hex may have changed about it
// (a unit that came from the next hex, a mark beside it).
void RedrawHexAndNeighbours(int16_t x, int16_t y);
// The view moved from first column `left` and first row `top` to view_left and view_top: shifts the
// buffer shown, draws only what the move brought into view and returns true; a move past half the view,
// or across and down at once, which would draw about as many hexes as it keeps, is left to a full
// redraw: false, nothing drawn. Copies nothing to the map picture.
bool ShiftShownBuffer(int16_t left, int16_t top);

// While one lives in instant mode, the full redraws of the view are held back and made once when the
// last one ends, for each buffer asked for (the one shown last), and the windows' repaints are left to
// the next serving of events: a computer phase that fires thousands of times showed and cleared the fire
// display and repainted its windows around each shot, which no one sees in instant mode. Outside
// instant mode nothing is held.
class HeldFullRedraws {
 public:
  // Starts holding the full redraws.
  HeldFullRedraws();
  // Ends holding them; the last to end makes those held.
  ~HeldFullRedraws();
  // Not copied: each hold ends once.
  HeldFullRedraws(const HeldFullRedraws&) = delete;
  // Not assigned: each hold ends once.
  HeldFullRedraws& operator=(const HeldFullRedraws&) = delete;

 private:
  // Whether this hold also holds the windows' repaints (it began in instant mode).
  bool repaints_held_;
};
// True when a full redraw of the buffer shown is held back now (and noted for the hold's end).
bool FullRedrawHeld();
