/*
 * Converts between pixels, cell numbers and split icon numbers; the divisors are held to at least
 * 1 against division by zero.
 */
#include "equipeditor/icon_sheet.h"

#include <algorithm>

int16_t eqp_icons_per_row = 1;
std::string eqp_icon_sheet_path;

int IconsPerRow(int sheet_width, int icon_width) { return std::max(1, sheet_width / std::max(1, icon_width)); }

long long IconCellAt(int x, int y, int per_row, int icon_width, int icon_height) {
  // With 10 cells a row of 60 by 50 pixels, point (130, 55) is row 1, column 2: cell 12.
  return static_cast<long long>(y / std::max(1, icon_height)) * std::max(1, per_row) + x / std::max(1, icon_width);
}

IconCellOrigin IconCellOriginOf(long long n, int per_row, int icon_width, int icon_height) {
  const long long row = n / std::max(1, per_row);
  const long long column = n - row * std::max(1, per_row);
  return {static_cast<int>(column * icon_width), static_cast<int>(row * icon_height)};
}

long long HighestIconCell(int sheet_width, int sheet_height, int icon_width, int icon_height) {
  return static_cast<long long>(sheet_width / std::max(1, icon_width)) * (sheet_height / std::max(1, icon_height)) - 1;
}

SplitIcon SplitIconNumber(long long n) {
  // For example, 600 gives high 2 and low 90.
  const long long high = n / 255;
  return {n - 255 * high, high};
}
