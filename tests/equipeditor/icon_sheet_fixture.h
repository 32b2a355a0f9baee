#pragma once
// Small icon sheets for the equipment editor's tests: every cell one flat colour of its own, so that a
// picture shows which cell it was copied from.

#include <cstdint>
#include <string>

#include "platform/draw/colour.h"
#include "platform/draw/surface.h"

// The colour of cell k of a test sheet (distinct for cells 0..99, never black).
inline int32_t CellColour(int k) { return RGB(30 + (k * 37) % 220, 40 + (k * 11) % 200, 50 + k % 100 * 2); }

// Writes a sheet of `columns` x `rows` cells of `width` x `height` pixels as a .bmp at `path`.
inline bool WriteCellSheet(const std::string& path, int columns, int rows, int width = 60, int height = 50) {
  Surface sheet(columns * width, rows * height);
  for (int y = 0; y < rows * height; ++y)
    for (int x = 0; x < columns * width; ++x) sheet.SetPixel(x, y, CellColour(y / height * columns + x / width));
  return sheet.SaveBmp(path);
}
