#pragma once
// The scale at which an overview window shows a picture of a grid of cells (a map's hexes), and the
// inner size the window then needs: the strategic views of the game and the map editor show the whole
// map, each cell the same whole number of pixels across and down, in a window fitted round it.

// How an overview window shows `columns` x `rows` cells.
struct OverviewFit {
  int cell = 1;             // pixels a cell, across and down
  int width = 1;            // inner width the window needs: the picture (or what the screen holds of it) and a bar
  int height = 1;           // inner height the window needs, likewise
  int view_width = 1;       // pixels of the picture shown across, the bar left out
  int view_height = 1;      // pixels of the picture shown down, the bar left out
  bool across_bar = false;  // a horizontal bar: the picture is wider than the view
  bool down_bar = false;    // a vertical bar: the picture is higher than the view
};

// The fit of `columns` x `rows` cells in an inner area of `room_width` x `room_height` pixels (at most
// `most_width` x `most_height`, the room the screen gives): the largest whole cell at which the whole
// grid shows in the room, the window no larger than the picture. Where even a pixel a cell does not fit
// the room, the window grows for it to the screen's room; only where the grid does not fit that either
// does it scroll, under bars `bar` pixels thick, at a pixel a cell.
OverviewFit FitOverview(int columns, int rows, int room_width, int room_height, int most_width, int most_height, int bar);
