#include "platform/draw/fill_scale.h"

#include <algorithm>
#include <cstdint>

int CellPixelsToFill(int view_width, int view_height, int columns, int rows, int bar) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  view_width = std::max(view_width, 1);
  view_height = std::max(view_height, 1);
  const int whole = std::max(1, std::min(view_width / columns, view_height / rows));
  const int64_t shown = int64_t{whole} * columns * whole * rows;
  if (4 * shown >= 3 * int64_t{view_width} * view_height) return whole;
  // A grid much longer one way than the view: it fills the view the other way and scrolls along.
  const bool width_limits = int64_t{view_width} * rows <= int64_t{view_height} * columns;
  const int filled = width_limits ? (view_height - bar) / rows : (view_width - bar) / columns;
  return std::max(whole, filled);
}
