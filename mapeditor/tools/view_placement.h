#pragma once
// Moving the main view for a tool that shows the person a hex it found.

// Makes (left, top) the view's first column and row, each kept within its scroll bar's range first, sets
// the bars to them and draws the view once, so the view never shows anything past the map's edge.
void PlaceViewAt(int left, int top);
