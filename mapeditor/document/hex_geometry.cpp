#include "mapeditor/document/hex_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "mapeditor/document/map_document.h"
#include "platform/runtime/numbers.h"

int16_t ed_hex_width = 60;
int16_t ed_hex_height = 50;
int16_t ed_hex_top_edge = 30;
int16_t ed_point_offset = 15;
int16_t ed_column_step = 45;
int16_t ed_row_step = 50;
uint8_t ed_flag_offset_x = 20;
uint8_t ed_flag_offset_y = 30;

VbTable<int32_t> ed_hex_pixel;

namespace {
bool EvenColumn(int column) { return column % 2 == 0; }  // -1 counts as odd, -2 as even
}  // namespace

void SetHexGeometry(int hex_width, int hex_height, int top_edge) {
  ed_hex_width = ClampToInt16(hex_width);
  ed_hex_height = ClampToInt16(hex_height);
  ed_hex_top_edge = ClampToInt16(top_edge);
  ed_point_offset = ClampToInt16(Int((hex_width - top_edge) / 2.0));
  ed_row_step = ed_hex_height;
  ed_column_step = ClampToInt16(top_edge + ed_point_offset);
}

void HexToPixel(int16_t column, int16_t row, int32_t& x, int32_t& y) {
  y = static_cast<int32_t>(row) * ed_row_step;
  if (EvenColumn(column)) y += static_cast<int32_t>(Int(ed_row_step / 2.0));
  x = static_cast<int32_t>(column) * ed_column_step;
}

void BuildHexPixelTable() {
  ed_hex_pixel.Redim(ed_map_max_x, ed_map_max_y, 1);
  // Written a row at a time into the table's two planes (x, then y; column fastest).
  const size_t row = static_cast<size_t>(ed_map_max_x) + 1, plane = row * (static_cast<size_t>(ed_map_max_y) + 1);
  int32_t* xs = ed_hex_pixel.data();
  int32_t* ys = xs + plane;
  for (int16_t r = 0; r <= ed_map_max_y; ++r)
    for (int16_t c = 0; c <= ed_map_max_x; ++c) {
      const size_t hex = row * static_cast<size_t>(r) + static_cast<size_t>(c);
      HexToPixel(c, r, xs[hex], ys[hex]);
    }
}

void pixel_hex(int px, int py, int16_t& column, int16_t& row) {
  // A strip-and-band test: the slanted edges are not tested, so a point in the pointed part shared by
  // two cells belongs to the column whose strip it falls in. C++ division truncates toward zero, as
  // the test needs for the half-row band above an even column.
  int c = px / ed_column_step;
  if (EvenColumn(c)) py -= ed_row_step / 2;
  int r = py / ed_row_step;
  c = std::clamp(c, 0, static_cast<int>(ed_map_max_x));
  r = std::clamp(r, 0, static_cast<int>(ed_map_max_y));
  column = static_cast<int16_t>(c);
  row = static_cast<int16_t>(r);
}

void StepToNeighbourHex(int16_t& x, int16_t& y, int16_t direction) {
  if (direction < 1 || direction > 6) return;
  const NeighbourStep step = kNeighbourSteps[EvenColumn(x) ? 0 : 1][direction - 1];
  x = static_cast<int16_t>(x + step.dx);
  y = static_cast<int16_t>(y + step.dy);
}

void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance) {
  const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  if (dx == 0) {
    distance = static_cast<int16_t>(dy);
    return;
  }
  if (dy == 0) {
    distance = static_cast<int16_t>(dx);
    return;
  }
  // Each column step also moves half a row; which half depends on the starting column's parity and
  // on the direction, so dx steps cover up to f rows for free.
  const bool down = y2 > y1;
  const bool even = EvenColumn(x1);
  const int free_rows = (down == even) ? dx - dx / 2 : dx / 2;
  distance = static_cast<int16_t>(dx + std::max(0, dy - free_rows));
}

bool HexOnMap(int x, int y) { return x >= 0 && x <= ed_map_max_x && y >= 0 && y <= ed_map_max_y; }
