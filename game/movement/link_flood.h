#pragma once
// The passes of the link network floods: values spread from a seed hex (1) along usable links (both
// facing hexsides open), each hex taking one more than its best neighbour, ring by ring around the seed.
// Rail movement's reach and the computer's unit radius field share them.

#include <cstdint>

// The box a flood works in: columns lo_x..hi_x and rows lo_y..hi_y of the map; the passes handle only
// hexes above its low edges.
struct LinkFloodBox {
  int lo_x = 0, hi_x = -1, lo_y = 0, hi_y = -1;
};

// The box of `radius` + 1 hexes round (x, y), cut to the map.
LinkFloodBox LinkFloodBoxAround(int x, int y, int radius);

// Runs the passes over `maze`, whose open hexes hold 0, closed ones -2 and the seed (x, y) 1: ring r
// around the seed (step-then-visit) gives each handled hex inside the map's border 1 + the smallest
// positive value of a linked neighbour, a hex with no open or valued neighbour becomes -1 (a dead end)
// and one with an open neighbour counts as a gap; after a ring that changed something the next pass
// goes back a ring, else forward; beyond `radius` the passes start again two rings inside the first
// ring that still had gaps, until that ring repeats. With `stop_at_unit` the passes also leave the rings
// once cur_unit's hex holds a value.
void RunLinkFloodPasses(int16_t x, int16_t y, int radius, const LinkFloodBox& box, bool stop_at_unit);
