#pragma once
// Hex geometry of the map view: where each hex lies in pixels.

// Re-creates `hex_pixel` for the loaded map and fills in every hex's pixel origin.
void BuildHexPixelTable();
