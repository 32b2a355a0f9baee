#pragma once
// The map section picture: a stretch of the map, from the first visible hex, drawn tile by tile into
// map.bmp of the program folder.

// Key F6: asks for the section's size in hexes and saves its picture as map.bmp.
void SaveMapSectionBitmap();
