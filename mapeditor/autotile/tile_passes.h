#pragma once
// The passes of the automatic tile choice over many hexes: what each asks for each hex it visits and
// what it stores. Hexes are visited column by column (x outer, y inner, both ascending). The commands
// that run them (with the undo snapshot, the busy pointer and the redraw) are the main window's.

#include <cstdint>
#include <functional>

// The hexes a pass covers: columns first_x..last_x and rows first_y..last_y.
struct PassArea {
  int first_x, last_x, first_y, last_y;
};

// The area of the passes that honour the "Default Area" switch: the whole map, or the visible hexes
// cut at the map's last column and row.
PassArea CurrentPassArea();

// "auto redraw Roads": every road tile of the area is chosen anew from the learnt road patterns.
void AutoRedrawRoads(const PassArea& area);
// "auto redraw Terrain": every hex of the area that is not clear gets the tile the automatic choice
// gives for its own tile's kind; `after_column` is told each column done.
void AutoRedrawTerrain(const PassArea& area, const std::function<void(int column)>& after_column);
// "auto redraw Forests": every forest hex of the area gets the forest tile that fits; current_tile
// becomes the sheet's first forest tile (unchanged when it has none).
void AutoRedrawForests(const PassArea& area);
// "auto redraw Mountains": around the mountain tiles 86 and then 94 of the area, the mountain
// neighbours get the pieces that complete them; only pieces the sheet has are placed.
void AutoRedrawMountains(const PassArea& area);
// "Fill in Possible Road connections": every hex's links from its tile, then each road side whose
// neighbour on the map has no link back is removed.
void FillRoadConnections();
// "Scattered Woods": one clear hex without a road in twenty, at random, gets a forest tile that fits.
void ScatterWoods();
// After an elevation click at hex (x, y) with auto-tiling on: a slope hex clicked becomes clear, and
// each clear or slope neighbour without a road becomes a slope when it lies lower and clear when it
// lies level; a higher one is left alone. Random tiles and auto-tiling stay on.
void MarkElevationSlopes(int16_t x, int16_t y);
