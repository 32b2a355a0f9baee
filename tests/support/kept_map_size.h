#pragma once

// Keeps the map's size over a test that tries others: what it was is put back when the test's scope ends.

#include <cstdint>

#include "game/data/tables.h"

struct KeptMapSize {
  int16_t x = map_max_x, y = map_max_y;
  ~KeptMapSize() {
    map_max_x = x;
    map_max_y = y;
  }
};
