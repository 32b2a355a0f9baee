#include "game/mapview/hex_geometry.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

float zoom_column_step = 0;
float zoom_row_step = 0;
int32_t bitmap_width = 0;
int32_t bitmap_height = 0;

void HexToPixel(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  px = x * column_step;
  py = y * row_step + (IsEvenColumn(x) ? row_step / 2 : 0);
}

void HexToPixelZoomed(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  px = static_cast<int32_t>(RoundHalfEven(x * static_cast<double>(zoom_column_step)));
  py = static_cast<int32_t>(RoundHalfEven(y * static_cast<double>(zoom_row_step)));
  if (IsEvenColumn(x)) py += static_cast<int32_t>(Int(zoom_row_step / 2));
}

void PixelToHex(int32_t px, int32_t py, int16_t& x, int16_t& y) {
  // Division truncates toward zero, so a pixel just left of or above the map still falls in column or
  // row 0; the parity of the half-row shift is the unclamped column's.
  const int column = column_step > 0 ? px / column_step : 0;
  if (IsEvenColumn(column)) py -= row_step / 2;
  const int row = row_step > 0 ? py / row_step : 0;
  x = static_cast<int16_t>(std::clamp<int>(column, 0, std::max<int>(map_max_x, 0)));
  y = static_cast<int16_t>(std::clamp<int>(row, 0, std::max<int>(map_max_y, 0)));
}

void BuildHexPixelTable() {
  hex_pixel.Redim(map_max_x, map_max_y, 1);
  for (int16_t x = 0; x <= map_max_x; ++x)
    for (int16_t y = 0; y <= map_max_y; ++y) HexToPixel(x, y, hex_pixel(x, y, 0), hex_pixel(x, y, 1));
}

std::string ReadBitmapSize(const std::string& path) {
  bitmap_width = bitmap_height = 0;
  dialog_kind = 0;
  // The file header (14 bytes) and the information header up to the important colours (40 bytes).
  constexpr int kHeaderBytes = 54;
  if (!FileExists(path)) return path + " not found.";
  if (FileLength(path) < kHeaderBytes) return path + ": too short for a bitmap header.";
  BinaryFile file(path);
  if (file.GetBytes(1, 2) != "BM") return path + ": not a bitmap file.";
  bitmap_width = file.GetInt32(19);
  bitmap_height = file.GetInt32(23);
  if (hex_height > 0) dialog_kind = ClampToInt16(bitmap_height / hex_height);
  return {};
}
