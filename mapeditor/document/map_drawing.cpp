#include "mapeditor/document/map_drawing.h"

#include "mapeditor/tools/nations_set.h"

// STAND-IN: the hex pictures and the back buffer come with the drawing of the map; until then only
// the flag strips are made, as the loading of the pictures makes them.
void LoadEditorBitmaps() { BuildFlagStrips(); }

// STAND-IN: the back buffer comes with the drawing of the map.
void CreateBackBuffer() {}

// STAND-IN: releases what LoadEditorBitmaps made.
void DeleteEditorBitmaps() { DeleteFlagStrips(); }
