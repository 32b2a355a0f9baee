#pragma once
// The battle-marker list: wrecks and craters the map draws on the hexes where fire left them.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// (field 0..2, entry 0..n): element (0, 0) holds n; entry i holds the marker's kind (its column on the
// battle-marker sheet), column and row. Created empty when the reference data is read.
extern VbTable<int16_t> map_markers;
