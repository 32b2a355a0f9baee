#pragma once
// The battle-marker list: wrecks and craters the map draws on the hexes where fire left them; and the
// explosion drawn over a hex in scenarios of type 10.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// (field 0..2, entry 0..n): element (0, 0) holds n; entry i holds the marker's kind (its column on the
// battle-marker sheet), column and row. Created empty when the reference data is read.
extern VbTable<int16_t> map_markers;

// Adds a marker of `kind` on hex (x, y) unless the hex already has one of the same group (kind \ 10);
// a kind of 240 becomes one of the six wreck pictures (0 to 5) at random.
void AddBattleMarker(int16_t kind, int16_t x, int16_t y);
// The explosion of scenarios of type 10: five growing filled circles of one random colour family on
// the map picture over hex (x, y), each shown for a moment; then the shown buffer is copied back.
void DrawExplosionEffect(int16_t x, int16_t y);
