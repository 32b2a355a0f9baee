#pragma once
// What each side sees. `recon_map` (layer, x, y) records it hex by hex: layer 1 the sight of the side to
// move (0 unseen, 1 seen, 2 within a unit's spotting box in hindering terrain whose units have not given
// themselves away), layer 0 the copy the move executor reads. Units on unseen hexes are not spotted and
// not drawn. Sight lines run straight between hex centres over the heights of the hexes between.

#include <cstdint>
#include <vector>

// Result of the last ComputeRangeAndLos: 255 the line is blocked, else the number of hexes along it whose
// view is hindered by a strong unit (0 a clear line).
extern int16_t los_hindrance;

// Rebuilds sight layer `layer` for current_side: every live unit of the side sees its own hex and its
// neighbours, then traces lines of sight to each unseen hex of its spotting box and spots the units of
// the hexes it sees. A side played by a person, or any side when no person plays, ends with layer 0 a
// copy of layer 1.
void CheckLinesOfSight(int16_t layer);

// A place the sight of the side to move is seen from: a live unit of current_side on the map, its hex
// and the radius of its spotting box.
struct SightPost {
  int16_t unit = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t radius = 0;
  bool operator==(const SightPost&) const = default;
};
// Where CheckLinesOfSight would look from now, in unit order: while this list stays the same, a rebuild
// sees what the last one saw.
std::vector<SightPost> SightPostsOfSideToMove();
// Forgets the hexes that the sight lines of each offset cross, worked out once for the map's hex
// geometry and kept from rebuild to rebuild (ForgetKeptSearches).
void ForgetCrossedHexes();
// The bytes those crossed hexes hold: 0 after ForgetCrossedHexes.
size_t CrossedHexesRoom();

// A game opened from its file sees again where units were seen when it was saved: the hex of every unit
// on the map whose `spotted` is above 0 becomes seen in both layers. A unit off the map (carried, on a
// carrier's deck, waiting to come on) still names the hex where it left the map and sees nothing there.
void MarkSpottedUnitsSeen();

// Traces the line of sight from hex (x1, y1) to hex (x2, y2) and sets los_hindrance. While no phase runs
// (computer_busy 0) the line is drawn on the map picture, and the map window's Label2 shows the range
// (for a unit of the side to move) and the sight. The result is always 0.
int16_t ComputeRangeAndLos(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The body of Form1.UnitRecon: `unit`'s hex and its six neighbours become seen in layer 1, the unit is
// spotted, and the units of each newly seen neighbour are revealed (spotted := unit + 10) and those at
// war with current_nation mark their ground zone of control.
void RevealAroundUnit(int16_t unit);
