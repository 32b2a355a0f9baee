#pragma once
// The battle-marker list: wrecks and craters the map draws on the hexes where fire left them.
// The list is indexed by hex, so adding a marker and drawing a hex's markers cost the markers of that
// hex only, and it is bounded: once full, a new marker takes the place of the oldest.

#include <cstdint>
#include <functional>

#include "platform/runtime/vb_table.h"

// (field 0..2, entry 0..n): element (0, 0) holds n; entry i holds the marker's kind (its column on the
// battle-marker sheet), column and row. Created empty when the reference data is read.
extern VbTable<int16_t> map_markers;

// The most markers the list holds.
inline constexpr int kBattleMarkerLimit = 32000;
// The request kind that stands for one of the six wreck pictures (0 to 5) chosen at random.
inline constexpr int16_t kAnyWreckMarker = 240;

// Adds a marker of `kind` on hex (x, y) unless the hex already has one of the same group (kind \ 10).
// A kind of 240 becomes one of the six wreck pictures at random (the caller's kind receives it) and is
// added unless the hex holds that very picture already.
void AddBattleMarker(int16_t& kind, int16_t x, int16_t y);
// Calls draw(kind) for each marker of hex (x, y), in list order.
void ForEachBattleMarkerAt(int16_t x, int16_t y, const std::function<void(int16_t kind)>& draw);
// Empties the marker list (a new game starts without the last one's wrecks).
void ClearBattleMarkers();
// Rebuilds the index by hex after the list was written directly.
void RebuildBattleMarkerIndex();
