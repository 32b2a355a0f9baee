#include "mapeditor/tools/map_section_picture.h"

#include "mapeditor/document/main_window.h"

// STAND-IN: the map section picture comes with its own part of the editor; until then key F6 says so.
void SaveMapSectionBitmap() { ShowNotYet("Map to Bitmap"); }
