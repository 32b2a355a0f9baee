#pragma once
// The cells of the icon sheet: equal cells of the icon size, numbered row by row from 0 at the top left.
// Picking, hovering, the preview and the icon list all count cells with the one icon size.

#include <cstdint>
#include <string>

// Cells in a row of the loaded sheet (at least 1, so that a sheet narrower than a cell still numbers).
extern int16_t eqp_icons_per_row;
// The sheet the picker loaded last for an e-file; "" until the first (the default sheet is shown).
extern std::string eqp_icon_sheet_path;

// Top-left corner of a cell on the sheet, in pixels.
struct IconCellOrigin {
  int x = 0;  // pixels from the left
  int y = 0;  // pixels from the top
};

// Cells in a row of a sheet `sheet_width` pixels wide, of cells `icon_width` wide: at least 1.
int IconsPerRow(int sheet_width, int icon_width);
// The cell under pixel (x, y) of the sheet, counted wide.
long long IconCellAt(int x, int y, int per_row, int icon_width, int icon_height);
// Where cell n lies on the sheet (row n \ per_row, column the rest; a negative n gives a negative row).
IconCellOrigin IconCellOriginOf(long long n, int per_row, int icon_width, int icon_height);
// The highest cell of a sheet: whole columns times whole rows, less 1 (-1 for a sheet smaller than a cell).
long long HighestIconCell(int sheet_width, int sheet_height, int icon_width, int icon_height);

// A combined icon number split into its two fields: 23 the rest, 24 the number of whole 255s.
struct SplitIcon {
  long long low = 0;   // field 23
  long long high = 0;  // field 24
};
// n \ 255 (toward zero) and the rest.
SplitIcon SplitIconNumber(long long n);
