#pragma once
// The demo terrain: the tile list, the tile sheets in their seven variants, the tile-type tables,
// the hex shapes, railway hexside pieces and contour overlays.

#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_picture.h"

// One tile picture of the sheet: its terrain kind and the features drawn on it. The feature words
// hold one bit per hex direction d (1 south-east ... 6 north-east), bit d - 1.
struct DemoTile {
  int kind;        // terrain kind of the tile
  int roads;       // road from the centre toward each set direction
  int rivers;      // river toward each set direction
  int rails;       // railway toward each set direction
  int coast;       // sea on each set side
  int variant;     // picks another texture of the same kind
};

// The rough country the sheet has road pieces for, every pair of sides (hills, mountain, woods, rough);
// the learnt road patterns, which lay roads on open ground, leave them out.
inline constexpr int kDemoRoadCountryKinds[] = {4, 3, 10, 17};

// Whether a terrain kind is a river (river, stream or major river).
bool DemoRiverKind(int kind);
// Whether a tile shows no road, river, railway or coast (a texture variant is still plain).
bool DemoPlainTile(const DemoTile& tile);
// The river directions a tile shows: a river kind's plain tile runs north to south.
int DemoRiverBits(const DemoTile& tile);
// The HexDirection of side s of the map editor's tile files, which list a hex's sides clockwise from
// north (1 N, 2 NE, 3 SE, 4 S, 5 SW, 6 NW).
int DemoFileSideDirection(int side);

// Tiles a row of every tile sheet.
inline constexpr int kTilesPerRow = 16;
// The demo tile list, tile n at position n.
const std::vector<DemoTile>& DemoTiles();
// Draws the normal (light) tile sheet of 60 x 50 cells.
DemoPicture DrawLightTileSheet();
// The six seasonal sheets derived from the light sheet, as the map editor's tool derives them:
// suffix "d", "r", "wl", "wd", "ml", "md" in that order.
std::vector<std::pair<std::string, DemoPicture>> DeriveSeasonalSheets(const DemoPicture& light);

// Writes the tile sheets, the tile-type tables (data\hexdata.txt, mapedit\tiletype.dat), hex shapes,
// road and railway pieces and contours below `target`. Returns an empty string or what could not be written.
std::string WriteTerrainPictures(const std::string& target);
