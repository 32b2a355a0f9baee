#pragma once
// The hex geometry of the game folder: the size of a hex cell and of a unit icon, read from
// \data\hex_info.txt at start-up, and the steps between hex columns and rows that follow from them.

#include <cstdint>
#include <string>

// Width of a hex cell in pixels (60 without the file).
extern int32_t hex_width;
// Height of a hex cell in pixels (50 without the file).
extern int32_t hex_height;
// Length of the hex's top edge in pixels (30 without the file).
extern int32_t hex_top_edge;
// Width of a unit icon cell in pixels (60 without the file).
extern int32_t icon_width;
// Height of a unit icon cell in pixels (50 without the file).
extern int32_t icon_height;
// Pixels from one hex column to the next: the top edge plus half of what the cell adds to it.
extern int32_t column_step;
// Pixels from one hex row to the next: the cell's height.
extern int32_t row_step;

// Reads the five (label, value) pairs of \data\hex_info.txt, or takes the defaults when the file is
// missing, and computes the column and row steps. A damaged file keeps the defaults for every value it
// could not give and returns a message naming the file and the fault; otherwise returns "".
std::string ReadHexInfoFile();
