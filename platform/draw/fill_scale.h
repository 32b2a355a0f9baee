#pragma once
// The scale at which a picture of a grid of cells (a map's hexes) fills a view: the strategic views of
// the game and the map editor draw the picture they are given at that many pixels a cell.

// The whole pixels a cell at which `columns` x `rows` cells fill a view of `view_width` x `view_height`
// pixels: the largest at which the whole grid shows, unless that leaves more than a quarter of the view
// empty; then the largest at which the grid fills the view's width or height and scrolls along the other
// under a scroll bar `bar` pixels thick (0 where the bars stand outside the view). At least 1.
int CellPixelsToFill(int view_width, int view_height, int columns, int rows, int bar);
