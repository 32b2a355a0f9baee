#pragma once
// Hex control in bulk: the area the bulk commands cover, default control by terrain, control on road
// hexes, controllers copied into original owners, the road hex count, the walk for the next road or
// control problem, and the objective counts of one nation. Each works on the document's grids alone;
// the main window's commands around them take the undo snapshot, move the view and redraw.

#include <cstdint>

// A rectangle of hexes, both ends included.
struct HexArea {
  int first_x = 0, last_x = -1;
  int first_y = 0, last_y = -1;
};

// The whole map.
HexArea WholeMap();
// The visible part of the map: ed_view_left .. ed_view_left + ed_view_columns and ed_view_top ..
// ed_view_top + ed_view_rows, cut at the map's edges.
HexArea VisibleArea();
// What the bulk control commands cover: the whole map when area_entire_map is on, else the visible part.
HexArea BulkControlArea();

// True when the hex's tile is a road tile.
bool IsRoadHex(int x, int y);
// Default control over an area: a city takes the chosen controller, objective kind and original owner;
// an airfield and a port take them with objective kind 1 and 2; another road hex takes the chosen
// controller only; every other hex loses controller, objective kind and original owner.
void SetDefaultControl(const HexArea& area);
// Gives every road hex of an area the chosen controller; nothing else changes.
void SetRoadControl(const HexArea& area);
// Copies every hex's controller into its original owner.
void CopyControllersToOriginalOwners();
// The number of road hexes of the map.
int CountRoadHexes();
// True when setting every hex's road links again from its tile would change any (a railway, or a link
// set by hand); the map is left as it was.
bool RoadLinksDifferFromTiles();
// Sets every hex's six road links again from its tile.
void ConnectAllRoads();
// Walks columns first_column..ed_map_max_x (rows from 0) for the first problem, repairing on the way every
// road link whose neighbour on the map has no link back: a road hex away from the map's edge with fewer
// than two road links, a city, airfield, port or road hex without controller, or any other hex with one.
// True, with the hex in (x, y), when it found one; the repairs stay either way.
bool FindConnectionProblem(int first_column, int16_t& x, int16_t& y);

// The objectives of the list that a nation holds on cities and ports: primaries, secondaries, and the
// production points they give (25 a primary, 1 a secondary).
struct ObjectiveCounts {
  int16_t primaries = 0;
  int16_t secondaries = 0;
  int32_t points = 0;
};
ObjectiveCounts CountObjectivesOf(int nation);
