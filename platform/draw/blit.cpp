#include "platform/draw/blit.h"

#include "platform/draw/surface.h"

// STAND-IN until the raster operations land: reports failure.
bool BitBlt(Surface&, int, int, int, int, const Surface&, int, int, uint32_t) { return false; }

// STAND-IN until the raster operations land: reports failure.
bool StretchBlt(Surface&, int, int, int, int, const Surface&, int, int, int, int, uint32_t) {
  return false;
}
