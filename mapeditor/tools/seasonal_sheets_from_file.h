#pragma once
// The main window's own form of "Create Seasonal Versions", which reads the normal sheet from a
// file instead of the Bitmap Utility's picture. No command leads to it.

// Reads the picture named by `background_bitmap_path` and writes its six variants beside it, named
// from its whole file name ("terrain.bmp" gives "terraind.bmp" ... "terrainmd.bmp"), with the
// global shade tables; tells each step in the main window's progress label.
void CreateSeasonalMapBitmaps();
